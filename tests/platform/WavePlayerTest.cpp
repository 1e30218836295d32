// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/WavePlayer.h"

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

}  // namespace
