// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TripleRolls.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace kubaro {
namespace {

// Numbers the sorted rolls and the keeps of five dice, links them by chance, and solves a single
// turn backwards from the worth of its final dice. Face counts are packed as base-6 codes, so dice
// in any order lead to the same roll number. TripleRollTable is built on first use, and
// TripleTurnPlan averages over its outcomes, first for one roll left and then for two. BestKeep
// then picks a keep from the finished plan, and TripleHoldFor turns its counts into actual dice to
// hold.
constexpr int CodeSpace = 6 * 6 * 6 * 6 * 6 * 6;  // a count of 0..5 for each face
// Worths equal but for rounding count as equal, so that a tie always goes the same way.
constexpr double TiePrecision = 1e-9;

// The inverse of CodeOf, with ones in the lowest digit: 38 = 2 + 0 x 6 + 1 x 36 gives two ones and
// a three.
TripleFaceCounts CountsOfCode(int code) {
  TripleFaceCounts counts{};
  for (auto& count : counts) {
    count = static_cast<std::uint8_t>(code % 6);
    code /= 6;
  }
  return counts;
}

int SizeOf(const TripleFaceCounts& counts) { return std::accumulate(counts.begin(), counts.end(), 0); }

Dice DiceOf(const TripleFaceCounts& counts) {
  Dice dice{};
  int die = 0;
  for (int face = 1; face <= 6; ++face) {
    for (int n = 0; n < counts[face - 1]; ++n) dice[die++] = static_cast<std::int16_t>(face);
  }
  return dice;
}

// The chance that `thrown` dice land exactly as `counts` (a multinomial over six equal faces).
double ChanceOf(const TripleFaceCounts& counts, int thrown) {
  static constexpr std::array<double, 6> factorial = {1, 1, 2, 6, 24, 120};
  // Two dice landing as a 1 and a 2 give 2 / 36, a pair of sixes 1 / 36, and no dice at all 1.
  double ways = factorial[thrown];
  for (const auto count : counts) ways /= factorial[count];
  return ways / std::pow(6.0, thrown);
}

bool Contains(const TripleFaceCounts& whole, const TripleFaceCounts& part) {
  for (int face = 0; face < 6; ++face) {
    if (part[face] > whole[face]) return false;
  }
  return true;
}

}  // namespace

const TripleRollTable& TripleRollTable::Get() {
  static const TripleRollTable table;
  return table;
}

TripleRollTable::TripleRollTable() : rollOfCode_(CodeSpace, -1) {
  for (int code = 0; code < CodeSpace; ++code) {
    const TripleFaceCounts counts = CountsOfCode(code);
    const int size = SizeOf(counts);
    // Keeps have zero to five dice and rolls exactly five, so a full roll enters both lists, under
    // separate numbers.
    if (size > 5) continue;
    keepCounts_.push_back(counts);
    keepSizes_.push_back(static_cast<std::uint8_t>(size));
    if (size != 5) continue;
    // The size before the push is the number this roll is about to get.
    rollOfCode_[code] = static_cast<std::int16_t>(rollCounts_.size());
    rollCounts_.push_back(counts);
    sorted_.push_back(DiceOf(counts));
  }
  LinkKeepsToRolls();
}

void TripleRollTable::LinkKeepsToRolls() {
  keepsOf_.resize(rollCounts_.size());
  outcomes_.resize(keepCounts_.size());
  for (std::size_t keep = 0; keep < keepCounts_.size(); ++keep) {
    const TripleFaceCounts& kept = keepCounts_[keep];
    const int thrown = 5 - SizeOf(kept);
    for (std::size_t roll = 0; roll < rollCounts_.size(); ++roll) {
      if (Contains(rollCounts_[roll], kept)) keepsOf_[roll].push_back(static_cast<std::uint16_t>(keep));
    }
    // The keep list also holds each way the thrown dice can land. Holding 6 6 throws three dice,
    // which gives 56 landings; 6 6 6 among them has chance 1 / 216. A full keep has one landing,
    // the empty one, with chance 1.
    for (const TripleFaceCounts& landed : keepCounts_) {
      if (SizeOf(landed) != thrown) continue;
      TripleFaceCounts whole = kept;
      for (int face = 0; face < 6; ++face) whole[face] = static_cast<std::uint8_t>(whole[face] + landed[face]);
      outcomes_[keep].push_back({static_cast<std::uint16_t>(rollOfCode_[CodeOf(whole)]), ChanceOf(landed, thrown)});
    }
  }
}

int TripleRollTable::CodeOf(const TripleFaceCounts& counts) {
  int code = 0;
  for (int face = 5; face >= 0; --face) code = code * 6 + counts[face];
  return code;
}

// Needs faces 1 to 6, since each one indexes the counts. Five such dice always have a roll number.
int TripleRollTable::RollOf(const Dice& dice) const {
  TripleFaceCounts counts{};
  for (const auto face : dice) ++counts[face - 1];
  return rollOfCode_[CodeOf(counts)];
}

TripleHold TripleHoldFor(const Dice& dice, const TripleFaceCounts& keep) {
  TripleFaceCounts left = keep;
  TripleHold hold{};
  for (int die = 0; die < 5; ++die) {
    // Takes matching dice from the left: keeping two sixes of 6 2 6 6 3 holds dice 1 and 3.
    auto& wanted = left[dice[die] - 1];
    if (wanted == 0) continue;
    --wanted;
    hold[die] = true;
  }
  return hold;
}

TripleTurnPlan::TripleTurnPlan(const TripleRollValues& endWorth) {
  worth_[0] = endWorth;
  // The order matters: the second step reads the worths the first one writes.
  Step(1);
  Step(2);
}

void TripleTurnPlan::Step(int rollsLeft) {
  const TripleRollTable& table = TripleRollTable::Get();
  auto& keepWorth = keepWorth_[rollsLeft - 1];
  // Once a keep is thrown, one roll fewer is left, so its outcomes are weighed by the previous
  // level.
  const auto& after = worth_[rollsLeft - 1];
  for (int keep = 0; keep < TripleKeepCount; ++keep) {
    double sum = 0;
    for (const TripleOutcome& outcome : table.Outcomes(keep)) sum += outcome.Probability * after[outcome.Roll];
    keepWorth[keep] = sum;
  }
  for (int roll = 0; roll < TripleRollCount; ++roll) {
    // Stopping is always allowed, so scoring now is the floor for any keep.
    double best = worth_[0][roll];
    for (const auto keep : table.KeepsOf(roll)) best = std::max(best, keepWorth[keep]);
    worth_[rollsLeft][roll] = best;
  }
}

int TripleTurnPlan::BestKeep(int roll, int rollsLeft) const {
  const TripleRollTable& table = TripleRollTable::Get();
  int best = -1;
  double bestWorth = worth_[0][roll];
  for (const auto keep : table.KeepsOf(roll)) {
    if (table.KeepSize(keep) == 5) continue;  // holding all five is scoring later what scores now
    const double worth = keepWorth_[rollsLeft - 1][keep];
    // The margin leaves near-ties with scoring now, or with the keep found earlier.
    if (worth > bestWorth + TiePrecision) {
      best = keep;
      bestWorth = worth;
    }
  }
  return best;
}

}  // namespace kubaro
