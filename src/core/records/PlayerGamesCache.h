// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "core/records/GameHistory.h"

struct sqlite3;

// Each player's kept games as the last full reading found them, in the store beside the games
// (tables history_version, statistics_players and statistics_games; see SettingsStore.cpp), so
// that the Statistics window reads one player's 30,000 games in one pass instead of a seek for
// every sheet.
//
// The store's triggers count every change to the kept games, by this program or any other tool:
// a player's copy is used only while the count is the one it was made at. Keeping a game adds it
// to the copies that were current; anything else (an edit, a forgotten player) leaves them stale,
// and the next reading remakes them.
namespace kubaro {

// The count of changes to the kept games; nullopt in a store without the count (older layouts).
std::optional<std::int64_t> HistoryVersion(sqlite3* db);

// The player's games from their copy, oldest first, when it is current and every game in it
// reads back whole; nullopt otherwise. Reads inside the caller's transaction.
std::optional<HistoryRead> CachedPlayerGames(sqlite3* db, const PlayerId& player);

// Replaces the player's copy with what a full reading at `version` found, unless the games have
// changed since or the store is busy; a cache that cannot be written is simply not there.
void CachePlayerGames(const std::filesystem::path& storeFile, const PlayerId& player, const HistoryRead& read,
                      std::int64_t version);

// Inside KeepGame's transaction: adds the game to each of its players' copies that were current
// at `versionBefore`, and marks them current again.
void AddToCachedGames(sqlite3* db, std::int64_t versionBefore, const KeptGame& game);

// Inside Forget's transaction: the player's copy goes with their rows.
void ForgetCachedGames(sqlite3* db, const PlayerId& player);

}  // namespace kubaro
