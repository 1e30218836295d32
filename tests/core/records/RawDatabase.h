// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace kubaro::testing_support {

// Direct access to a store file, as an outside tool such as the sqlite3 shell would have it.
class RawDatabase {
 public:
  explicit RawDatabase(const std::filesystem::path& file) {
    if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db_));
  }
  ~RawDatabase() { sqlite3_close(db_); }
  RawDatabase(const RawDatabase&) = delete;
  RawDatabase& operator=(const RawDatabase&) = delete;

  void Execute(const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
      const std::string message = error != nullptr ? error : "failed";
      sqlite3_free(error);
      throw std::runtime_error(message + " in: " + sql);
    }
  }

  // The first column of every row, as text.
  std::vector<std::string> Column(const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
      throw std::runtime_error(sqlite3_errmsg(db_));
    }
    std::vector<std::string> rows;
    while (sqlite3_step(statement) == SQLITE_ROW) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
      rows.emplace_back(text != nullptr ? text : "");
    }
    sqlite3_finalize(statement);
    return rows;
  }

  std::string Single(const std::string& sql) {
    const auto rows = Column(sql);
    return rows.empty() ? std::string() : rows.front();
  }

  // Every row of the kept games, each value quoted with its storage class, to see that nothing changed.
  std::vector<std::string> KeptGameRows() {
    std::vector<std::string> rows =
        Column("SELECT quote(id) || '|' || quote(finished) || '|' || quote(mode) FROM games ORDER BY id");
    for (const auto& row :
         Column("SELECT quote(game) || '|' || quote(seat) || '|' || quote(name) || '|' || quote(kind) || "
                "'|' || quote(strength) || '|' || quote(total) || '|' || quote(points_lost) || '|' || "
                "quote(luck) FROM game_players ORDER BY game, seat")) {
      rows.push_back(row);
    }
    for (const auto& row :
         Column("SELECT quote(game) || '|' || quote(seat) || '|' || quote(sheet_column) || '|' || "
                "quote(ones) || '|' || quote(chance) || '|' || quote(five_of_a_kind) FROM game_entries "
                "ORDER BY game, seat, sheet_column")) {
      rows.push_back(row);
    }
    return rows;
  }

  // Every value as "key|name|storage class|quoted data", to see that nothing changed.
  std::vector<std::string> AllValues() {
    return Column(
        "SELECT key || '|' || name || '|' || typeof(data) || '|' || quote(data) FROM vals "
        "ORDER BY key, name");
  }

 private:
  sqlite3* db_ = nullptr;
};

}  // namespace kubaro::testing_support
