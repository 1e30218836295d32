// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/records/SettingsStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <limits>
#include <system_error>
#include <thread>
#include <vector>

#include "core/records/SqliteStatement.h"

namespace kubaro {

namespace {

// PRAGMA user_version is the layout of the store: the newest layout that has written to it. The
// one row of `format` holds the oldest layout whose program may still write the store. A later
// layout that only adds to this one (a table of statistics, say) raises user_version and keeps
// oldest_writer, so that copies of this version go on recording their games; one that changes
// what this version reads or writes raises oldest_writer too, and this version then only reads.
constexpr const char* CreateTables =
    "CREATE TABLE IF NOT EXISTS keys (path TEXT PRIMARY KEY COLLATE NOCASE);"
    "CREATE TABLE IF NOT EXISTS vals (key  TEXT NOT NULL COLLATE NOCASE,"
    "                                 name TEXT NOT NULL COLLATE NOCASE,"
    "                                 data,"
    "                                 PRIMARY KEY (key, name));"
    "CREATE TABLE IF NOT EXISTS format (id INTEGER PRIMARY KEY CHECK (id = 1),"
    "                                   oldest_writer INTEGER NOT NULL);"
    // Layout 2: the game in progress ('current') and one that could not be read ('aside'), and
    // the copy of the game that may offer and save it.
    "CREATE TABLE IF NOT EXISTS saved_games (slot TEXT PRIMARY KEY CHECK (slot IN ('current', 'aside')),"
    "                                        game NOT NULL);"
    "CREATE TABLE IF NOT EXISTS game_claim (id INTEGER PRIMARY KEY CHECK (id = 1),"
    "                                       process TEXT NOT NULL,"
    "                                       started TEXT NOT NULL);"
    // Layout 3: every finished game. `finished` is ISO 8601 UTC ("2026-12-14T18:15:00Z"), `mode`
    // "Regular" or "Triple"; a player's `kind` is "Person" (no strength) or "Computer" with the
    // strength "Easy", "Good" or "Expert". A player's entries are one row per sheet column (1, or
    // 1..3 in Triple) with the points each category counts there: a zero marker is 0, a Regular
    // five of a kind all its claims together. Points lost and luck stay NULL until a review fills
    // them. (A row per column, not per cell: thirteen times fewer rows to read for a player's
    // statistics.)
    "CREATE TABLE IF NOT EXISTS games (id INTEGER PRIMARY KEY,"
    "                                  finished TEXT NOT NULL,"
    "                                  mode TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS game_players (game INTEGER NOT NULL,"
    "                                         seat INTEGER NOT NULL,"
    "                                         name TEXT NOT NULL COLLATE NOCASE,"
    "                                         kind TEXT NOT NULL,"
    "                                         strength TEXT,"
    "                                         total INTEGER NOT NULL,"
    "                                         points_lost REAL,"
    "                                         luck REAL,"
    "                                         PRIMARY KEY (game, seat));"
    "CREATE INDEX IF NOT EXISTS game_players_by_name ON game_players (name, kind, strength, game, seat);"
    "CREATE TABLE IF NOT EXISTS game_entries (game INTEGER NOT NULL,"
    "                                         seat INTEGER NOT NULL,"
    "                                         sheet_column INTEGER NOT NULL,"
    "                                         ones INTEGER NOT NULL, twos INTEGER NOT NULL,"
    "                                         threes INTEGER NOT NULL, fours INTEGER NOT NULL,"
    "                                         fives INTEGER NOT NULL, sixes INTEGER NOT NULL,"
    "                                         three_of_a_kind INTEGER NOT NULL,"
    "                                         four_of_a_kind INTEGER NOT NULL,"
    "                                         small_straight INTEGER NOT NULL,"
    "                                         large_straight INTEGER NOT NULL,"
    "                                         full_house INTEGER NOT NULL, chance INTEGER NOT NULL,"
    "                                         five_of_a_kind INTEGER NOT NULL,"
    "                                         PRIMARY KEY (game, seat, sheet_column)) WITHOUT ROWID;"
    // Layout 4: every unfinished game, one row each. `state` is 'playing' for a game a copy of the
    // program plays or played until it was interrupted, 'aside' for one the player put aside (or one
    // that could not be read); `copy` is the token of the copy that plays it (see CopyLock), empty
    // for none; `saved` when it was last saved, ISO 8601 UTC. It replaces saved_games and game_claim,
    // which stay empty for older copies to read; a copy of layout 3 would overwrite a game of
    // another copy there, so layout 4 is the oldest that may write a store of its layout.
    "CREATE TABLE IF NOT EXISTS unfinished_games (id INTEGER PRIMARY KEY,"
    "                                             game NOT NULL,"
    "                                             state TEXT NOT NULL CHECK (state IN ('playing', 'aside')),"
    "                                             copy TEXT NOT NULL,"
    "                                             saved TEXT NOT NULL);"
    // Layout 5: a count of the changes to the kept games, raised by triggers whatever tool makes
    // them, and each player's kept games copied as the last full reading found them, one packed
    // blob a game (see PlayerGamesCache), valid while the count is the one in statistics_players.
    // A player's key is the kind's word, "/" and the name with ASCII letters folded.
    "CREATE TABLE IF NOT EXISTS history_version (id INTEGER PRIMARY KEY CHECK (id = 1),"
    "                                            version INTEGER NOT NULL);"
    "INSERT OR IGNORE INTO history_version (id, version) VALUES (1, 0);"
    "CREATE TABLE IF NOT EXISTS statistics_players (player TEXT PRIMARY KEY,"
    "                                               version INTEGER NOT NULL,"
    "                                               unreadable INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS statistics_games (player TEXT NOT NULL,"
    "                                             game INTEGER NOT NULL,"
    "                                             sheets BLOB NOT NULL,"
    "                                             PRIMARY KEY (player, game)) WITHOUT ROWID;";

// Every insert, update and delete of a row of the kept games raises history_version's count.
std::string HistoryTriggers() {
  std::string sql;
  for (const std::string table : {"games", "game_players", "game_entries"}) {
    for (const std::string event : {"insert", "update", "delete"}) {
      sql += "CREATE TRIGGER IF NOT EXISTS " + table + "_" + event + " AFTER " + event + " ON " + table +
             " BEGIN UPDATE history_version SET version = version + 1 WHERE id = 1; END;";
    }
  }
  return sql;
}

// The layout that keeps a game in progress for each copy of the program.
constexpr int UnfinishedGamesLayout = 4;

// An older layout's games in progress become unfinished games of no running copy: the one in
// progress is offered at the next start as before, the one set aside stays aside.
constexpr const char* MoveSavedGames =
    "INSERT INTO unfinished_games (game, state, copy, saved)"
    "  SELECT game, CASE slot WHEN 'current' THEN 'playing' ELSE 'aside' END, '', '' FROM saved_games"
    "  ORDER BY slot;"
    "DELETE FROM saved_games;"
    "DELETE FROM game_claim;";

// A write transaction taken at once, so that a second copy of the game waits for it instead of
// failing half-way; rolled back unless committed.
class WriteTransaction {
 public:
  explicit WriteTransaction(sqlite3* db) : db_(db) { ExecuteSql(db_, "BEGIN IMMEDIATE"); }
  ~WriteTransaction() {
    if (!committed_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  WriteTransaction(const WriteTransaction&) = delete;
  WriteTransaction& operator=(const WriteTransaction&) = delete;

  void Commit() {
    ExecuteSql(db_, "COMMIT");
    committed_ = true;
  }

 private:
  sqlite3* db_;
  bool committed_ = false;
};

// "A\B\C" gives "A", "A\B" and "A\B\C".
std::vector<std::string_view> KeyAndParents(std::string_view keyPath) {
  std::vector<std::string_view> paths;
  for (auto at = keyPath.find('\\'); at != std::string_view::npos; at = keyPath.find('\\', at + 1)) {
    paths.push_back(keyPath.substr(0, at));
  }
  paths.push_back(keyPath);
  return paths;
}

void PutValue(sqlite3* db, std::string_view key, std::string_view name, std::string_view text) {
  SqliteStatement put(db,
                      "INSERT INTO vals (key, name, data) VALUES (?1, ?2, ?3) "
                      "ON CONFLICT (key, name) DO UPDATE SET data = excluded.data");
  put.Bind(1, key).Bind(2, name).Bind(3, text).Run();
}

bool IsUriSafe(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

// The file as an SQLite URI, so that parameters can follow it.
std::string FileUri(const std::filesystem::path& file) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (const char byte : file.string()) {
    const auto c = static_cast<unsigned char>(byte);
    if (IsUriSafe(c)) {
      uri += byte;
    } else {
      uri += '%';
      uri += Hex[c >> 4];
      uri += Hex[c & 0x0F];
    }
  }
  return uri;
}

// A reader sets up the index that WAL readers share, beside the file; on a read-only disk, or a
// full one, that fails while no other copy of the game has it set up.
bool CannotShareIndex(int code) {
  const int primary = code & 0xFF;
  return primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR || primary == SQLITE_READONLY;
}

// With an empty log the file holds every commit, so it can be read as it is, without the index.
bool LogIsEmpty(const std::filesystem::path& file) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file.string() + "-wal", error);
  return error ? error == std::errc::no_such_file_or_directory : size == 0;
}

// The store holds the password's hash and every kept game: the file, its journals and its folder
// are the player's alone whatever the umask, and a store made before is tightened at its next
// writing. The file is made here, empty (an empty file is an empty database), so that SQLite,
// which gives the journals the file's own mode, never makes one readable by others.
void MakePrivate(const std::filesystem::path& file) {
  if (file.has_parent_path()) ::chmod(file.parent_path().c_str(), 0700);
  const int fd = ::open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd >= 0) ::close(fd);
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) ::chmod((file.string() + suffix).c_str(), 0600);
}

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path file, std::chrono::milliseconds busyTimeout)
    : file_(std::move(file)), busyTimeout_(busyTimeout) {}

