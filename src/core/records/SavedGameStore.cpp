// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/records/SavedGameStore.h"

#include <sqlite3.h>

#include <utility>
#include <variant>

#include "core/records/CopyLock.h"
#include "core/records/GameHistory.h"
#include "core/records/SqliteStatement.h"
#include "core/records/StoreNames.h"

namespace kubaro {
namespace {

// Keeps unfinished games as rows of unfinished_games, where a row in state "playing" belongs to
// the copy whose token it carries. Changes go through Update, which opens the store, runs a
// callback in one transaction and commits only if it returns true; RemoveOwn(db) instead joins a
// transaction the caller has begun. Save and RemoveOwn find this copy's row by token and state.
// Take, PutAside and Discard go by id and ask PlayedByAnother first, in the same transaction.
// Unfinished only reads, and lists the rows that no running copy holds.
constexpr const char* Playing = "playing";
// Both words must match the CHECK constraint on the table's state column, or the write fails.
constexpr const char* Aside = "aside";
// The player's own commands wait as long as any other of the store's changes.
constexpr std::chrono::milliseconds CommandTimeout = SettingsStore::DefaultBusyTimeout;

// The game's text read whole, or why it cannot be restored.
void ReadGame(const SqliteStatement& row, int column, UnfinishedGame& game) {
  // The game column has no declared type, so it can hold something other than text. That becomes
  // this entry's fault, and the rest of the list is still read.
  if (!row.ColumnIsText(column)) {
    game.Fault = "it cannot be read";
    return;
  }
  auto read = ReadSavedGame(row.ColumnText(column));
  if (auto* fault = std::get_if<std::string>(&read)) {
    game.Fault = std::move(*fault);
  } else {
    game.Game = std::get<SavedGame>(std::move(read));
  }
}

}  // namespace

SavedGameStore::SavedGameStore(std::filesystem::path storeFile, std::string copy, CopyRunning running,
                               std::chrono::milliseconds busyTimeout)
    : storeFile_(std::move(storeFile)),
      copy_(std::move(copy)),
      running_(std::move(running)),
      busyTimeout_(busyTimeout) {
  if (!running_) {
    // Captures a copy of the path, not this, so the function stays valid when the store object is
    // copied or moved.
    running_ = [file = storeFile_](std::string_view token) { return CopyLock::Running(file, token); };
  }
}

// Opening the store for writing brings an older layout up to this one first.
template <typename Change>
SaveFailure SavedGameStore::Update(Change&& change, std::chrono::milliseconds busyTimeout) const {
  SettingsStore settings(storeFile_, busyTimeout);
  if (!settings.Open(store::RootKey)) return settings.LastError();
  try {
    // Takes the write lock before the callback looks at a row, so no other copy can change the
    // game between the check and the write.
    settings.BeginUpdate();
    // Returning without a commit makes the closing store roll back whatever the callback did.
    if (!change(settings.Connection())) return std::string("the game is no longer there");
    settings.Commit();
  } catch (const StoreError& error) {
    return error.what();  // rolled back as the store closes
  }
  return std::nullopt;
}

SaveFailure SavedGameStore::Save(const SavedGame& game) const {
  // The text is made before the store is opened, so that the write lock is not held meanwhile.
  const std::string text = WriteSavedGame(game);
  const std::string saved = IsoUtc(NowUtc());
  return Update(
      [&](sqlite3* db) {
        SqliteStatement update(db, "UPDATE unfinished_games SET game = ?1, saved = ?2 WHERE copy = ?3 AND state = ?4");
        update.Bind(1, text).Bind(2, saved).Bind(3, copy_).Bind(4, Playing).Run();
        // No row changed means this copy has no game in progress yet, so one is inserted. Later
        // saves update that row and its id stays the same.
        if (sqlite3_changes(db) > 0) return true;
        SqliteStatement insert(db, "INSERT INTO unfinished_games (game, state, copy, saved) VALUES (?1, ?2, ?3, ?4)");
        insert.Bind(1, text).Bind(2, Playing).Bind(3, copy_).Bind(4, saved).Run();
        return true;
      },
      busyTimeout_);
}

// A failure is not reported; the row then stays, and this copy's next Save overwrites it.
void SavedGameStore::RemoveOwn() const {
  Update(
      [this](sqlite3* db) {
        RemoveOwn(db);
        return true;
      },
      busyTimeout_);
}

void SavedGameStore::RemoveOwn(sqlite3* db) const {
  SqliteStatement remove(db, "DELETE FROM unfinished_games WHERE copy = ?1 AND state = ?2");
  remove.Bind(1, copy_).Bind(2, Playing).Run();
}

std::vector<UnfinishedGame> SavedGameStore::Unfinished() const {
  SettingsStore settings(storeFile_, CommandTimeout);
  // Opening for reading succeeds even when there is no file, but leaves no connection; that counts
  // as no games.
  if (!settings.Open(store::RootKey, StoreAccess::Read) || settings.Connection() == nullptr) return {};
  std::vector<UnfinishedGame> games;
  try {
    sqlite3* db = settings.Connection();
    // Reading does not bring an older layout up to date, so the table may not exist yet.
    if (!HasTable(db, "unfinished_games")) return {};
    // ISO 8601 UTC texts sort as times do. Rows with an empty time come last, and the id decides
    // between equal times.
    SqliteStatement rows(db, "SELECT id, game, state, copy, saved FROM unfinished_games ORDER BY saved DESC, id DESC");
    while (rows.Step()) {
      // A "playing" row whose copy has stopped is an interrupted game and is listed.
      if (rows.ColumnText(2) == Playing && running_(rows.ColumnText(3))) continue;
      UnfinishedGame& game = games.emplace_back();
      game.Id = rows.ColumnInt64(0);
      ReadGame(rows, 1, game);
      game.Aside = rows.ColumnText(2) == Aside;
      game.Saved = rows.ColumnText(4);
    }
  } catch (const StoreError&) {
    // What was read before the fault is listed; the rest waits for a store that reads.
  }
  return games;
}

bool SavedGameStore::PlayedByAnother(sqlite3* db, std::int64_t id) const {
  SqliteStatement row(db, "SELECT state, copy FROM unfinished_games WHERE id = ?1");
  if (!row.BindInteger(1, id).Step()) return true;  // gone: nobody's to change
  const std::string copy = row.ColumnText(1);
  // This copy's own row never counts as another's, and a row left by a stopped copy is free to
  // change.
  return row.ColumnText(0) == Playing && copy != copy_ && running_(copy);
}

// Update returns nullopt on success, hence the negation.
bool SavedGameStore::Take(std::int64_t id) const {
  return !Update(
      [&](sqlite3* db) {
        if (PlayedByAnother(db, id)) return false;
        // Must come before the game is taken: afterwards the taken row would match this condition
        // too and be put aside. If id is already this copy's game, it is put aside here and taken
        // back below.
        SqliteStatement setAside(db,
                                 "UPDATE unfinished_games SET state = ?1, copy = '' WHERE copy = ?2 AND state = ?3");
        setAside.Bind(1, Aside).Bind(2, copy_).Bind(3, Playing).Run();
        SqliteStatement take(db, "UPDATE unfinished_games SET state = ?1, copy = ?2 WHERE id = ?3");
        take.Bind(1, Playing).Bind(2, copy_).BindInteger(3, id).Run();
        return true;
      },
      CommandTimeout);
}

bool SavedGameStore::PutAside(std::int64_t id) const {
  return !Update(
      [&](sqlite3* db) {
        if (PlayedByAnother(db, id)) return false;
        // Clearing the token frees the row. If it was this copy's own game, the next Save finds no
        // row to update and inserts a new one.
        SqliteStatement setAside(db, "UPDATE unfinished_games SET state = ?1, copy = '' WHERE id = ?2");
        setAside.Bind(1, Aside).BindInteger(2, id).Run();
        return true;
      },
      CommandTimeout);
}

bool SavedGameStore::Discard(std::int64_t id) const {
  return !Update(
      [&](sqlite3* db) {
        // What remains can be deleted: a game put aside, one whose copy has stopped, or this
        // copy's own.
        if (PlayedByAnother(db, id)) return false;
        SqliteStatement remove(db, "DELETE FROM unfinished_games WHERE id = ?1");
        remove.BindInteger(1, id).Run();
        return true;
      },
      CommandTimeout);
}

}  // namespace kubaro
