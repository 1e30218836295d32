// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RegularTable.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <bitset>
#include <cmath>
#include <future>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>

#include "RegularTurn.h"

namespace kubaro::strategy {
namespace {

constexpr int UpperSets = 1 << UpperCategoryCount;
constexpr unsigned UpperBits = UpperSets - 1;
constexpr int MaxUpperSum = 5 * (1 + 2 + 3 + 4 + 5 + 6);
constexpr int NewtonStepsAtMost = 64;
// A Newton step below this share of the value is rounding: the value is as exact as a double holds it.
constexpr double NewtonSettled = 1e-13;

using UpperSums = std::bitset<MaxUpperSum + 1>;

// The exact upper sums each set of closed upper categories can add up to.
std::array<UpperSums, UpperSets> MakeUpperSums() {
  std::array<UpperSums, UpperSets> sums{};
  sums[0].set(0);
  for (unsigned closed = 1; closed < UpperSets; ++closed) {
    const int category = std::countr_zero(closed);
    const UpperSums& without = sums[closed & ~OpenBit(category)];
    for (int count = 0; count <= DiceInRoll; ++count) sums[closed] |= without << ((category + 1) * count);
  }
  return sums;
}

const UpperSums& SumsOfClosed(unsigned open) {
  static const std::array<UpperSums, UpperSets> sums = MakeUpperSums();
  return sums[~open & UpperBits];
}

bool CappedSumPossible(unsigned open, int upperSum) {
  const UpperSums& sums = SumsOfClosed(open);
  if (upperSum < UpperSumCap) return sums.test(static_cast<std::size_t>(upperSum));
  return (sums >> UpperSumCap).any();
}

// The value of a claimed situation is the fixed point of its turn: x = T(x), with T convex,
// piecewise linear and of slope below 1. Newton's steps from any start stay below the fixed point
// after the first and climb to it, exactly once the choices match those at the fixed point: when
// the step stays within the span over which no choice changes, T is that line all the way.
double SolveClaimed(RegularTurn& turn, const BetweenTurns& situation, double guess) {
  turn.SetSituation(situation);
  double x = guess;
  for (int round = 0; round < NewtonStepsAtMost; ++round) {
    const auto [value, slope, margin] = turn.Play(x, true);
    const double next = x + (value - x) / (1 - slope);
    const double step = std::abs(next - x);
    if (step <= margin || step <= NewtonSettled * std::max(1.0, std::abs(x))) return next;
    x = next;
  }
  throw std::runtime_error("the value of a claimed situation did not settle");
}

// The most the open upper categories can still add to the upper sum.
int UpperStillPossible(unsigned open) {
  int most = 0;
  for (int category = Ones; category <= Sixes; ++category) {
    if ((open & OpenBit(category)) != 0) most += DiceInRoll * (category + 1);
  }
  return most;
}

struct SolvedPair {
  double Unclaimed = 0;
  double Claimed = 0;
};

SolvedPair SolveSituation(RegularTurn& turn, unsigned open, int upper, double guess) {
  SolvedPair solved;
  solved.Claimed = SolveClaimed(turn, {open, upper, true}, guess);
  turn.SetSituation({open, upper, false});
  solved.Unclaimed = turn.Play(solved.Claimed, false).Value;
  return solved;
}

// An upper sum with the bonus earned, or out of its reach, no longer matters: every such sum of an
// open set has the same value, computed once.
void SolveOpenSet(RegularTurn& turn, std::vector<double>& values, unsigned open) {
  const int stillPossible = UpperStillPossible(open);
  std::optional<SolvedPair> settled;
  double guess = 0;
  for (int upper = 0; upper <= UpperSumCap; ++upper) {
    if (!CappedSumPossible(open, upper)) continue;
    const bool bonusSettled = upper >= BonusTarget || upper + stillPossible < BonusTarget;
    const SolvedPair solved = bonusSettled && settled ? *settled : SolveSituation(turn, open, upper, guess);
    if (bonusSettled) settled = solved;
    values[RegularTable::IndexOf(open, true, upper)] = solved.Claimed;
    values[RegularTable::IndexOf(open, false, upper)] = solved.Unclaimed;
    guess = solved.Claimed;
  }
}

// Open sets of one size depend only on those one smaller, so each size is shared out among the threads.
void SolveLevel(const std::vector<unsigned>& opens, std::vector<double>& values, int threads) {
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    auto turn = std::make_unique<RegularTurn>(values.data());
    for (std::size_t i = next++; i < opens.size(); i = next++) SolveOpenSet(*turn, values, opens[i]);
  };
  std::vector<std::future<void>> helpers;
  for (int t = 1; t < threads; ++t) helpers.push_back(std::async(std::launch::async, work));
  work();
  for (auto& helper : helpers) helper.get();
}

std::vector<unsigned> OpenSetsOfSize(int size, unsigned limit) {
  std::vector<unsigned> opens;
  for (unsigned open = 1; open <= AllOpen; ++open) {
    if (std::popcount(open) == size && (open & ~limit) == 0) opens.push_back(open);
  }
  return opens;
}

}  // namespace

bool UpperSumPossible(unsigned open, int upperSum) {
  return upperSum >= 0 && upperSum <= MaxUpperSum && SumsOfClosed(open).test(static_cast<std::size_t>(upperSum));
}

RegularTable RegularTable::Compute(unsigned openLimit, int threads) {
  if ((openLimit & ~AllOpen) != 0) throw std::invalid_argument("the open limit names a category that never closes");
  std::vector<double> values(IndexOf(AllOpen + 1, false, 0), std::numeric_limits<double>::quiet_NaN());
  for (int upper = 0; upper <= UpperSumCap; ++upper) {
    values[IndexOf(0, false, upper)] = 0;
    values[IndexOf(0, true, upper)] = 0;
  }
  for (int size = 1; size <= ClosingCategoryCount; ++size) {
    SolveLevel(OpenSetsOfSize(size, openLimit), values, std::max(1, threads));
  }
  return RegularTable(openLimit, std::move(values));
}

bool RegularTable::Covers(const BetweenTurns& situation) const {
  return (situation.Open & ~limit_) == 0 && situation.UpperSum >= 0 && situation.UpperSum <= UpperSumCap &&
         CappedSumPossible(situation.Open, situation.UpperSum);
}

double RegularTable::ValueOf(const BetweenTurns& situation) const {
  if (!Covers(situation)) throw std::out_of_range("the table holds no such situation");
  return values_[IndexOf(situation.Open, situation.Claimed, situation.UpperSum)];
}

}  // namespace kubaro::strategy
