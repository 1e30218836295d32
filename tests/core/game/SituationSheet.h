// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "core/game/GameState.h"
#include "core/game/Scoring.h"
#include "core/game/TableSituation.h"
#include "core/game/UpperBonus.h"

namespace kubaro::testing_support {

// One player's sheet after a roll, built by hand, and the situation the table would describe for
// it. Every category is open until one of the builders writes an entry on it.
struct SituationSheet {
  GameState state;
  MainViewState view;

  SituationSheet(GameMode mode, const Dice& dice, int rollsLeft) {
    state.Mode = mode;
    state.PlayerCount = 1;
    state.CurrentPlayer = 1;
    state.PlayerNames[1] = "Ann";
    state.DiceCount = DiceTotal;
    state.RollCount = static_cast<std::int16_t>(RollsPerTurn - rollsLeft);
    for (int die = 1; die <= DiceTotal; ++die) {
      state.DiceValues[die] = dice[die - 1];
      state.DiceClickable[die] = rollsLeft > 0;
    }
    view.RollEnabled = rollsLeft > 0;
  }

  // Regular: the entries of the closed categories.
  SituationSheet& Close(const std::map<int, int>& entries) {
    for (const auto& [category, points] : entries) {
      state.ScoreSheet[1][1][SheetRowOf(category)] = static_cast<std::int16_t>(points);
      state.CategoryOpen[1][category] = false;
    }
    return *this;
  }
  // Regular: closes every category but five of a kind and `open`, writing `upper` on the closed
  // upper rows and 1 on the closed lower ones.
  SituationSheet& OnlyOpen(const std::vector<int>& open, const std::array<int, UpperCategoryCount>& upper) {
    for (int category = Ones; category <= Chance; ++category) {
      const bool stays = std::find(open.begin(), open.end(), category) != open.end();
      state.CategoryOpen[1][category] = stays;
      if (!stays) state.ScoreSheet[1][1][SheetRowOf(category)] = IsUpper(category) ? upper[category] : 1;
    }
    return *this;
  }
  SituationSheet& Bonus() {
    state.BonusAwarded[1][1] = true;
    state.ScoreSheet[1][1][BonusSheetRow] = BonusPoints;
    return *this;
  }
  SituationSheet& Claimed(int points) {
    state.KubaroTotal[1] = static_cast<std::int16_t>(points);
    state.ScoreSheet[1][1][FiveOfAKindSheetRow] = static_cast<std::int16_t>(points);
    return *this;
  }
  // Triple: the first `columns` columns of the category filled with `points` times the column
  // (a zero marker for 0), the others empty; the category closes with its third.
  SituationSheet& Fill(int category, int columns, int points) {
    for (int column = 1; column <= TripleColumns; ++column) {
      state.ScoreSheet[1][column][SheetRowOf(category)] = column <= columns ? TripleEntry(points, column) : 0;
    }
    state.CategoryOpen[1][category] = columns < TripleColumns;
    return *this;
  }

  TableSituation Now() const { return DescribeSituation(state, view, false); }
};

}  // namespace kubaro::testing_support
