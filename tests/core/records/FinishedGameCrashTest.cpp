// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <string>
#include <variant>
#include <vector>

#include "core/game/SavedGame.h"
#include "core/records/RawDatabase.h"
#include "core/records/TempFolder.h"

extern char** environ;

// A game's end is one unit of work: a copy of the game killed at any step of its last scoring leaves
// either the game in progress, to go on with at the next start, or the finished game with its top-ten
// entries, never neither and never both.
namespace kubaro {
namespace {

using testing_support::RawDatabase;
using testing_support::TempFolder;

// The copy's end: killed, or it finished its last scoring.
enum class Ending { Killed, Finished, Other };

Ending PlayToTheEnd(const std::filesystem::path& store, const char* mode, int killAt) {
  std::vector<std::string> arguments = {KUBARO_INTERRUPTED_GAME, store.string(), mode, "last", std::to_string(killAt)};
  std::vector<char*> argv;
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&quiet);
  if (spawned != 0) return Ending::Other;
  int status = 0;
  waitpid(pid, &status, 0);
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return Ending::Killed;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? Ending::Finished : Ending::Other;
}

// What the store holds after the copy ended: the finished game, the game in progress, or both or neither.
struct Left {
  int kept = 0;        // finished games
  int inProgress = 0;  // unfinished games
  int topTen = 0;      // filled top-ten places
  bool readable = false;
};

Left WhatIsLeft(const std::filesystem::path& store) {
  RawDatabase raw(store);
  Left left;
  left.kept = std::stoi(raw.Single("SELECT count(*) FROM games"));
  left.inProgress = std::stoi(raw.Single("SELECT count(*) FROM unfinished_games"));
  left.topTen = std::stoi(raw.Single("SELECT count(*) FROM vals WHERE name LIKE 'ScoreName%' AND data <> ''"));
  const auto games = raw.Column("SELECT game FROM unfinished_games");
  left.readable = games.size() == 1 && std::holds_alternative<SavedGame>(ReadSavedGame(games.front()));
  return left;
}

TEST(FinishedGameCrash, AKillAtAnyStepOfTheLastScoringLeavesTheGameOnceAndWhole) {
  constexpr int MostSteps = 200;
  for (const auto& [mode, people] : {std::pair{"regular", 2}, std::pair{"triple", 1}}) {
    SCOPED_TRACE(mode);
    int killedBefore = 0;
    int killedAfter = 0;
    bool finished = false;
    for (int step = 1; step <= MostSteps && !finished; ++step) {
      SCOPED_TRACE("killed at change " + std::to_string(step));
      TempFolder folder;
      const auto store = folder / "settings.sqlite";
      const Ending ending = PlayToTheEnd(store, mode, step);
      ASSERT_NE(ending, Ending::Other);
      finished = ending == Ending::Finished;
      const Left left = WhatIsLeft(store);
      if (left.kept == 1) {
        EXPECT_EQ(left.inProgress, 0) << "the finished game is also still offered";
        EXPECT_EQ(left.topTen, people) << "kept without its top-ten entries";
        killedAfter += finished ? 0 : 1;
      } else {
        ASSERT_EQ(left.kept, 0);
        EXPECT_FALSE(finished) << "the copy finished, and the game is not kept";
        EXPECT_EQ(left.inProgress, 1) << "the game is lost: neither kept nor left to go on with";
        EXPECT_TRUE(left.readable);
        EXPECT_EQ(left.topTen, 0) << "entered into the top ten, but not kept";
        ++killedBefore;
      }
    }
    EXPECT_TRUE(finished) << "the last scoring made more than " << MostSteps << " changes";
    // Both sides of the commit were reached: the unit was cut before it and after it.
    EXPECT_GT(killedBefore, 0);
    EXPECT_GT(killedAfter, 0);
  }
}

}  // namespace
}  // namespace kubaro
