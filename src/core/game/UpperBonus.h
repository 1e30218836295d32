// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "GameState.h"

// The upper bonus: 35 x the column's multiplier once Ones..Sixes of a column reach 63 x it.
namespace kubaro {

inline constexpr int BonusTarget = 63;
inline constexpr int BonusPoints = 35;

int BonusThreshold(GameMode mode, int column);
// Sheet rows 1..6 of the column; empty cells and Triple zero markers count nothing.
int UpperSum(const GameState& state, int player, int column);
bool UpperBonusReached(const GameState& state, int player, int column);
// The hint of the Bonus label for the player: the points still missing, column by column in Triple mode.
std::string BonusHint(const GameState& state, int player);

}  // namespace kubaro
