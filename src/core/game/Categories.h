// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

// The thirteen scoring categories, numbered as CategoryOpen indexes them.
// Sheet row 7 is the upper bonus, so the upper six sit at number + 1 and the rest at number + 2.
namespace kubaro {

enum Category : int {
  Ones = 0,
  Twos,
  Threes,
  Fours,
  Fives,
  Sixes,
  Triple,
  FourOfAKind,
  SmallStraight,
  LargeStraight,
  FullHouse,
  Chance,
  FiveOfAKind
};

inline constexpr int CategoryCount = 13;
inline constexpr int UpperCategoryCount = 6;
inline constexpr int ScoredCategoryCount = 11;  // Ones..FullHouse: the ones UpdateScoreHints works out
inline constexpr int BonusSheetRow = 7;
inline constexpr int FiveOfAKindSheetRow = 14;
inline constexpr int SheetRowCount = 14;
inline constexpr int TotalGridRow = 14;
inline constexpr int GridColumnCount = 4;
inline constexpr int GridRowCount = 15;

constexpr bool IsUpper(int category) { return category >= Ones && category <= Sixes; }
constexpr int SheetRowOf(int category) { return IsUpper(category) ? category + 1 : category + 2; }
constexpr int GridRowOf(int category) { return SheetRowOf(category) - 1; }
// The category of a grid row as an undo record stores it; -1 for the bonus and total rows.
constexpr int CategoryOfGridRow(int gridRow) {
  if (gridRow >= 0 && gridRow <= 5) return gridRow;
  if (gridRow >= 7 && gridRow <= 13) return gridRow - 1;
  return -1;
}

inline constexpr std::array<std::string_view, CategoryCount> CategoryTitles = {
    "Ones",           "Twos",           "Threes",         "Fours",      "Fives",  "Sixes",  "Triple",
    "Four of a Kind", "Small Straight", "Large Straight", "Full House", "Chance", "Kubaro!"};

}  // namespace kubaro
