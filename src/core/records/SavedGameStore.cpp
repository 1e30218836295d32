// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/records/SavedGameStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <utility>
#include <variant>

#include "core/records/SqliteStatement.h"
#include "core/records/StoreNames.h"

namespace kubaro {
namespace {

constexpr const char* Current = "current";
constexpr const char* Aside = "aside";
constexpr int StartTimeField = 22;  // of /proc/<pid>/stat, counted from 1

// The start time of a process in clock ticks after boot, empty when there is no such process.
std::string StartTimeOf(const std::string& process) {
  std::ifstream stat("/proc/" + process + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return {};
  // The name in field 2 may hold spaces and parentheses; the fields after it are plain.
  const auto nameEnd = line.rfind(')');
  if (nameEnd == std::string::npos) return {};
  std::istringstream fields(line.substr(nameEnd + 1));
  std::string field;
  for (int number = 3; number <= StartTimeField && fields >> field; ++number) {
    if (number == StartTimeField) return field;
  }
  return {};
}

bool HasTable(sqlite3* db, const char* table) {
  SqliteStatement find(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1");
  return find.Bind(1, table).Step();
}

void DeleteSlot(sqlite3* db, const char* slot) {
  SqliteStatement remove(db, "DELETE FROM saved_games WHERE slot = ?1");
  remove.Bind(1, slot).Run();
}

std::optional<Claimant> ClaimHolder(sqlite3* db) {
  SqliteStatement read(db, "SELECT process, started FROM game_claim WHERE id = 1");
  if (!read.Step()) return std::nullopt;
  return Claimant{read.ColumnText(0), read.ColumnText(1)};
}

}  // namespace

Claimant ThisProcess() {
  const std::string process = std::to_string(getpid());
  return {process, StartTimeOf(process)};
}

bool StillRunning(const Claimant& claimant) {
  if (claimant.Process.empty() || claimant.Process.find('/') != std::string::npos) return false;
  const std::string started = StartTimeOf(claimant.Process);
  return !started.empty() && started == claimant.Started;
}

SavedGameStore::SavedGameStore(std::filesystem::path storeFile, Claimant self,
                               std::function<bool(const Claimant&)> running, std::chrono::milliseconds busyTimeout)
    : storeFile_(std::move(storeFile)), self_(std::move(self)), running_(std::move(running)), busyTimeout_(busyTimeout) {}

// Opening the store for writing brings an older layout up to this one first.
template <typename Change>
bool SavedGameStore::Update(Change&& change) const {
  SettingsStore settings(storeFile_, busyTimeout_);
  if (!settings.Open(store::RootKey)) return false;
  try {
    settings.BeginUpdate();
    const bool keep = change(settings.Connection());
    if (keep) settings.Commit();
    return keep;
  } catch (const StoreError&) {
    return false;  // rolled back as the store closes
  }
}

bool SavedGameStore::Save(const SavedGame& game) const {
  const std::string text = WriteSavedGame(game);
  return Update([this, &text](sqlite3* db) {
    if (!TakeClaim(db)) return false;
    SqliteStatement put(db, "INSERT OR REPLACE INTO saved_games (slot, game) VALUES (?1, ?2)");
    put.Bind(1, Current).Bind(2, text).Run();
    return true;
  });
}

FoundGame SavedGameStore::Load() const {
  SettingsStore settings(storeFile_, busyTimeout_);
  if (!settings.Open(store::RootKey, StoreAccess::Read) || settings.Connection() == nullptr) return {};
  try {
    sqlite3* db = settings.Connection();
    if (!HasTable(db, "saved_games")) return {};
    SqliteStatement read(db, "SELECT game FROM saved_games WHERE slot = ?1");
    if (!read.Bind(1, Current).Step()) return {};
    if (!read.ColumnIsText(0)) return {std::nullopt, "it cannot be read"};
    auto game = ReadSavedGame(read.ColumnText(0));
    if (auto* fault = std::get_if<std::string>(&game)) return {std::nullopt, std::move(*fault)};
    return {std::get<SavedGame>(std::move(game)), {}};
  } catch (const StoreError& error) {
    return {std::nullopt, error.what()};
  }
}

void SavedGameStore::PutAside() const {
  Update([this](sqlite3* db) {
    if (!TakeClaim(db)) return false;
    SqliteStatement move(db, "UPDATE OR REPLACE saved_games SET slot = ?1 WHERE slot = ?2");
    move.Bind(1, Aside).Bind(2, Current).Run();
    return true;
  });
}

void SavedGameStore::Remove() const {
  Update([this](sqlite3* db) {
    if (!TakeClaim(db)) return false;
    DeleteSlot(db, Current);
    return true;
  });
}

void SavedGameStore::RemoveAll() const {
  Update([this](sqlite3* db) {
    if (!TakeClaim(db)) return false;
    DeleteSlot(db, Current);
    DeleteSlot(db, Aside);
    return true;
  });
}

bool SavedGameStore::Claim() const {
  return Update([this](sqlite3* db) { return TakeClaim(db); });
}

bool SavedGameStore::TakeClaim(sqlite3* db) const {
  const auto holder = ClaimHolder(db);
  if (holder == self_) return true;
  if (holder && running_(*holder)) return false;
  SqliteStatement take(db, "INSERT OR REPLACE INTO game_claim (id, process, started) VALUES (1, ?1, ?2)");
  take.Bind(1, self_.Process).Bind(2, self_.Started).Run();
  return true;
}

void SavedGameStore::Release() const {
  Update([this](sqlite3* db) {
    if (ClaimHolder(db) != self_) return false;
    ExecuteSql(db, "DELETE FROM game_claim WHERE id = 1");
    return true;
  });
}

}  // namespace kubaro
