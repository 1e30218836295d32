// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/records/CopyLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <random>
#include <system_error>

namespace kubaro {
namespace {

constexpr std::size_t TokenLength = 32;
constexpr std::string_view Pending = ".pending";
constexpr int Attempts = 3;

std::string NewToken() {
  static constexpr char Hex[] = "0123456789abcdef";
  std::random_device entropy;
  std::string token;
  while (token.size() < TokenLength) {
    const unsigned bits = entropy();
    for (int shift = 0; shift < 32 && token.size() < TokenLength; shift += 4) token += Hex[(bits >> shift) & 0xF];
  }
  return token;
}

bool IsToken(std::string_view text) {
  return text.size() == TokenLength &&
         std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Whether another open file holds the lock of the file at `path`: false for a file that is not there.
// A file whose lock could be taken belongs to a copy that is gone, and is removed when `tidy`.
bool LockedByOthers(const std::filesystem::path& path, bool tidy) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return false;
  const bool locked = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  if (!locked && tidy) ::unlink(path.c_str());
  ::close(fd);
  return locked;
}

// The lock is taken under a name no other copy looks at, then the file is renamed to its token: a
// copy that tidies the folder never finds a token's file that is not locked yet.
int LockedFile(const std::filesystem::path& folder, const std::string& token) {
  const std::filesystem::path pending = folder / (token + std::string(Pending));
  const int fd = ::open(pending.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return -1;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::rename(pending.c_str(), (folder / token).c_str()) != 0) {
    ::unlink(pending.c_str());
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

std::filesystem::path CopiesFolder(const std::filesystem::path& storeFile) { return storeFile.string() + "-copies"; }

CopyLock::CopyLock(const std::filesystem::path& storeFile) : folder_(CopiesFolder(storeFile)) {
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  ::chmod(folder_.c_str(), 0700);
  for (int attempt = 0; attempt < Attempts && fd_ < 0; ++attempt) {
    token_ = NewToken();
    fd_ = LockedFile(folder_, token_);
  }
}

CopyLock::~CopyLock() {
  if (fd_ < 0) return;
  ::unlink((folder_ / token_).c_str());
  ::close(fd_);
}

int CopyLock::OthersRunning() const {
  int running = 0;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
    const std::string name = entry.path().filename().string();
    if (name == token_ || !IsToken(name)) continue;
    if (LockedByOthers(entry.path(), true)) ++running;
  }
  return running;
}

bool CopyLock::Running(const std::filesystem::path& storeFile, std::string_view token) {
  return IsToken(token) && LockedByOthers(CopiesFolder(storeFile) / std::string(token), false);
}

}  // namespace kubaro
