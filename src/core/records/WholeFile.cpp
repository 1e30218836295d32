// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/records/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace kubaro {
namespace {

// Fills a temporary file and renames it over the target. Each step runs only while error is 0, so
// the first failure is the one reported, and the temporary is then unlinked.
std::string Reason(int error) { return std::strerror(error); }

// The mask can only be read by setting it, hence the second call that puts it back. A mask of 022
// gives 0644.
mode_t UmaskedMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Every byte, however the system splits the writes; the error of the first that fails.
int WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    // A write may take fewer bytes than asked; the loop goes on with the rest.
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

}  // namespace

SaveFailure WriteWholeFile(const std::filesystem::path& target, std::string_view text) {
  std::string temporary = target.string() + ".XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return Reason(errno);
  // mkstemp creates the file as 0600, which the rename would otherwise carry over.
  int error = ::fchmod(fd, UmaskedMode()) != 0 ? errno : 0;
  if (error == 0) error = WriteAll(fd, text);
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
  if (error == 0) return std::nullopt;
  ::unlink(temporary.c_str());
  return Reason(error);
}

}  // namespace kubaro
