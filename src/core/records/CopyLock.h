// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// A running copy of the game, told apart from the others by a lock it holds on a file of its own in
// a folder beside the store ("settings.sqlite-copies/<token>"). The kernel drops the lock the moment
// the process ends, however it ends (a killed copy counts as gone even while it lingers as a zombie),
// and a lock holds across process namespaces, where process ids do not.
//
//   CopyLock self(storeFile);
//   SavedGameStore saved(storeFile, self.Token());
//   if (self.OthersRunning() > 0) ... tell the player
namespace kubaro {

class CopyLock {
 public:
  // Takes a fresh token and locks its file. Where the folder cannot be made (a read-only disk),
  // the copy runs without a lock: the others then take it for gone.
  explicit CopyLock(const std::filesystem::path& storeFile);
  ~CopyLock();
  CopyLock(const CopyLock&) = delete;
  CopyLock& operator=(const CopyLock&) = delete;

  // 32 hexadecimal digits, never the same twice.
  const std::string& Token() const { return token_; }
  // Whether this copy holds its lock.
  bool Held() const { return fd_ >= 0; }
  // How many other copies hold a lock on this store now; the files of copies that are gone are removed.
  int OthersRunning() const;

  // Whether the copy of that token holds its lock now. Any text that is not a token is no copy.
  static bool Running(const std::filesystem::path& storeFile, std::string_view token);

 private:
  std::filesystem::path folder_;
  std::string token_;
  int fd_ = -1;
};

std::filesystem::path CopiesFolder(const std::filesystem::path& storeFile);

}  // namespace kubaro
