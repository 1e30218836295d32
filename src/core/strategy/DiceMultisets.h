// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/game/Scoring.h"

// Every multiset of zero to five dice, numbered smallest first: the keeps of a turn and, at five
// dice, the 252 distinct rolls. Rolling n dice is adding n independent dice one at a time, so the
// expectation over a roll is six-way averaging along Add, and the best keep of a roll is a maximum
// along Smaller.
namespace kubaro::strategy {

inline constexpr int Faces = 6;
inline constexpr int DiceInRoll = 5;
inline constexpr int MultisetCount = 462;  // multisets of 0..5 dice over six faces
inline constexpr int RollCount = 252;      // those of exactly five dice
inline constexpr int NoMultiset = -1;

using FaceCounts = std::array<std::uint8_t, Faces>;  // how many dice show face 1..6

struct Multiset {
  FaceCounts Counts{};
  int Size = 0;
  std::array<std::int16_t, Faces> Add{};      // this plus one die of face f+1; NoMultiset at five dice
  std::array<std::int16_t, Faces> Smaller{};  // this less one die, for each face it holds: SmallerCount
  int SmallerCount = 0;
  int Roll = NoMultiset;   // 0..251 for five dice
  double Probability = 0;  // five dice: the chance that a roll of five dice shows them
};

class DiceMultisets {
 public:
  static const DiceMultisets& Instance();

  const Multiset& At(int index) const { return sets_[index]; }
  // The multisets are numbered by size, so [FirstOfSize(n), FirstOfSize(n + 1)) are those of n dice.
  int FirstOfSize(int size) const { return firstOfSize_[size]; }
  int IndexOf(const FaceCounts& counts) const;
  int RollIndexOf(const Dice& dice) const;  // dice faces 1..6
  int MultisetOfRoll(int roll) const { return rolls_[roll]; }
  // Five dice showing the roll, smallest face first.
  Dice DiceOfRoll(int roll) const;

 private:
  DiceMultisets();
  static int Key(const FaceCounts& counts);

  std::vector<Multiset> sets_;
  std::array<int, DiceInRoll + 2> firstOfSize_{};
  std::vector<int> rolls_;
  std::vector<std::int16_t> byKey_;
};

}  // namespace kubaro::strategy
