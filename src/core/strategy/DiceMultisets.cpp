// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DiceMultisets.h"

#include <stdexcept>

namespace kubaro::strategy {
namespace {

// Builds one shared table of all multisets of up to five dice, linked by adding or removing a die.
// The constructor lists them size by size, then maps each base-6 key to its index, and only then
// fills the links, since these find their neighbours by key. Rolls are numbered in the same pass.
// After that the lookups only read.
constexpr int KeySpace = 6 * 6 * 6 * 6 * 6 * 6;  // a count of 0..5 per face

// Every way to put `size` dice on faces first..6, appended in a fixed order.
void CollectOfSize(int size, int face, FaceCounts& counts, std::vector<Multiset>& out) {
  // The last face takes all the dice left over, so the counts add up to the size asked for.
  if (face == Faces - 1) {
    counts[face] = static_cast<std::uint8_t>(size);
    out.push_back({counts, 0, {}, {}, 0, NoMultiset, 0});
    counts[face] = 0;
    return;
  }
  // Higher counts come first, so roll 0 is five ones and roll 251 five sixes.
  for (int here = size; here >= 0; --here) {
    counts[face] = static_cast<std::uint8_t>(here);
    CollectOfSize(size - here, face + 1, counts, out);
  }
  counts[face] = 0;
}

// 5! / (n1! ... n6!) orders of the 6^5 equally likely ones.
double ChanceOfRoll(const FaceCounts& counts) {
  constexpr std::array<int, DiceInRoll + 1> Factorial = {1, 1, 2, 6, 24, 120};
  int orders = Factorial[DiceInRoll];
  // For 2 2 3 3 3 this is 120 / 2 / 6 = 10 orders, a chance of 10 / 7776. Each division is exact.
  for (auto count : counts) orders /= Factorial[count];
  return orders / 7776.0;
}

}  // namespace

const DiceMultisets& DiceMultisets::Instance() {
  static const DiceMultisets instance;
  return instance;
}

int DiceMultisets::Key(const FaceCounts& counts) {
  int key = 0;
  for (auto count : counts) key = key * 6 + count;
  return key;
}

DiceMultisets::DiceMultisets() : byKey_(KeySpace, NoMultiset) {
  for (int size = 0; size <= DiceInRoll; ++size) {
    firstOfSize_[size] = static_cast<int>(sets_.size());
    FaceCounts counts{};
    const auto before = sets_.size();
    CollectOfSize(size, 0, counts, sets_);
    for (auto i = before; i < sets_.size(); ++i) sets_[i].Size = size;
  }
  firstOfSize_[DiceInRoll + 1] = static_cast<int>(sets_.size());
  for (int i = 0; i < static_cast<int>(sets_.size()); ++i) byKey_[Key(sets_[i].Counts)] = static_cast<std::int16_t>(i);
  for (auto& set : sets_) {
    for (int face = 0; face < Faces; ++face) {
      FaceCounts more = set.Counts;
      ++more[face];
      // Five dice have no larger neighbour, and the size test also keeps a count of 6 out of Key.
      set.Add[face] = set.Size < DiceInRoll ? byKey_[Key(more)] : NoMultiset;
      if (set.Counts[face] == 0) continue;
      FaceCounts fewer = set.Counts;
      --fewer[face];
      set.Smaller[set.SmallerCount++] = byKey_[Key(fewer)];
    }
    if (set.Size == DiceInRoll) {
      set.Roll = static_cast<int>(rolls_.size());
      set.Probability = ChanceOfRoll(set.Counts);
      // The index is taken from the element's address, so sets_ must not grow during this loop.
      rolls_.push_back(static_cast<int>(&set - sets_.data()));
    }
  }
}

int DiceMultisets::IndexOf(const FaceCounts& counts) const {
  int size = 0;
  for (auto count : counts) {
    // Key is unique only for counts of 0 to 5: six sixes would give key 6, the same as a single
    // five.
    if (count > DiceInRoll) return NoMultiset;
    size += count;
  }
  return size <= DiceInRoll ? byKey_[Key(counts)] : NoMultiset;
}

int DiceMultisets::RollIndexOf(const Dice& dice) const {
  FaceCounts counts{};
  for (auto face : dice) {
    if (face < 1 || face > Faces) throw std::invalid_argument("a die shows a face outside 1..6");
    ++counts[face - 1];
  }
  return sets_[IndexOf(counts)].Roll;
}

Dice DiceMultisets::DiceOfRoll(int roll) const {
  const auto& counts = sets_[rolls_[roll]].Counts;
  Dice dice{};
  int next = 0;
  for (int face = 0; face < Faces; ++face) {
    for (int n = 0; n < counts[face]; ++n) dice[next++] = static_cast<std::int16_t>(face + 1);
  }
  return dice;
}

}  // namespace kubaro::strategy
