// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cmath>

#include "DiceMultisets.h"
#include "RegularTable.h"
#include "core/game/GameState.h"

// One turn of a Regular player, played best, over the values of the situations that can follow it.
//
//   RegularTurn turn(table.Values());
//   turn.SetSituation({open, upperSum, claimed});
//   const auto [value, slope, margin] = turn.Play(claimFuture, true);
//   turn.KeepValue(1, keep);   // a keep with one roll still to come after it
//
// The claim of a five of a kind is worth its amount plus `claimFuture`, the value of the same
// situation with the claim made; `slope` is the derivative of the turn's value in claimFuture
// under the choices made, which Newton's method needs to solve for the claimed situation.
namespace kubaro::strategy {

class RegularTurn {
 public:
  explicit RegularTurn(const double* tableValues) : table_(tableValues) {}

  // Works out what scoring each roll in each open category is worth; reads only situations with
  // one category fewer open.
  void SetSituation(const BetweenTurns& situation);
  // The points a category gives on a roll plus the value of the situation after it.
  double ScoreValue(int category, int roll) const;
  // The value of the turn from its first roll; with slope tracking when asked.
  struct Result {
    double Value = 0;
    double Slope = 0;
    // With slope tracking: how far claimFuture may move either way with no choice of the turn
    // changing, so that the value stays Value + Slope * change over that span.
    double Margin = 0;
  };
  Result Play(double claimFuture, bool trackSlope);
  // After Play: a keep's expected value when `rollsAfter` (0 or 1) rolls are left after rolling it.
  double KeepValue(int rollsAfter, int keep) const { return keeps_[rollsAfter].Value[keep]; }

 private:
  struct Track {
    std::array<double, MultisetCount> Value;
    std::array<double, MultisetCount> Slope;
  };
  // Narrows the margin to where two choices, of values a and b and slopes sa and sb, would swap.
  // Slopes differ by at most 1, so values farther apart than the margin cannot narrow it.
  void Watch(double a, double sa, double b, double sb) {
    const double values = std::abs(a - b);
    if (values >= margin_) return;
    const double slopes = std::abs(sa - sb);
    if (values < margin_ * slopes) margin_ = values / slopes;
  }
  void SetUpperScores(int category);
  void SetLowerScores(int category);
  void SetEnds(double claimFuture);
  template <bool TrackSlope>
  void Expect(const std::array<double, RollCount>& value, const std::array<double, RollCount>& slope, Track& out);
  template <bool TrackSlope>
  void BestAfterRoll(const Track& keeps);
  template <bool TrackSlope>
  Result PlayTracked();
  template <bool TrackSlope>
  Result FirstRoll() const;

  const double* table_;
  double margin_ = 0;
  BetweenTurns situation_;
  std::array<std::array<double, RollCount>, ClosingCategoryCount> score_{};
  std::array<double, RollCount> bestScore_{};
  std::array<double, RollCount> end_{};
  std::array<double, RollCount> endSlope_{};
  std::array<double, RollCount> now_{};
  std::array<double, RollCount> nowSlope_{};
  std::array<Track, RollsPerTurn - 1> keeps_{};  // by the rolls left after the keep's roll
  Track best_{};
};

}  // namespace kubaro::strategy
