// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
// A store whose table values and kept games an outside tool has edited: any key spelling, any
// name, any storage class, any text, rows of the game tables added, changed and removed. Reading
// the table costs a place that cannot be read that place alone; recording a game always keeps it
// (it reads back unless its totals are not what its sheets add up to) and gives the merge of the
// table that was read, telling the places left out. Reading the kept games changes nothing, gives only
// whole games and counts the rest; their figures and their export take whatever was read;
// forgetting a player leaves none of their games.
#include <fuzzer/FuzzedDataProvider.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "core/records/FinishedGameRecord.h"
#include "core/records/GameCsv.h"
#include "core/records/GameHistory.h"
#include "core/records/PlayerStatistics.h"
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
    auto path = (std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path()) /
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
    sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO vals (key, name, data) VALUES (?1, ?2, ?3)", -1, &put, nullptr);
    sqlite3_bind_text(put, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(put, 2, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
    BindData(put, 3, input);
    sqlite3_step(put);
    sqlite3_finalize(put);
  }

  // Runs SQL whose parameters 1..count take fuzzed values.
  void RunWithValues(const std::string& sql, int count, FuzzedDataProvider& input) {
    sqlite3_stmt* run = nullptr;
    sqlite3_prepare_v2(db_, sql.c_str(), -1, &run, nullptr);
    for (int index = 1; index <= count; ++index) BindData(run, index, input);
    sqlite3_step(run);
    sqlite3_finalize(run);
  }

  std::vector<std::string> AllValues() {
    return Rows("SELECT key, name, typeof(data), quote(data) FROM vals ORDER BY 1, 2", 4);
  }

  std::vector<std::string> AllGameRows() {
    auto rows = Rows("SELECT quote(id), quote(finished), quote(mode) FROM games ORDER BY 1, 2, 3", 3);
    for (const auto& more :
         {Rows("SELECT quote(game), quote(seat), quote(name), quote(kind), quote(strength), quote(total),"
               " quote(points_lost), quote(luck) FROM game_players ORDER BY 1, 2, 3, 4, 5, 6, 7, 8",
               8),
          Rows("SELECT quote(game), quote(seat), quote(sheet_column), quote(ones), quote(chance),"
               " quote(five_of_a_kind) FROM game_entries ORDER BY 1, 2, 3, 4, 5, 6",
               6)}) {
      rows.push_back("|");
      rows.insert(rows.end(), more.begin(), more.end());
    }
    return rows;
  }

 private:
  std::vector<std::string> Rows(const char* sql, int columns) {
    sqlite3_stmt* all = nullptr;
    sqlite3_prepare_v2(db_, sql, -1, &all, nullptr);
    std::vector<std::string> rows;
    while (sqlite3_step(all) == SQLITE_ROW) {
      for (int column = 0; column < columns; ++column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(all, column));
        rows.emplace_back(text != nullptr ? text : "<null>");
      }
    }
    sqlite3_finalize(all);
    return rows;
  }

  static void BindData(sqlite3_stmt* put, int index, FuzzedDataProvider& input) {
    switch (input.ConsumeIntegralInRange(0, 5)) {
      case 0: sqlite3_bind_null(put, index); break;
      case 1: sqlite3_bind_int64(put, index, input.ConsumeIntegral<std::int64_t>()); break;
      case 2: sqlite3_bind_double(put, index, input.ConsumeFloatingPoint<double>()); break;
      case 3: {
        const auto bytes = input.ConsumeRandomLengthString(32);
        sqlite3_bind_blob(put, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
        break;
      }
      case 4: {  // a small number, the likeliest edit: as a number or in text
        const auto number = input.ConsumeIntegralInRange<std::int64_t>(-70000, 70000);
        const auto text = std::to_string(number);
        if (input.ConsumeBool()) {
          sqlite3_bind_int64(put, index, number % 20);
        } else {
          sqlite3_bind_text(put, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        }
        break;
      }
      default: {
        const auto text = input.ConsumeRandomLengthString(32);
        sqlite3_bind_text(put, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
      }
    }
  }

  sqlite3* db_ = nullptr;
};

std::string PickKey(FuzzedDataProvider& input) {
  switch (input.ConsumeIntegralInRange(0, 3)) {
    case 0: return std::string(kubaro::store::RegularTableKey);
    case 1: return "SOFTWARE\\hollowmere\\KUBARO\\highscores\\regular";
    case 2: return std::string(kubaro::store::TripleTableKey);
    default: return input.ConsumeRandomLengthString(48);
  }
}

std::string PickName(FuzzedDataProvider& input) {
  const int place = input.ConsumeIntegralInRange(0, 11);
  switch (input.ConsumeIntegralInRange(0, 3)) {
    case 0: return kubaro::store::ScoreName(place);
    case 1: return kubaro::store::ScoreNameName(place);
    case 2: return "SCORE" + std::to_string(place);
    default: return input.ConsumeRandomLengthString(16);
  }
}

constexpr const char* PlayerNames[] = {"Ann", "ANN", "Bob"};

std::string PickPlayerName(FuzzedDataProvider& input) {
  const auto pick = input.ConsumeIntegralInRange<std::size_t>(0, std::size(PlayerNames));
  return pick < std::size(PlayerNames) ? PlayerNames[pick] : input.ConsumeRandomLengthString(24);
}

kubaro::PlayerKind PickKind(FuzzedDataProvider& input) {
  return static_cast<kubaro::PlayerKind>(input.ConsumeIntegralInRange(0, 3));
}

std::vector<kubaro::PlayerResult> Players(FuzzedDataProvider& input) {
  std::vector<kubaro::PlayerResult> players(input.ConsumeIntegralInRange(0, kubaro::MaxPlayers));
  for (auto& player : players) {
    player.Score = input.ConsumeIntegral<std::int16_t>();
    player.Name = PickPlayerName(input);
    player.Kind = PickKind(input);
    for (int cells = input.ConsumeIntegralInRange(0, 6); cells > 0; --cells) {
      const auto column = input.ConsumeIntegralInRange<std::size_t>(1, kubaro::TripleColumns);
      const auto row = input.ConsumeIntegralInRange<std::size_t>(1, kubaro::SheetRowCount);
      player.Sheet[column][row] = input.ConsumeIntegral<std::int16_t>();
    }
  }
  return players;
}

// An outside tool's change to the kept games: a row of any values added, a value changed, rows removed.
void EditGames(Database& database, FuzzedDataProvider& input) {
  static const char* const Inserts[] = {
      "INSERT INTO games (id, finished, mode) VALUES (?1, ?2, ?3)",
      ("INSERT INTO game_players (game, seat, name, kind, strength, total, points_lost, luck)"
       " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)"),
      ("INSERT INTO game_entries VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15,"
       " ?16)")};
  static const int InsertValues[] = {3, 8, 16};
  static const char* const Updates[] = {"UPDATE games SET finished = ?1 WHERE rowid = ?2",
                                        "UPDATE games SET mode = ?1 WHERE rowid = ?2",
                                        "UPDATE games SET id = ?1 WHERE rowid = ?2",
                                        "UPDATE game_players SET game = ?1 WHERE rowid = ?2",
                                        "UPDATE game_players SET seat = ?1 WHERE rowid = ?2",
                                        "UPDATE game_players SET name = ?1 WHERE rowid = ?2",
                                        "UPDATE game_players SET kind = ?1 WHERE rowid = ?2",
                                        "UPDATE game_players SET strength = ?1 WHERE rowid = ?2",
                                        "UPDATE game_players SET total = ?1 WHERE rowid = ?2",
                                        "UPDATE game_players SET points_lost = ?1 WHERE rowid = ?2",
                                        "UPDATE game_players SET luck = ?1 WHERE rowid = ?2",
                                        "UPDATE game_entries SET ones = ?1 WHERE game = ?2",
                                        "UPDATE game_entries SET chance = ?1 WHERE game = ?2",
                                        "UPDATE game_entries SET five_of_a_kind = ?1 WHERE game = ?2",
                                        "UPDATE game_entries SET sheet_column = ?1 WHERE game = ?2",
                                        "UPDATE game_entries SET seat = ?1 WHERE game = ?2"};
  static const char* const Deletes[] = {"DELETE FROM games WHERE id = ?1", "DELETE FROM game_players WHERE game = ?1",
                                        "DELETE FROM game_entries WHERE game = ?1 AND sheet_column = ?2"};
  switch (input.ConsumeIntegralInRange(0, 2)) {
    case 0: {
      const auto table = input.ConsumeIntegralInRange<std::size_t>(0, 2);
      database.RunWithValues(Inserts[table], InsertValues[table], input);
      break;
    }
    case 1:
      database.RunWithValues(Updates[input.ConsumeIntegralInRange<std::size_t>(0, std::size(Updates) - 1)], 2, input);
      break;
    default:
      database.RunWithValues(Deletes[input.ConsumeIntegralInRange<std::size_t>(0, std::size(Deletes) - 1)], 2, input);
  }
}

bool IsWholeGame(const kubaro::KeptGame& game) {
  if (game.Players.empty() || kubaro::ParseIsoUtc(kubaro::IsoUtc(game.Finished)) != game.Finished) return false;
  int lastSeat = 0;
  for (const auto& player : game.Players) {
    if (player.Seat <= lastSeat || player.Seat > kubaro::MaxPlayers) return false;
    lastSeat = player.Seat;
    for (const auto& column : player.Scores) {
      for (const int score : column) {
        if (score < 0) return false;
      }
    }
  }
  return true;
}

std::size_t RowsOf(const std::vector<kubaro::KeptGame>& games) {
  std::size_t rows = 0;
  for (const auto& game : games) rows += game.Players.size();
  return rows;
}

std::size_t CountLines(const std::string& text) {
  std::size_t lines = 0;
  for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) ++lines;
  return lines;
}

// What the kept games read as; traps on anything but whole games and a reading that changes the file.
kubaro::HistoryRead ReadGames(const std::filesystem::path& file, Database& database) {
  const auto before = database.AllGameRows();
  const auto read = kubaro::GameHistory(file).ReadAll();
  if (read.Failure || read.Unreadable < 0 || database.AllGameRows() != before) __builtin_trap();
  for (const auto& game : read.Games) {
    if (!IsWholeGame(game)) __builtin_trap();
  }
  if (CountLines(kubaro::GamesCsv(read.Games)) != RowsOf(read.Games) + 1) __builtin_trap();
  return read;
}

void CheckPlayer(const std::filesystem::path& file, const kubaro::PlayerId& player, const kubaro::HistoryRead& all) {
  const auto read = kubaro::GameHistory(file).ReadPlayer(player);
  if (read.Failure || read.Games.size() > all.Games.size() || read.Unreadable > all.Unreadable) __builtin_trap();
  for (const auto mode : {GameMode::Regular, GameMode::Triple}) {
    const auto figures = kubaro::ComputeStatistics(read.Games, player, mode);
    // A name may sit in two seats of one game ("Ann" and "ANN"): each seat is a game of theirs.
    if (figures.GamesPlayed > static_cast<int>(RowsOf(read.Games)) || figures.Best < figures.Worst) __builtin_trap();
  }
  // The second reading comes from the player's copy of their games, which the first made: it
  // must read as the games themselves.
  const auto again = kubaro::GameHistory(file).ReadPlayer(player);
  if (again.Unreadable != read.Unreadable || again.Games.size() != read.Games.size()) __builtin_trap();
  for (std::size_t at = 0; at < read.Games.size(); ++at) {
    const auto& first = read.Games[at];
    const auto& second = again.Games[at];
    if (first.Id != second.Id || first.Finished != second.Finished || first.Mode != second.Mode ||
        first.Players.size() != second.Players.size()) {
      __builtin_trap();
    }
    for (std::size_t seat = 0; seat < first.Players.size(); ++seat) {
      if (first.Players[seat].Total != second.Players[seat].Total ||
          first.Players[seat].Scores != second.Players[seat].Scores) {
        __builtin_trap();
      }
    }
  }
}

// The table as a finished game reads it: a place that cannot be read is empty, and told.
TopTenTable ReadTable(const std::filesystem::path& file, GameMode mode,
                      std::vector<kubaro::TopTenFault>* faults = nullptr) {
  SettingsStore settings(file);
  if (!settings.Open(kubaro::TableKey(mode))) __builtin_trap();
  return kubaro::ReadTopTen(settings, faults);
}

void RemoveStore(const std::filesystem::path& file) {
  std::error_code error;
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix, error);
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
  for (int games = input.ConsumeIntegralInRange(0, 3); games > 0; --games) {
    const auto mode = input.ConsumeBool() ? GameMode::Triple : GameMode::Regular;
    if (kubaro::RecordFinishedGame(file, {mode, Players(input), kubaro::NowUtc()}).Failure) __builtin_trap();
  }
  Database database(file);
  database.Execute("BEGIN");
  for (int edits = input.ConsumeIntegralInRange(0, 40); edits > 0; --edits) {
    const auto key = PickKey(input);
    const auto name = PickName(input);
    database.Put(key, name, input);
  }
  for (int edits = input.ConsumeIntegralInRange(0, 12); edits > 0; --edits) EditGames(database, input);
  database.Execute("COMMIT");
  const auto mode = input.ConsumeBool() ? GameMode::Triple : GameMode::Regular;
  const auto players = Players(input);
  const kubaro::PlayerId someone{PickPlayerName(input), PickKind(input)};

  const auto kept = ReadGames(file, database);
  CheckPlayer(file, someone, kept);
  std::vector<kubaro::TopTenFault> faults;
  const auto before = ReadTable(file, mode, &faults);
  const auto valuesBefore = database.AllValues();
  // The store takes writes here, whatever another tool left in its tables: the game is kept, and a
  // top-ten place that cannot be read costs that place alone and is told.
  const auto outcome = kubaro::RecordFinishedGame(file, {mode, players, kubaro::NowUtc()});
  if (outcome.Failure) __builtin_trap();
  // A game of computers alone never reads the table.
  const bool entersTable = std::any_of(players.begin(), players.end(), [](const kubaro::PlayerResult& player) {
    return !kubaro::IsComputer(player.Kind);
  });
  if (!entersTable && (database.AllValues() != valuesBefore || !outcome.LeftOut.empty())) __builtin_trap();
  if (entersTable && (ReadTable(file, mode) != kubaro::MergeResults(before, players) || outcome.LeftOut != faults)) {
    __builtin_trap();
  }
  // The new game reads back, unless its totals are not what its sheets add up to.
  const auto after = ReadGames(file, database);
  const std::size_t added = players.empty() ? 0 : 1;
  if (after.Games.size() + static_cast<std::size_t>(after.Unreadable) !=
      kept.Games.size() + static_cast<std::size_t>(kept.Unreadable) + added) {
    __builtin_trap();
  }

  if (kubaro::GameHistory(file).Forget(someone)) __builtin_trap();
  const auto forgotten = kubaro::GameHistory(file).ReadPlayer(someone);
  if (forgotten.Failure || !forgotten.Games.empty()) __builtin_trap();
  return 0;
}