SettingsStore::~SettingsStore() { Close(); }

bool SettingsStore::Open(std::string_view keyPath, StoreAccess access) {
  // Switching a new file to WAL can answer "busy" at once, without waiting, while another copy of
  // the game is creating the same file; such an opening is tried again until the timeout.
  const auto giveUp = std::chrono::steady_clock::now() + busyTimeout_;
  while (!TryOpen(keyPath, access)) {
    if (!lastOpenWasBusy_ || std::chrono::steady_clock::now() >= giveUp) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  key_ = keyPath;
  openedFor_ = access;
  lastError_.clear();
  return true;
}

const std::string& SettingsStore::LastError() const { return lastError_; }

bool SettingsStore::BelongsToNewerVersion() const { return newerFormat_; }

bool SettingsStore::TryOpen(std::string_view keyPath, StoreAccess access) {
  Close();
  lastOpenWasBusy_ = false;
  newerFormat_ = false;
  try {
    if (access == StoreAccess::Write) {
      OpenForWriting(keyPath);
    } else {
      OpenForReading();
    }
  } catch (const StoreError& error) {
    lastError_ = error.what();
    const int code = db_ != nullptr ? sqlite3_errcode(db_) : SQLITE_OK;
    lastOpenWasBusy_ = code == SQLITE_BUSY || code == SQLITE_LOCKED;
    Close();
    return false;
  }
  return true;
}

void SettingsStore::OpenForWriting(std::string_view keyPath) {
  std::error_code error;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), error);
  if (error) throw StoreError(error.message());
  MakePrivate(file_);
  Connect(file_.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  // SQLite falls back to reading a file it may not write; every write would then fail.
  if (sqlite3_db_readonly(db_, "main") == 1) throw StoreError(sqlite3_errstr(SQLITE_READONLY));
  CheckIntact();
  CheckFormat();  // before the switch to WAL, which would write a store of another journal mode
  SwitchToWal();
  WriteTransaction transaction(db_);
  CheckFormat();  // a newer copy of the game may have changed it since
  PrepareSchema();
  CreateKey(keyPath);
  transaction.Commit();
  hasValues_ = true;
}

