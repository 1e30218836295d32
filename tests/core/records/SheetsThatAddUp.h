// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>

#include "core/game/Scoring.h"
#include "core/game/TableSeams.h"
#include "core/records/GameHistory.h"

// Hand-made players for the tests of kept games: the history refuses a game whose totals are not
// what its sheets add up to, so a test that names a total has its sheet made to add up to it.
namespace kubaro::testing_support {

// The points the sheet counts, with each column's upper bonus, as the history adds them.
inline int SheetSum(GameMode mode, const PlayerResult& player) {
  return SheetTotal(mode, KeptScoresOf(mode, player.Sheet));
}

// The player's sheet made to add up to their total: the difference goes to the first column's
// five of a kind, or comes off the lower categories, from the five of a kind up, column by column.
inline PlayerResult AddingUp(GameMode mode, PlayerResult player) {
  const int difference = player.Score - SheetSum(mode, player);
  if (difference >= 0) {
    auto& fiveOfAKind = player.Sheet[1][SheetRowOf(FiveOfAKind)];
    fiveOfAKind = static_cast<std::int16_t>(std::max<int>(fiveOfAKind, 0) + difference);
    return player;
  }
  const int columns = mode == GameMode::Triple ? TripleColumns : 1;
  for (int column = 1; column <= columns; ++column) {
    for (int category = FiveOfAKind; category > Sixes; --category) {
      auto& entry = player.Sheet[column][SheetRowOf(category)];
      const int missing = SheetSum(mode, player) - player.Score;
      if (missing <= 0) return player;
      entry = static_cast<std::int16_t>(std::max<int>(entry, 0) - std::min<int>(std::max<int>(entry, 0), missing));
    }
  }
  return player;
}

}  // namespace kubaro::testing_support
