// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "UpperBonus.h"

namespace kubaro {
namespace {

constexpr const char* MissingPrefix = "Points left till Bonus: ";
constexpr const char* ReachedText = "Bonus reached!";

int MissingPoints(const GameState& state, int player, int column) {
  // Both hints call this after UpperBonusReached has said no, so the result is at least 1.
  return BonusThreshold(state.Mode, column) - UpperSum(state, player, column);
}

std::string RegularHint(const GameState& state, int player) {
  if (UpperBonusReached(state, player, 1)) return ReachedText;
  return MissingPrefix + std::to_string(MissingPoints(state, player, 1));
}

std::string TripleHint(const GameState& state, int player) {
  std::string missing;
  // With upper sums of 63, 100 and 150 the first column has its bonus and is skipped, and the
  // others give "26 (x2), 39 (x3)".
  for (int column = 1; column <= TripleColumns; ++column) {
    if (UpperBonusReached(state, player, column)) continue;
    if (!missing.empty()) missing += ", ";
    missing += std::to_string(MissingPoints(state, player, column)) + " (x" + std::to_string(column) + ")";
  }
  // Nothing missing means that all three columns have reached their threshold.
  return missing.empty() ? ReachedText : MissingPrefix + missing;
}

}  // namespace

// The threshold is 63 in Regular mode, and 63, 126 and 189 for the three Triple columns.
int BonusThreshold(GameMode mode, int column) { return BonusTarget * ColumnMultiplier(mode, column); }

int UpperSum(const GameState& state, int player, int column) {
  int sum = 0;
  for (int row = 1; row <= UpperCategoryCount; ++row) {
    // Cells go through CountedScore so that a zero marker does not lower the sum and push the
    // bonus further away.
    sum += CountedScore(state.ScoreSheet[player][column][row]);
  }
  return sum;
}

bool UpperBonusReached(const GameState& state, int player, int column) {
  return UpperSum(state, player, column) >= BonusThreshold(state.Mode, column);
}

std::string BonusHint(const GameState& state, int player) {
  return state.Mode == GameMode::Triple ? TripleHint(state, player) : RegularHint(state, player);
}

}  // namespace kubaro
