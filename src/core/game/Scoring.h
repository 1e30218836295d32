// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

#include "Categories.h"
#include "GameMode.h"

// What five dice score in each category, and what a click enters on the sheet; pure functions.
//
//   const Dice dice = state.CurrentDice();
//   ScoreOf(FullHouse, dice);                                   // 25 or 0, before any multiplier
//   ScoreNow(FullHouse, dice, {GameMode::Triple, 2});           // 50, or the zero marker x 2
//   ScoreNow(FiveOfAKind, dice, {GameMode::Regular, 1, true});  // 100 for a later five of a kind
namespace kubaro {

using Dice = std::array<std::int16_t, 5>;  // faces 1..6, die 1 first

// CategoryScore in category order Ones..FullHouse: the categories the hints work out at every roll.
using CategoryScores = std::array<std::int16_t, ScoredCategoryCount>;

inline constexpr int SmallStraightPoints = 30;
inline constexpr int LargeStraightPoints = 40;
inline constexpr int FullHousePoints = 25;
inline constexpr int FiveOfAKindFirst = 50;
inline constexpr int FiveOfAKindLater = 100;
// A Triple zero: a filled cell that counts nothing, drawn as X. It is stored times the column.
inline constexpr int ZeroMarker = -1;

// Where the player up stands, as far as the score of a click depends on it.
struct ScoringContext {
  GameMode Mode = GameMode::Regular;
  int Column = 1;                   // Triple: the column (1..3) the category would fill
  bool FiveOfAKindClaimed = false;  // Regular: a five of a kind already scored this game
};

// 1 for the single Regular column; the column number (1, 2, 3) in Triple mode.
int ColumnMultiplier(GameMode mode, int column);
CategoryScores ComputeCategoryScores(const Dice& dice);
std::int16_t DiceSum(const Dice& dice);
bool IsFiveOfAKind(const Dice& dice);

// The points of the dice in any of the thirteen categories, before mode and column
// (five of a kind: 50 with five equal dice, else 0).
int ScoreOf(int category, const Dice& dice);
// Regular five of a kind: 50 the first claim of the game, 100 every later one.
int RegularFiveOfAKindAmount(bool claimedBefore);
// The Triple cell of `points` in column 1..3: the points times the column, a zero as the zero marker.
std::int16_t TripleEntry(int points, int column);
// What a click on `category` enters on the sheet now. Regular five of a kind: 0 without five
// equal dice (the click is refused); a Triple zero comes back as its stored marker.
std::int16_t ScoreNow(int category, const Dice& dice, const ScoringContext& context);
// What a stored cell counts: a zero marker counts nothing.
int CountedScore(std::int16_t entry);

}  // namespace kubaro
