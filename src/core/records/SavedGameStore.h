// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game/SavedGame.h"
#include "core/records/SettingsStore.h"

struct sqlite3;

// The unfinished games in the settings store, each a row of its own: the one each running copy of
// the game plays (saved after every scoring and undo), the ones whose copy was interrupted (offered
// at the next start) and the ones the player put aside (listed by File, "Unfinished games…").
// A copy is known by its token (see CopyLock); no copy ever changes a game another running copy plays.
//
//   CopyLock self(storeFile);
//   SavedGameStore saved(storeFile, self.Token());
//   saved.Save(table.Saved());              // this copy's game, in one immediate transaction
//   for (const UnfinishedGame& game : saved.Unfinished()) ...
namespace kubaro {

// An unfinished game no running copy plays: ready to go on with, or the reason it cannot be restored.
struct UnfinishedGame {
  std::int64_t Id = 0;
  std::optional<SavedGame> Game;
  std::string Fault;   // empty when Game is there
  bool Aside = false;  // put aside by the player (or kept aside, unreadable); otherwise interrupted
  std::string Saved;   // when it was last saved, ISO 8601 UTC; empty for a game an older version saved
};

class SavedGameStore {
 public:
  // How long a save waits for another copy that holds the store, so that with the opening and
  // the giving up the window waits at most 50 ms for it; a save given up is made at the next scoring.
  static constexpr std::chrono::milliseconds SaveTimeout{40};
  using CopyRunning = std::function<bool(std::string_view copy)>;

  // `running` tells whether the copy of a token still runs; by default its lock beside the store.
  SavedGameStore(std::filesystem::path storeFile, std::string copy, CopyRunning running = {},
                 std::chrono::milliseconds busyTimeout = SaveTimeout);

  // Saves this copy's game in progress; the store's reason when it cannot.
  SaveFailure Save(const SavedGame& game) const;
  // Removes this copy's game in progress (a new game or a replay).
  void RemoveOwn() const;
  // The same inside a transaction of another unit of work (the finished game's).
  void RemoveOwn(sqlite3* db) const;

  // Every unfinished game no running copy plays, the latest saved first. Reads without the write lock.
  std::vector<UnfinishedGame> Unfinished() const;
  // This copy goes on with the game: false when it is gone or another running copy plays it. A
  // game this copy was playing is put aside, not lost.
  bool Take(std::int64_t id) const;
  // Both false when the game is gone, another running copy plays it or the store cannot be written.
  bool PutAside(std::int64_t id) const;
  bool Discard(std::int64_t id) const;

 private:
  template <typename Change>
  SaveFailure Update(Change&& change, std::chrono::milliseconds busyTimeout) const;
  bool PlayedByAnother(sqlite3* db, std::int64_t id) const;

  std::filesystem::path storeFile_;
  std::string copy_;
  CopyRunning running_;
  std::chrono::milliseconds busyTimeout_;
};

}  // namespace kubaro
