// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "core/game/SavedGame.h"
#include "core/records/SettingsStore.h"

// The game in progress in the settings store: saved after every scoring and undo, offered at the
// next start, removed when it ends. Only one copy of the game at a time offers and saves it: the
// one that holds the claim.
//
//   SavedGameStore saved(storeFile);
//   if (saved.Claim()) { FoundGame found = saved.Load(); ... }
//   saved.Save(table.Saved());      // takes the claim in the same transaction, or changes nothing
//
// Every change below takes the claim first, in its own immediate transaction, and is left undone
// while another copy of the game that still runs holds it.
namespace kubaro {

// A running copy of the game: its process and when that process started, so that a process of
// the same number started later is not taken for it.
struct Claimant {
  std::string Process;
  std::string Started;
  bool operator==(const Claimant&) const = default;
};

// This process.
Claimant ThisProcess();
// Whether the claimant's process still runs (and is the same process).
bool StillRunning(const Claimant& claimant);

// What the store holds: a game ready to go on with, the reason one cannot be restored, or nothing.
struct FoundGame {
  std::optional<SavedGame> Game;
  std::string Fault;  // empty unless a saved game is there that cannot be restored
  bool Nothing() const { return !Game && Fault.empty(); }
};

class SavedGameStore {
 public:
  explicit SavedGameStore(std::filesystem::path storeFile, Claimant self = ThisProcess(),
                          std::function<bool(const Claimant&)> running = StillRunning,
                          std::chrono::milliseconds busyTimeout = SettingsStore::DefaultBusyTimeout);

  // One immediate transaction; false when the store cannot be written or another copy holds the claim.
  bool Save(const SavedGame& game) const;
  // Reads without the write lock. A damaged, edited or newer game comes back as its fault.
  FoundGame Load() const;
  // Moves the saved game aside, where it stays, unread, until the next finished game.
  void PutAside() const;
  // Removes the game in progress (a new game, or the player chose not to go on).
  void Remove() const;
  // A finished game: removes the game in progress and the one put aside.
  void RemoveAll() const;
  // Takes the claim unless another copy of the game that still runs holds it; true when this copy
  // holds it now. Taken in one immediate transaction, so two copies starting together get one answer each.
  bool Claim() const;
  // Gives the claim up, if this copy holds it.
  void Release() const;

 private:
  template <typename Change>
  bool Update(Change&& change) const;
  bool TakeClaim(sqlite3* db) const;

  std::filesystem::path storeFile_;
  Claimant self_;
  std::function<bool(const Claimant&)> running_;
  std::chrono::milliseconds busyTimeout_;
};

}  // namespace kubaro
