#include "records/SettingsStore.h"

#include <sqlite3.h>

#include <chrono>
#include <system_error>
#include <thread>
#include <vector>

#include "records/SqliteStatement.h"

namespace kubaro {

namespace {

constexpr const char* CreateTables =
    "CREATE TABLE IF NOT EXISTS keys (path TEXT PRIMARY KEY COLLATE NOCASE);"
    "CREATE TABLE IF NOT EXISTS vals (key  TEXT NOT NULL COLLATE NOCASE,"
    "                                 name TEXT NOT NULL COLLATE NOCASE,"
    "                                 data,"
    "                                 PRIMARY KEY (key, name));";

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
  for (auto at = keyPath.find('\\'); at != std::string_view::npos;
       at = keyPath.find('\\', at + 1)) {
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

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path file, std::chrono::milliseconds busyTimeout)
    : file_(std::move(file)), busyTimeout_(busyTimeout) {}

SettingsStore::~SettingsStore() { Close(); }

bool SettingsStore::Open(std::string_view keyPath) {
  // Switching a new file to WAL can answer "busy" at once, without waiting, while another copy of
  // the game is creating the same file; such an opening is tried again until the timeout.
  const auto giveUp = std::chrono::steady_clock::now() + busyTimeout_;
  while (!TryOpen(keyPath)) {
    if (!lastOpenWasBusy_ || std::chrono::steady_clock::now() >= giveUp) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  key_ = keyPath;
  return true;
}

bool SettingsStore::TryOpen(std::string_view keyPath) {
  Close();
  lastOpenWasBusy_ = false;
  try {
    Connect();
    CheckIntact();
    WriteTransaction transaction(db_);
    PrepareSchema();
    CreateKey(keyPath);
    transaction.Commit();
    lastError_.clear();
  } catch (const StoreError& error) {
    lastError_ = error.what();
    const int code = db_ != nullptr ? sqlite3_errcode(db_) : SQLITE_OK;
    lastOpenWasBusy_ = code == SQLITE_BUSY || code == SQLITE_LOCKED;
    Close();
    return false;
  }
  return true;
}

void SettingsStore::Connect() {
  std::error_code error;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), error);
  if (error) throw StoreError(error.message());
  if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
      SQLITE_OK) {
    throw StoreError(sqlite3_errmsg(db_));
  }
  sqlite3_busy_timeout(db_, static_cast<int>(busyTimeout_.count()));
  // Readers never wait for a writer, and a crash mid-write leaves the last commit intact.
  ExecuteSql(db_, "PRAGMA journal_mode=WAL");
  // A commit is on the disk when it returns, whatever default the SQLite library was built with:
  // in WAL mode anything less syncs only at checkpoints, and a power cut could take the last game.
  ExecuteSql(db_, "PRAGMA synchronous=FULL");
}

// A file with damaged pages counts as one that cannot be opened, as one that is not a database at
// all: otherwise a key whose own pages still read would open and every value fail. The store is a
// few pages, so the check costs next to nothing.
void SettingsStore::CheckIntact() {
  SqliteStatement check(db_, "PRAGMA quick_check(1)");
  if (!check.Step() || check.ColumnText(0) != "ok") throw StoreError("database disk image is malformed");
}

void SettingsStore::PrepareSchema() {
  ExecuteSql(db_, CreateTables);
  SqliteStatement version(db_, "PRAGMA user_version");
  if (version.Step() && version.ColumnInt(0) == 0) {
    ExecuteSql(db_, ("PRAGMA user_version = " + std::to_string(SchemaVersion)).c_str());
  }
}

void SettingsStore::CreateKey(std::string_view keyPath) {
  SqliteStatement insert(db_, "INSERT OR IGNORE INTO keys (path) VALUES (?1)");
  for (const auto path : KeyAndParents(keyPath)) {
    insert.Bind(1, path).Run();
    insert.Reset();
  }
}

std::string SettingsStore::ReadText(std::string_view name) {
  if (db_ == nullptr) return {};
  SqliteStatement read(db_, "SELECT data FROM vals WHERE key = ?1 AND name = ?2");
  read.Bind(1, key_).Bind(2, name);
  if (!read.Step()) return {};
  if (!read.ColumnIsText(0)) throw StoreError("Invalid data type for '" + std::string(name) + "'");
  return read.ColumnText(0);
}

void SettingsStore::WriteText(std::string_view name, std::string_view text) {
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
  inUpdate_ = false;
}

}  // namespace kubaro
