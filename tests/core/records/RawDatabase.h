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
    if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK)
      throw std::runtime_error(sqlite3_errmsg(db_));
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
