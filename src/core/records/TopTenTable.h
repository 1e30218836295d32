// SPDX-FileCopyrightText: 2026 Hollowmere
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

// A place whose score or name cannot be read (another tool wrote it): its number and the store's reason.
struct TopTenFault {
  int Place = 0;
  std::string Reason;
  bool operator==(const TopTenFault&) const = default;
};

// The ten places of the key that the store has open. A place that cannot be read costs that place
// alone: it reads as empty, and is told in faults when given.
TopTenTable ReadTopTen(SettingsStore& settings, std::vector<TopTenFault>* faults = nullptr);
// "Regular place 2 ('12x' is not a valid integer value)"
std::string PlaceFaultText(GameMode mode, const TopTenFault& fault);
void WriteTopTen(SettingsStore& settings, const TopTenTable& table);

// The stored table followed by the people among the players (a computer seat is never entered)
// in player order and empty places up to fourteen,
// ordered by the exchange sort: a later entry moves up only past a strictly lower score.
// The first ten places are the new table.
TopTenTable MergeResults(const TopTenTable& stored, const std::vector<PlayerResult>& players);

// Writes both tables as ten empty places, each key on its own; a key that cannot be opened for
// writing is skipped, and the reason is given. A write that fails after the opening throws
// StoreError. The password stays.
SaveFailure ResetHighScoreTables(const std::filesystem::path& storeFile);

}  // namespace kubaro
