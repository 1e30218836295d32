// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "core/records/SettingsStore.h"
#include "core/records/TopTenTable.h"

namespace kubaro {

// Followed by the places, as TopTenBook::ReadTables tells them, joined by "; ".
inline constexpr std::string_view TopTenPlacesShownEmpty = "A top-ten place that could not be read is shown empty: ";

// A window's copy of the stored password value. A value that could not be read is never taken for
// no password: Unreadable then holds the store's message, and every check of the copy refuses.
struct PasswordCopy {
  std::string Value;
  std::string Unreadable;

  // Throws StoreError with the store's message when the last reading failed.
  void ThrowIfUnreadable() const;
};

// What a password check, with the Reset or change it allows, came to.
struct PasswordWork {
  bool Verified = false;  // the typed password was the stored one
  std::string Error;      // the store's message when it failed
};

// Both top-ten tables and the password that guards their reset, as the Top Ten windows use them:
//   TopTenBook book(storeFile);
//   book.ReadTables(password, regular, triple);                  // at each activation
//   PasswordWork done = book.ResetWithPassword(typed, password.Value);   // on a worker thread
class TopTenBook {
 public:
  explicit TopTenBook(std::filesystem::path storeFile,
                      std::chrono::milliseconds busyTimeout = SettingsStore::DefaultBusyTimeout);

  // Reads the stored password into copy without the write lock. A store that cannot be read
  // leaves the value as it was and notes why; a value of another type is noted and its
  // StoreError thrown.
  void ReadPassword(PasswordCopy& copy) const;
  // The password, the Regular table, then the Triple table. A table whose key cannot be read keeps
  // what it held; a place that cannot be read reads as empty and is told in the answer
  // ("Regular place 2 ('12x' is not a valid integer value)").
  std::vector<std::string> ReadTables(PasswordCopy& password, TopTenTable& regular, TopTenTable& triple) const;

  // Empties both tables; the reason when a key could not be written.
  SaveFailure Reset() const;
  // Both check typed against stored first, taking most of a second, and only on a match reset or
  // store the fresh password. Never throw: a failure, or a stored value this version cannot
  // check, comes back as its message. Safe on another thread.
  PasswordWork ResetWithPassword(const std::string& typed, const std::string& stored) const;
  PasswordWork ChangePassword(const std::string& typed, const std::string& stored, const std::string& fresh) const;

 private:
  std::filesystem::path storeFile_;
  std::chrono::milliseconds busyTimeout_;
};

}  // namespace kubaro
