// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/game/TableSeams.h"
#include "core/records/GameHistory.h"
#include "core/records/SettingsStore.h"
#include "core/records/StoreNames.h"

// The two top-ten tables: reading and writing them in the store, and entering a finished game.
namespace kubaro {

struct TopTenEntry {
  std::int16_t Score = 0;
  std::string Name;

  bool operator==(const TopTenEntry&) const = default;
};

// Element n - 1 holds place n; an empty place is score 0 with an empty name.
using TopTenTable = std::array<TopTenEntry, store::TablePlaces>;

std::string_view TableKey(GameMode mode);

// A stored score: empty gives 0; anything but a decimal integer that fits 16 bits throws
// StoreError "'<text>' is not a valid integer value", quoting the text's first 40 characters.
std::int16_t ParseStoredScore(const std::string& text);

// The ten places of the key that the store has open.
TopTenTable ReadTopTen(SettingsStore& settings);
void WriteTopTen(SettingsStore& settings, const TopTenTable& table);

// The stored table followed by the people among the players (a computer seat is never entered)
// in player order and empty places up to fourteen,
// ordered by the exchange sort: a later entry moves up only past a strictly lower score.
// The first ten places are the new table.
TopTenTable MergeResults(const TopTenTable& stored, const std::vector<PlayerResult>& players);

// Keeps a finished game (its players in seat order, their sheets and totals, finished at the
// given time) and enters its people into the table of its mode, as one transaction (a game of
// computers alone leaves the table as it is; a game without players, the whole store), so that
// two copies of the game finishing at once both get in. A store that cannot be written records
// nothing and gives the reason; a stored score that cannot be read throws StoreError and writes
// nothing.
SaveFailure RecordHighScores(const std::filesystem::path& storeFile, GameMode mode,
                             const std::vector<PlayerResult>& players,
                             std::chrono::milliseconds busyTimeout = SettingsStore::DefaultBusyTimeout,
                             UtcSeconds finished = NowUtc());

// Writes both tables as ten empty places, each key on its own; a key that cannot be opened for
// writing is skipped, and the reason is given. A write that fails after the opening throws
// StoreError. The password stays.
SaveFailure ResetHighScoreTables(const std::filesystem::path& storeFile);

}  // namespace kubaro
