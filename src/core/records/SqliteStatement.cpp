// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/records/SqliteStatement.h"

#include <sqlite3.h>

#include <cerrno>

#include "core/records/SettingsStore.h"

namespace kubaro {

namespace {

// Wraps SQLite's C calls so that a failed prepare, bind, step or execute surfaces as a StoreError.
// A statement is prepared on construction, takes its parameters, is stepped while its columns are
// read, and is finalized on destruction; Reset lets it go round again. The connection is borrowed
// and must outlive the statement. Failures meet in ThrowFrom, which copies the message out of the
// connection before a later call can replace it.
[[noreturn]] void ThrowFrom(sqlite3* db) { throw StoreError(ErrorText(db)); }

}  // namespace

// A disk that fills while SQLite sizes the index beside the file reports "disk I/O error"; it is
// told as the full disk it is.
std::string ErrorText(sqlite3* db) {
  // The low byte is the primary code, so an extended code such as 4874 (10 + 19 * 256) still
  // matches SQLITE_IOERR, which is 10.
  if (db != nullptr && (sqlite3_errcode(db) & 0xFF) == SQLITE_IOERR && sqlite3_system_errno(db) == ENOSPC) {
    return sqlite3_errstr(SQLITE_FULL);
  }
  return sqlite3_errmsg(db);
}

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) : db_(db) {
  if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr) != SQLITE_OK) {
    Fail();
  }
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

SqliteStatement& SqliteStatement::Bind(int index, std::string_view text) {
  // A null pointer would bind NULL, which is not text.
  const char* data = text.data() != nullptr ? text.data() : "";
  if (sqlite3_bind_text64(statement_, index, data, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) != SQLITE_OK) {
    Fail();
  }
  return *this;
}

SqliteStatement& SqliteStatement::BindInteger(int index, std::int64_t value) {
  if (sqlite3_bind_int64(statement_, index, value) != SQLITE_OK) Fail();
  return *this;
}

SqliteStatement& SqliteStatement::BindBlob(int index, std::string_view bytes) {
  if (sqlite3_bind_blob64(statement_, index, bytes.data() != nullptr ? bytes.data() : "", bytes.size(),
                          SQLITE_TRANSIENT) != SQLITE_OK) {
    Fail();
  }
  return *this;
}

bool SqliteStatement::Step() {
  const int result = sqlite3_step(statement_);
  if (result == SQLITE_ROW) return true;
  if (result == SQLITE_DONE) return false;
  // Anything else throws, a busy database included, so false means that the statement ran to its
  // end.
  Fail();
}

void SqliteStatement::Run() {
  while (Step()) {
  }
}

void SqliteStatement::Reset() {
  // The result is ignored because it repeats the error of the last step, which Step has already
  // thrown. Resetting keeps the old bindings, so they are cleared separately; a parameter not
  // bound again is then NULL.
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
}

bool SqliteStatement::ColumnIsText(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_TEXT; }

std::string SqliteStatement::ColumnText(int column) const {
  // The text is fetched before its length: the fetch may convert the value, and the length must
  // count the converted bytes.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  const int length = sqlite3_column_bytes(statement_, column);
  return text == nullptr ? std::string() : std::string(text, static_cast<std::size_t>(length));
}

int SqliteStatement::ColumnInt(int column) const { return sqlite3_column_int(statement_, column); }

std::int64_t SqliteStatement::ColumnInt64(int column) const { return sqlite3_column_int64(statement_, column); }

std::string_view SqliteStatement::ColumnBlob(int column) const {
  // SQLite gives a null pointer for NULL and for a zero-length blob, so both come back as an empty
  // view.
  const void* bytes = sqlite3_column_blob(statement_, column);
  const int length = sqlite3_column_bytes(statement_, column);
  return bytes == nullptr ? std::string_view()
                          : std::string_view(static_cast<const char*>(bytes), static_cast<std::size_t>(length));
}

void SqliteStatement::Fail() const { ThrowFrom(db_); }

bool HasTable(sqlite3* db, std::string_view table) {
  SqliteStatement find(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1");
  return find.Bind(1, table).Step();
}

void ExecuteSql(sqlite3* db, const char* sql) {
  if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) ThrowFrom(db);
}

}  // namespace kubaro
