#pragma once

#include <chrono>
#include <filesystem>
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

class SettingsStore {
 public:
  // How long a key waits for another copy of the game that holds the file before giving up.
  static constexpr std::chrono::milliseconds DefaultBusyTimeout{5000};
  // The layout version kept in PRAGMA user_version, for later migrations.
  static constexpr int SchemaVersion = 1;

  explicit SettingsStore(std::filesystem::path file,
                         std::chrono::milliseconds busyTimeout = DefaultBusyTimeout);
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // Opens the key, creating it and its parents (and the file and its folder). False when the
  // file cannot be opened or created, is not a database or stays locked: the caller then keeps
  // its defaults, and the file is left as it was.
  bool Open(std::string_view keyPath);
  // Why the last failed Open failed, in the store's own words; empty after a successful Open.
  const std::string& LastError() const { return lastError_; }
  // The value's text, empty when absent. Throws StoreError "Invalid data type for '<name>'"
  // for a value stored with another type. Without an open key reads give the empty text and
  // writes are skipped.
  std::string ReadText(std::string_view name);
  void WriteText(std::string_view name, std::string_view text);
  void Close();

  // A read-modify-write of the open key as one immediate transaction; Commit makes it durable.
  // Without Commit, Close rolls the changes back.
  void BeginUpdate();
  void Commit();

 private:
  bool TryOpen(std::string_view keyPath);
  void Connect();
  void CheckIntact();
  void PrepareSchema();
  void CreateKey(std::string_view keyPath);

  std::filesystem::path file_;
  std::chrono::milliseconds busyTimeout_;
  sqlite3* db_ = nullptr;
  std::string key_;
  bool inUpdate_ = false;
  bool lastOpenWasBusy_ = false;
  std::string lastError_;
};

}  // namespace kubaro
