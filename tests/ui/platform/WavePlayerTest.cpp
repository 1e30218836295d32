// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

#include <string>

#include "ui/platform/WavePlayer.h"

namespace {

// True once some thread of this process holds the named pipe open for reading: opening its
// write end without blocking only succeeds while a reader is there.
bool SomeoneReads(const std::string& pipe) {
  const int end = open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
  if (end < 0) return false;
  close(end);  // the reader sees the end of the file and gives up
  return true;
}

// A sound path chosen in the Options can name anything. The sound loader reads on one shared
// thread; a named pipe would hold that thread for good, silencing later sounds and keeping the
// program from ending, so it must never be handed over.
TEST(WavePlayer, NeverOpensANamedPipe) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const std::string pipe = folder.filePath(QStringLiteral("roll.wav")).toStdString();
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);

  WavePlayer player;
  player.Play(pipe);

  EXPECT_FALSE(QTest::qWaitFor([&] { return SomeoneReads(pipe); }, 2000));
}

// Notes every opening of one file by any thread of this process.
class OpenWatch {
 public:
  explicit OpenWatch(const std::string& file) : fd_(inotify_init1(IN_NONBLOCK)) {
    if (fd_ >= 0) inotify_add_watch(fd_, file.c_str(), IN_OPEN);
  }
  ~OpenWatch() {
    if (fd_ >= 0) close(fd_);
  }
  OpenWatch(const OpenWatch&) = delete;
  OpenWatch& operator=(const OpenWatch&) = delete;

  bool Watching() const { return fd_ >= 0; }
  bool Opened() {
    alignas(inotify_event) char events[4096];
    return read(fd_, events, sizeof events) > 0;
  }

 private:
  int fd_;
};

// The sound loader reads a whole file into memory: a 1 GiB file chosen as a sound took the
// program to over 1 GB. No sample of the game is near 16 MiB, so a larger file is a bad sound
// file and is never handed over; one of 16 MiB still is.
TEST(WavePlayer, NeverHandsOverAFileLargerThan16MiB) {
  constexpr off_t SixteenMiB = 16 * 1024 * 1024;
  for (const off_t size : {SixteenMiB, SixteenMiB + 1}) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string sound = folder.filePath(QStringLiteral("roll.wav")).toStdString();
    const int file = open(sound.c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(file, 0);
    ASSERT_EQ(ftruncate(file, size), 0);  // sparse: no disk space taken
    close(file);
    OpenWatch watch(sound);
    ASSERT_TRUE(watch.Watching());

    WavePlayer player;
    player.Play(sound);

    if (size == SixteenMiB) {
      EXPECT_TRUE(QTest::qWaitFor([&] { return watch.Opened(); })) << "a file of 16 MiB is still played";
    } else {
      EXPECT_FALSE(QTest::qWaitFor([&] { return watch.Opened(); }, 2000)) << "a larger one is read by nobody";
    }
  }
}

}  // namespace
