// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "core/game/Scoring.h"

// The dice of one turn as the Triple policies see them: order does not matter, so the 7,776
// ordered rolls fold into 252 sorted ones, and what a player may hold before a roll into the
// 462 sub-multisets of up to five dice. Built once, read from every thread.
namespace kubaro {

inline constexpr int TripleRollCount = 252;
inline constexpr int TripleKeepCount = 462;

using TripleFaceCounts = std::array<std::uint8_t, 6>;  // how many dice show 1, 2, ... 6
using TripleRollValues = std::array<double, TripleRollCount>;
using TripleHold = std::array<bool, 5>;  // die 1 first

// One way the rerolled dice can land, as the sorted roll it makes with the kept dice.
struct TripleOutcome {
  std::uint16_t Roll = 0;
  double Probability = 0;
};

class TripleRollTable {
 public:
  static const TripleRollTable& Get();

  const Dice& SortedDice(int roll) const { return sorted_[roll]; }
  const TripleFaceCounts& RollCounts(int roll) const { return rollCounts_[roll]; }
  int RollOf(const Dice& dice) const;

  const TripleFaceCounts& KeepCounts(int keep) const { return keepCounts_[keep]; }
  int KeepSize(int keep) const { return keepSizes_[keep]; }
  // Every distinct keep that can be held from the roll, the whole roll among them.
  std::span<const std::uint16_t> KeepsOf(int roll) const { return keepsOf_[roll]; }
  // The rolls the keep can end in once the other dice are thrown, with their chances.
  std::span<const TripleOutcome> Outcomes(int keep) const { return outcomes_[keep]; }

 private:
  TripleRollTable();
  void LinkKeepsToRolls();
  static int CodeOf(const TripleFaceCounts& counts);

  std::vector<Dice> sorted_;
  std::vector<TripleFaceCounts> rollCounts_;
  std::vector<TripleFaceCounts> keepCounts_;
  std::vector<std::uint8_t> keepSizes_;
  std::vector<std::vector<std::uint16_t>> keepsOf_;
  std::vector<std::vector<TripleOutcome>> outcomes_;
  std::vector<std::int16_t> rollOfCode_;
};

// Which of the five dice to hold so that exactly the keep's faces stay.
TripleHold TripleHoldFor(const Dice& dice, const TripleFaceCounts& keep);

// The best play of one turn for a given worth of the dice at its end: the worth of each roll with
// 0, 1 or 2 rolls left, and the expected worth of each keep before a roll. A player stops when no
// keep promises more than scoring now.
class TripleTurnPlan {
 public:
  explicit TripleTurnPlan(const TripleRollValues& endWorth);

  double Worth(int roll, int rollsLeft) const { return worth_[rollsLeft][roll]; }
  double KeepWorth(int keep, int rollsLeft) const { return keepWorth_[rollsLeft - 1][keep]; }
  // The keep to roll on with, or -1 when scoring now is worth at least as much as any roll.
  int BestKeep(int roll, int rollsLeft) const;

 private:
  void Step(int rollsLeft);

  std::array<TripleRollValues, 3> worth_{};
  std::array<std::array<double, TripleKeepCount>, 2> keepWorth_{};
};

}  // namespace kubaro
