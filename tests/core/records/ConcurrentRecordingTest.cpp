// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "core/records/GameHistory.h"
#include "core/records/TempFolder.h"
#include "core/records/TopTenTable.h"

extern char** environ;

namespace kubaro {
namespace {

using testing_support::TempFolder;
using testing_support::WriteBytes;

constexpr int Copies = 5;
// Each copy's first two games fill the table; the later, lower ones keep every copy reading and
// writing the table while the others do, so a lost entry shows.
constexpr int GamesPerCopy = 12;

pid_t Spawn(std::vector<std::string> arguments) {
  std::vector<char*> argv;
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  EXPECT_EQ(posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ), 0);
  return pid;
}

int ExitCode(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Several copies of the game finish their games at the same moment on a machine whose store
// does not exist yet; every game must reach the table and be kept.
TEST(ConcurrentRecording, NoCopyLosesAnotherCopysEntry) {
  TempFolder folder;
  const auto store = folder / "Kubaro" / "settings.sqlite";
  const auto start = folder / "start";
  TopTenTable expected;
  std::vector<pid_t> copies;
  for (int copy = 0; copy < Copies; ++copy) {
    std::vector<std::string> arguments = {KUBARO_RECORDING_HELPER, store.string(), start.string()};
    for (int game = 0; game < GamesPerCopy; ++game) {
      const int place = game * Copies + copy;
      const auto score = static_cast<std::int16_t>(1000 - place * 10);
      const std::string name = "Copy" + std::to_string(copy) + "Game" + std::to_string(game);
      if (place < store::TablePlaces) expected[static_cast<std::size_t>(place)] = {score, name};
      arguments.insert(arguments.end(), {name, std::to_string(score)});
    }
    copies.push_back(Spawn(arguments));
  }

  WriteBytes(start, {});
  for (const auto pid : copies) EXPECT_EQ(ExitCode(pid), 0);

  SettingsStore settings(store);
  ASSERT_TRUE(settings.Open(store::RegularTableKey));
  EXPECT_EQ(ReadTopTen(settings), expected);
  const auto kept = GameHistory(store).ReadAll();
  EXPECT_EQ(kept.Games.size(), static_cast<std::size_t>(Copies * GamesPerCopy)) << "every game is kept too";
  EXPECT_EQ(kept.Unreadable, 0);
}

}  // namespace
}  // namespace kubaro
