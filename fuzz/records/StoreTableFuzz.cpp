// SPDX-License-Identifier: GPL-3.0-or-later
// A store whose table values an outside tool has edited: any key spelling, any name, any storage
// class, any text. Reading the table and recording a game may only fail with StoreError; a
// recording that fails leaves every value as it was, one that succeeds gives the merge of the
// table that was read.
#include <fuzzer/FuzzedDataProvider.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/records/SettingsStore.h"
#include "core/records/StoreNames.h"
#include "core/records/TopTenTable.h"

namespace {

using kubaro::GameMode;
using kubaro::SettingsStore;
using kubaro::StoreError;
using kubaro::TopTenTable;

const std::filesystem::path& Folder() {
  static const auto folder = [] {
    const std::filesystem::path shm("/dev/shm");
    auto path =
        (std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path()) /
        ("kubaro-store-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(path);
    return path;
  }();
  return folder;
}

class Database {
 public:
  explicit Database(const std::filesystem::path& file) { sqlite3_open(file.c_str(), &db_); }
  ~Database() { sqlite3_close(db_); }

  void Execute(const char* sql) { sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  void Put(const std::string& key, const std::string& name, FuzzedDataProvider& input) {
    sqlite3_stmt* put = nullptr;
    sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO vals (key, name, data) VALUES (?1, ?2, ?3)", -1,
                       &put, nullptr);
    sqlite3_bind_text(put, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(put, 2, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
    BindData(put, input);
    sqlite3_step(put);
    sqlite3_finalize(put);
  }

  std::vector<std::string> AllValues() {
    sqlite3_stmt* all = nullptr;
    sqlite3_prepare_v2(db_, "SELECT key, name, typeof(data), quote(data) FROM vals ORDER BY 1, 2",
                       -1, &all, nullptr);
    std::vector<std::string> rows;
    while (sqlite3_step(all) == SQLITE_ROW) {
      for (int column = 0; column < 4; ++column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(all, column));
        rows.emplace_back(text != nullptr ? text : "<null>");
      }
    }
    sqlite3_finalize(all);
    return rows;
  }

 private:
  static void BindData(sqlite3_stmt* put, FuzzedDataProvider& input) {
    switch (input.ConsumeIntegralInRange(0, 5)) {
      case 0:
        sqlite3_bind_null(put, 3);
        break;
      case 1:
        sqlite3_bind_int64(put, 3, input.ConsumeIntegral<std::int64_t>());
        break;
      case 2:
        sqlite3_bind_double(put, 3, input.ConsumeFloatingPoint<double>());
        break;
      case 3: {
        const auto bytes = input.ConsumeRandomLengthString(32);
        sqlite3_bind_blob(put, 3, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
        break;
      }
      case 4: {  // a number in text, the likeliest edit
        const auto text = std::to_string(input.ConsumeIntegralInRange<std::int64_t>(-70000, 70000));
        sqlite3_bind_text(put, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        break;
      }
      default: {
        const auto text = input.ConsumeRandomLengthString(32);
        sqlite3_bind_text(put, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
      }
    }
  }

  sqlite3* db_ = nullptr;
};

std::string PickKey(FuzzedDataProvider& input) {
  switch (input.ConsumeIntegralInRange(0, 3)) {
    case 0:
      return std::string(kubaro::store::RegularTableKey);
    case 1:
      return "SOFTWARE\\hollowmere\\KUBARO\\highscores\\regular";
    case 2:
      return std::string(kubaro::store::TripleTableKey);
    default:
      return input.ConsumeRandomLengthString(48);
  }
}

std::string PickName(FuzzedDataProvider& input) {
  const int place = input.ConsumeIntegralInRange(0, 11);
  switch (input.ConsumeIntegralInRange(0, 3)) {
    case 0:
      return kubaro::store::ScoreName(place);
    case 1:
      return kubaro::store::ScoreNameName(place);
    case 2:
      return "SCORE" + std::to_string(place);
    default:
      return input.ConsumeRandomLengthString(16);
  }
}

std::vector<kubaro::PlayerResult> Players(FuzzedDataProvider& input) {
  std::vector<kubaro::PlayerResult> players(input.ConsumeIntegralInRange(0, kubaro::MaxPlayers));
  for (auto& player : players) {
    player.Score = input.ConsumeIntegral<std::int16_t>();
    player.Name = input.ConsumeRandomLengthString(24);
  }
  return players;
}

std::optional<TopTenTable> ReadTable(const std::filesystem::path& file, GameMode mode) {
  SettingsStore settings(file);
  if (!settings.Open(kubaro::TableKey(mode))) __builtin_trap();
  try {
    return kubaro::ReadTopTen(settings);
  } catch (const StoreError&) {
    return std::nullopt;
  }
}

void RemoveStore(const std::filesystem::path& file) {
  std::error_code error;
  for (const char* suffix : {"", "-wal", "-shm"})
    std::filesystem::remove(file.string() + suffix, error);
}

}  // namespace

// Every run opens several connections; without the per-connection lookaside buffers each opening
// is far cheaper under the address sanitizer.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  sqlite3_config(SQLITE_CONFIG_LOOKASIDE, 0, 0);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const auto file = Folder() / "settings.sqlite";
  RemoveStore(file);
  if (!SettingsStore(file).Open(kubaro::store::RootKey)) __builtin_trap();
  Database database(file);
  database.Execute("BEGIN");
  for (int edits = input.ConsumeIntegralInRange(0, 40); edits > 0; --edits) {
    const auto key = PickKey(input);
    const auto name = PickName(input);
    database.Put(key, name, input);
  }
  database.Execute("COMMIT");
  const auto mode = input.ConsumeBool() ? GameMode::Triple : GameMode::Regular;
  const auto players = Players(input);

  const auto before = ReadTable(file, mode);
  const auto valuesBefore = database.AllValues();
  bool recorded = true;
  try {
    if (kubaro::RecordHighScores(file, mode, players)) __builtin_trap();  // the store takes writes here
  } catch (const StoreError&) {
    recorded = false;
  }
  if (recorded != before.has_value()) __builtin_trap();
  if (!recorded && database.AllValues() != valuesBefore) __builtin_trap();
  if (recorded && ReadTable(file, mode) != kubaro::MergeResults(*before, players)) __builtin_trap();
  return 0;
}
