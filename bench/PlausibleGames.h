// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/game/Scoring.h"
#include "core/records/GameHistory.h"
#include "core/records/SettingsStore.h"

// Kept games for the benchmarks of a large history: Ann against the Expert computer, with sheets
// of plausible random entries.
namespace kubaro::bench {

// A sheet of plausible entries in the mode's columns, and its total.
inline PlayerResult PlausiblePlayer(std::string name, PlayerKind kind, GameMode mode, std::mt19937& random) {
  PlayerResult player{std::move(name), 0, kind, {}};
  for (int column = 1; column <= ColumnsOf(mode); ++column) {
    for (int category = Ones; category <= FiveOfAKind; ++category) {
      const int high = category <= Sixes ? 5 * (category + 1) : 40;
      const int points = std::uniform_int_distribution<int>(0, high)(random) * ColumnMultiplier(mode, column);
      player.Sheet[column][SheetRowOf(category)] = static_cast<std::int16_t>(points);
    }
  }
  player.Score = static_cast<std::int16_t>(SheetTotal(mode, KeptScoresOf(mode, player.Sheet)));
  return player;
}

inline std::vector<PlayerResult> AnnAgainstExpert(GameMode mode, std::mt19937& random) {
  return {PlausiblePlayer("Ann", PlayerKind::Person, mode, random),
          PlausiblePlayer("Ann", PlayerKind::Expert, mode, random)};
}

// Keeps `count` games of the mode, an hour apart and ending now, inside the update the caller began.
inline void KeepPlausibleGames(SettingsStore& settings, GameMode mode, int count) {
  std::mt19937 random(7);
  const auto first = NowUtc() - std::chrono::hours(count);
  for (int game = 0; game < count; ++game) {
    KeepGame(settings.Connection(), mode, AnnAgainstExpert(mode, random), first + std::chrono::hours(game));
  }
}

}  // namespace kubaro::bench
