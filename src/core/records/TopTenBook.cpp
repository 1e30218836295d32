// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/records/TopTenBook.h"

#include <exception>
#include <functional>
#include <utility>

#include "core/records/HighScorePassword.h"
#include "core/records/StoreNames.h"

namespace kubaro {
namespace {

// Reads the stored password and both top-ten tables, and runs the reset and the password change
// behind a password check. Each reading opens its own local SettingsStore. The password lies under
// the Regular table's key, so ReadTables takes it through the same opening as that table, before
// it. Both guarded actions go through CheckPassword, which runs the given action only on a match
// and folds failures into a PasswordWork.
PasswordWork CheckPassword(const std::string& typed, const std::string& stored,
                           const std::function<SaveFailure()>& then) {
  PasswordWork work;
  try {
    const PasswordCheck check = CheckHighScorePassword(typed, stored);
    // Verified stays false here as it does for a wrong password; only the filled Error tells the
    // two apart.
    if (check == PasswordCheck::CannotCheck) {
      work.Error = PasswordCannotBeChecked;
      return work;
    }
    work.Verified = check == PasswordCheck::Match;
    if (!work.Verified) return work;
    // Verified is already true at this point and stays so when the action fails or throws, so a
    // caller must look at Error too before taking the work as done.
    if (const SaveFailure failure = then()) work.Error = *failure;
  } catch (const std::exception& error) {
    work.Error = error.what();
  }
  return work;
}

// From the Regular table's key, which the store has open when opened says so.
void ReadPasswordFrom(SettingsStore& settings, bool opened, PasswordCopy& copy) {
  if (!opened) {
    copy.Unreadable = settings.LastError();
    return;
  }
  try {
    copy.Value = settings.ReadText(store::Password);
    // Cleared only once ReadText has returned, so an earlier failure stays noted until a reading
    // succeeds.
    copy.Unreadable.clear();
  } catch (const StoreError& error) {
    copy.Unreadable = error.what();
    // The reason is noted before the rethrow, so the copy refuses later checks even when a caller
    // catches the error. In ReadTables this leaves both tables as they were.
    throw;
  }
}

}  // namespace

void PasswordCopy::ThrowIfUnreadable() const {
  if (!Unreadable.empty()) throw StoreError(Unreadable);
}

TopTenBook::TopTenBook(std::filesystem::path storeFile, std::chrono::milliseconds busyTimeout)
    : storeFile_(std::move(storeFile)), busyTimeout_(busyTimeout) {}

void TopTenBook::ReadPassword(PasswordCopy& copy) const {
  SettingsStore settings(storeFile_, busyTimeout_);
  const bool opened = settings.Open(store::RegularTableKey, StoreAccess::Read);
  ReadPasswordFrom(settings, opened, copy);
}

std::vector<std::string> TopTenBook::ReadTables(PasswordCopy& password, TopTenTable& regular,
                                                TopTenTable& triple) const {
  SettingsStore regularKey(storeFile_, busyTimeout_);
  const bool opened = regularKey.Open(store::RegularTableKey, StoreAccess::Read);
  ReadPasswordFrom(regularKey, opened, password);
  std::vector<TopTenFault> regularFaults;
  std::vector<TopTenFault> tripleFaults;
  if (opened) regular = ReadTopTen(regularKey, &regularFaults);
  SettingsStore tripleKey(storeFile_, busyTimeout_);
  if (tripleKey.Open(store::TripleTableKey, StoreAccess::Read)) triple = ReadTopTen(tripleKey, &tripleFaults);
  std::vector<std::string> faults;
  for (const TopTenFault& fault : regularFaults) faults.push_back(PlaceFaultText(GameMode::Regular, fault));
  for (const TopTenFault& fault : tripleFaults) faults.push_back(PlaceFaultText(GameMode::Triple, fault));
  return faults;
}

SaveFailure TopTenBook::Reset() const { return ResetHighScoreTables(storeFile_); }

PasswordWork TopTenBook::ResetWithPassword(const std::string& typed, const std::string& stored) const {
  return CheckPassword(typed, stored, [this] { return Reset(); });
}

PasswordWork TopTenBook::ChangePassword(const std::string& typed, const std::string& stored,
                                        const std::string& fresh) const {
  return CheckPassword(typed, stored, [&] { return StoreHighScorePassword(storeFile_, fresh); });
}

}  // namespace kubaro
