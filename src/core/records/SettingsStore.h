// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;

// The persistent key/value store: keys named by backslashed paths, text values, names matched
// without regard to case, all in one SQLite file. One object is one accessor: Open one key,
// read or write its values, Close.
namespace kubaro {

// Errors that carry the system's own message texts.
class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Why a save could not be made, in the store's own words; nullopt when it was made.
using SaveFailure = std::optional<std::string>;

// A reader never takes the write lock and never creates anything, so it reads a store that
// another program holds, one on a full or read-only disk and one of a newer format. A writer
// creates its key (and the file), and a store it cannot write counts as one it cannot open.
enum class StoreAccess { Write, Read };

// Why a store of a newer format is not written, worded like SQLite's own messages.
inline constexpr std::string_view NewerStoreFormat = "the settings file belongs to a newer version of Kubaro";

class SettingsStore {
 public:
  // How long a key waits for another copy of the game that holds the file before giving up.
  static constexpr std::chrono::milliseconds DefaultBusyTimeout{5000};
  // The layout version kept in PRAGMA user_version, for later migrations: 2 added the tables of
  // the game in progress, 3 those of the finished games, 4 a game in progress for each copy of the
  // program and the games put aside, 5 the count of changes to the kept games and each player's
  // copy of them.
  static constexpr int SchemaVersion = 5;
  // The oldest layout version whose program may write a store of this layout (see
  // SettingsStore.cpp): layouts 2 and 3 only added tables, but a program of layout 3 or older
  // would overwrite another copy's game, so it only reads a store of layout 4. Layout 5 only adds:
  // a program of layout 4 that keeps a game raises the count through the store's own triggers,
  // and the copies it leaves stale are remade.
  static constexpr int OldestWriterVersion = 4;

  explicit SettingsStore(std::filesystem::path file, std::chrono::milliseconds busyTimeout = DefaultBusyTimeout);
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // Opens the key. A writer creates it and its parents (and the file and its folder); false when
  // the file cannot be opened or created, is not a database, stays locked, cannot be written or
  // has a newer format: the caller then keeps its defaults, and the file is left as it was.
  // A reader opens a key that is not there yet (or a file that is not there yet) as one without
  // values; false only when the file cannot be read.
  bool Open(std::string_view keyPath, StoreAccess access = StoreAccess::Write);
  // Why the last failed Open failed, in the store's own words; empty after a successful Open.
  const std::string& LastError() const;
  // Whether the store that the last Open found has a format newer than this version may write.
  bool BelongsToNewerVersion() const;
  // The value's text, empty when absent. Throws StoreError "Invalid data type for '<name>'"
  // for a value stored with another type. Without an open key reads give the empty text and
  // writes are skipped; a write to a key opened for reading throws StoreError.
  std::string ReadText(std::string_view name);
  void WriteText(std::string_view name, std::string_view text);
  void Close();

  // A read-modify-write of the open key as one immediate transaction; Commit makes it durable.
  // Without Commit, Close rolls the changes back.
  void BeginUpdate();
  void Commit();

  // The open connection, for the services that keep tables of their own (the game in progress);
  // null while no key is open or when a reader found no file.
  sqlite3* Connection() const { return db_; }

 private:
  bool TryOpen(std::string_view keyPath, StoreAccess access);
  void OpenForWriting(std::string_view keyPath);
  void OpenForReading();
  void Connect(const std::string& name, int flags);
  void SwitchToWal();
  void CheckIntact();
  void CheckFormat();
  bool HasTable(std::string_view table);
  void PrepareSchema();
  void CreateKey(std::string_view keyPath);
  void RequireWritable() const;

  std::filesystem::path file_;
  std::chrono::milliseconds busyTimeout_;
  sqlite3* db_ = nullptr;
  std::string key_;
  std::optional<StoreAccess> openedFor_;
  bool hasValues_ = false;
  bool inUpdate_ = false;
  bool lastOpenWasBusy_ = false;
  bool newerFormat_ = false;
  std::string lastError_;
};

}  // namespace kubaro