void SettingsStore::OpenForReading() {
  struct stat status {};
  if (::stat(file_.c_str(), &status) != 0) {
    if (errno == ENOENT) return;  // nothing stored yet: every key reads as one without values
    throw StoreError(std::generic_category().message(errno));
  }
  Connect(file_.string(), SQLITE_OPEN_READONLY);
  try {
    CheckIntact();
  } catch (const StoreError&) {
    if (!CannotShareIndex(sqlite3_errcode(db_)) || !LogIsEmpty(file_)) throw;
    Close();
    // Nothing can change the file while no copy of the game can set up the index either.
    Connect(FileUri(file_) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    CheckIntact();
  }
  try {
    CheckFormat();
  } catch (const StoreError&) {
    // A reader reads what it knows of a newer store; only its writes are refused.
  }
  hasValues_ = HasTable("vals");
}

void SettingsStore::Connect(const std::string& name, int flags) {
  // A connection serves one SettingsStore, used on one thread: SQLite's own locking of every call,
  // paid on each value of thousands of kept games, buys nothing.
  if (sqlite3_open_v2(name.c_str(), &db_, flags | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
    throw StoreError(ErrorText(db_));
  }
  sqlite3_busy_timeout(db_, static_cast<int>(busyTimeout_.count()));
}

void SettingsStore::SwitchToWal() {
  // Readers never wait for a writer, and a crash mid-write leaves the last commit intact.
  ExecuteSql(db_, "PRAGMA journal_mode=WAL");
  // A commit is on the disk when it returns, whatever default the SQLite library was built with:
  // in WAL mode anything less syncs only at checkpoints, and a power cut could take the last game.
  ExecuteSql(db_, "PRAGMA synchronous=FULL");
}

// A file whose settings tables have damaged pages counts as one that cannot be opened, as one that
// is not a database at all: otherwise a key whose own pages still read would open and every value
// fail. Those tables are a few pages, so checking them costs next to nothing; the kept games, which
// grow to megabytes, are left out (a damaged page of theirs fails the reading or keeping of games).
void SettingsStore::CheckIntact() {
  for (const char* table : {"keys", "vals", "format", "saved_games", "game_claim", "unfinished_games"}) {
    if (!HasTable(table)) continue;
    SqliteStatement check(db_, "PRAGMA quick_check(" + std::string(table) + ")");
    if (!check.Step() || check.ColumnText(0) != "ok") throw StoreError("database disk image is malformed");
  }
}

// Throws for a store whose layout is newer than this version may write; a newer layout that does
// not name its oldest writer is not written either.
void SettingsStore::CheckFormat() {
  SqliteStatement version(db_, "PRAGMA user_version");
  if (!version.Step() || version.ColumnInt(0) <= SchemaVersion) return;
  int oldestWriter = std::numeric_limits<int>::max();
  if (HasTable("format")) {
    SqliteStatement oldest(db_, "SELECT oldest_writer FROM format WHERE id = 1");
    if (oldest.Step()) oldestWriter = oldest.ColumnInt(0);
  }
  newerFormat_ = oldestWriter > SchemaVersion;
  if (newerFormat_) throw StoreError(std::string(NewerStoreFormat));
}

bool SettingsStore::HasTable(std::string_view table) { return kubaro::HasTable(db_, table); }

// Runs inside the opening's immediate transaction, so the version read here is the one it raises:
// a store of an older layout gains the new tables and keeps every key and value.
void SettingsStore::PrepareSchema() {
  ExecuteSql(db_, CreateTables);
  ExecuteSql(db_, HistoryTriggers().c_str());
  int layout = 0;
  {
    SqliteStatement version(db_, "PRAGMA user_version");
    if (version.Step()) layout = version.ColumnInt(0);
  }
  if (layout < SchemaVersion) {
    if (layout < UnfinishedGamesLayout) ExecuteSql(db_, MoveSavedGames);
    ExecuteSql(db_, ("PRAGMA user_version = " + std::to_string(SchemaVersion)).c_str());
  }
  const std::string oldest = std::to_string(OldestWriterVersion);
  ExecuteSql(db_, ("INSERT INTO format (id, oldest_writer) VALUES (1, " + oldest +
                   ") ON CONFLICT (id) DO UPDATE SET oldest_writer = max(oldest_writer, excluded.oldest_writer)")
                      .c_str());
}

void SettingsStore::CreateKey(std::string_view keyPath) {
  SqliteStatement insert(db_, "INSERT OR IGNORE INTO keys (path) VALUES (?1)");
  for (const auto path : KeyAndParents(keyPath)) {
    insert.Bind(1, path).Run();
    insert.Reset();
  }
}

std::string SettingsStore::ReadText(std::string_view name) {
  if (db_ == nullptr || !hasValues_) return {};
  SqliteStatement read(db_, "SELECT data FROM vals WHERE key = ?1 AND name = ?2");
  read.Bind(1, key_).Bind(2, name);
  if (!read.Step()) return {};
  if (!read.ColumnIsText(0)) throw StoreError("Invalid data type for '" + std::string(name) + "'");
  return read.ColumnText(0);
}

void SettingsStore::RequireWritable() const {
  if (openedFor_ != StoreAccess::Read) return;
  throw StoreError(newerFormat_ ? std::string(NewerStoreFormat) : sqlite3_errstr(SQLITE_READONLY));
}

void SettingsStore::WriteText(std::string_view name, std::string_view text) {
  RequireWritable();
  if (db_ == nullptr) return;
  if (inUpdate_) {
    PutValue(db_, key_, name, text);
    return;
  }
  WriteTransaction transaction(db_);
  PutValue(db_, key_, name, text);
  transaction.Commit();
}

void SettingsStore::BeginUpdate() {
  RequireWritable();
  if (db_ == nullptr || inUpdate_) return;
  ExecuteSql(db_, "BEGIN IMMEDIATE");
  inUpdate_ = true;
}

void SettingsStore::Commit() {
  if (!inUpdate_) return;
  ExecuteSql(db_, "COMMIT");
  inUpdate_ = false;
}

void SettingsStore::Close() {
  if (db_ != nullptr) {
    if (inUpdate_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close_v2(db_);
    db_ = nullptr;
  }
  key_.clear();
  openedFor_.reset();
  hasValues_ = false;
  inUpdate_ = false;
}

}  // namespace kubaro
