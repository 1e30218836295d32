// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

// One prepared SQLite statement with bound parameters; every failure becomes a StoreError
// carrying SQLite's own message.
namespace kubaro {

class SqliteStatement {
 public:
  SqliteStatement(sqlite3* db, std::string_view sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  // Binds text to the 1-based parameter index; the text is copied.
  SqliteStatement& Bind(int index, std::string_view text);
  SqliteStatement& BindInteger(int index, std::int64_t value);
  // Binds the bytes as a blob; they are copied.
  SqliteStatement& BindBlob(int index, std::string_view bytes);
  // Runs to the next row: true when a row is there, false when the statement is done.
  bool Step();
  // Runs a statement that returns no rows.
  void Run();
  // Makes the statement ready to run again with new bindings.
  void Reset();

  bool ColumnIsText(int column) const;
  std::string ColumnText(int column) const;
  int ColumnInt(int column) const;
  std::int64_t ColumnInt64(int column) const;
  // The column's bytes, valid until the next Step or Reset.
  std::string_view ColumnBlob(int column) const;

 private:
  [[noreturn]] void Fail() const;

  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
};

// Runs SQL without parameters (transaction control and pragmas).
void ExecuteSql(sqlite3* db, const char* sql);

// SQLite's message for the connection's last error.
std::string ErrorText(sqlite3* db);

// Whether the store holds a table of that name (an older layout may not). Throws StoreError.
bool HasTable(sqlite3* db, std::string_view table);

}  // namespace kubaro
