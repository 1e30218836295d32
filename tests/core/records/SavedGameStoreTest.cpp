// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/records/SavedGameStore.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/records/RawDatabase.h"
#include "core/records/StoreNames.h"
#include "core/records/TempFolder.h"

namespace kubaro {
namespace {

using testing_support::RawDatabase;
using testing_support::TempFolder;

// A one-player Regular game after Ones scored 3.
SavedGame OneScoring() {
  SavedGame game;
  game.Players = {{"Ann", PlayerKind::Person}};
  for (auto& open : game.CategoryOpen) open.fill(true);
  game.CategoryOpen[1][Ones] = false;
  game.Sheet[1][1][SheetRowOf(Ones)] = 3;
  game.ColumnTotal[1][1] = 3;
  game.Faces = {1, 1, 1, 2, 3};
  game.Undo = {1, static_cast<std::int16_t>(GridRowOf(Ones)), 1, 1, true};
  game.UndoEnabled = true;
  return game;
}

class SavedGameStoreTest : public testing::Test {
 protected:
  SavedGameStoreTest() { EXPECT_EQ(SavedGameFault(OneScoring()), std::nullopt); }

  SavedGameStore Copy(const std::string& process, std::set<std::string>* running = nullptr) const {
    return SavedGameStore(file, {process, "1"}, [running](const Claimant& holder) {
      return running != nullptr && running->contains(holder.Process);
    });
  }

  TempFolder folder;
  std::filesystem::path file = folder / "settings.sqlite";
  SavedGameStore saved{file};
};

TEST_F(SavedGameStoreTest, SavesLoadsAndRemovesTheGameInProgress) {
  EXPECT_TRUE(saved.Load().Nothing());
  ASSERT_TRUE(saved.Save(OneScoring()));
  SavedGame later = OneScoring();
  later.Faces = {6, 6, 6, 6, 6};
  ASSERT_TRUE(saved.Save(later));
  const FoundGame found = saved.Load();
  ASSERT_TRUE(found.Game.has_value()) << found.Fault;
  EXPECT_EQ(*found.Game, later);
  saved.Remove();
  EXPECT_TRUE(saved.Load().Nothing());
}

// Edited by another tool, or stored with another type: told, put aside unread, gone at the next finished game.
TEST_F(SavedGameStoreTest, AGameThatCannotBeReadIsKeptAsideUntilTheNextFinishedGame) {
  const std::vector<std::pair<std::string, std::string>> edits = {
      {"UPDATE saved_games SET game = replace(game, 'totals 1 3', 'totals 1 4')", "do not add up"},
      {"UPDATE saved_games SET game = replace(game, 'saved game 1', 'saved game 9')", "newer version"},
      {"UPDATE saved_games SET game = x'00ff'", "cannot be read"},
      {"UPDATE saved_games SET game = 42", "cannot be read"},
  };
  for (const auto& [edit, reason] : edits) {
    SCOPED_TRACE(edit);
    ASSERT_TRUE(saved.Save(OneScoring()));
    RawDatabase(file).Execute(edit);
    const std::string kept = RawDatabase(file).Single("SELECT quote(game) FROM saved_games");
    const FoundGame found = saved.Load();
    EXPECT_FALSE(found.Game.has_value());
    EXPECT_NE(found.Fault.find(reason), std::string::npos) << found.Fault;
    saved.PutAside();
    EXPECT_TRUE(saved.Load().Nothing());
    EXPECT_EQ(RawDatabase(file).Single("SELECT quote(game) FROM saved_games WHERE slot = 'aside'"), kept);
    ASSERT_TRUE(saved.Save(OneScoring()));
    saved.Remove();  // a new game leaves the one aside alone
    EXPECT_EQ(RawDatabase(file).Single("SELECT count(*) FROM saved_games WHERE slot = 'aside'"), "1");
    saved.RemoveAll();
    EXPECT_EQ(RawDatabase(file).Single("SELECT count(*) FROM saved_games"), "0");
  }
}

// A store of the first layout gains the tables of the game in progress at its first write and keeps
// every key and value; copies of the first layout may still write it.
TEST_F(SavedGameStoreTest, AnOlderStoreIsBroughtUpKeepingEveryKeyAndValue) {
  {
    RawDatabase old(file);
    old.Execute(
        "CREATE TABLE keys (path TEXT PRIMARY KEY COLLATE NOCASE);"
        "CREATE TABLE vals (key TEXT NOT NULL COLLATE NOCASE, name TEXT NOT NULL COLLATE NOCASE, data,"
        "                   PRIMARY KEY (key, name));"
        "CREATE TABLE format (id INTEGER PRIMARY KEY CHECK (id = 1), oldest_writer INTEGER NOT NULL);"
        "INSERT INTO format VALUES (1, 1); PRAGMA user_version = 1;"
        "INSERT INTO keys VALUES ('Software'), ('Software\\Hollowmere\\Kubaro\\Options');"
        "INSERT INTO vals VALUES ('Software\\Hollowmere\\Kubaro\\Options', 'Sound', '1'),"
        "                        ('Software\\Hollowmere\\Kubaro\\Options', 'Odd', 7),"
        "                        ('Software\\Hollowmere\\Kubaro\\HighScores\\Regular', 'Score1', '250');");
  }
  const auto keysBefore = RawDatabase(file).Column("SELECT path FROM keys WHERE path <> 'Software' ORDER BY 1");
  const auto valuesBefore = RawDatabase(file).AllValues();
  EXPECT_TRUE(saved.Load().Nothing());  // reading changes nothing
  EXPECT_EQ(RawDatabase(file).Single("PRAGMA user_version"), "1");

  ASSERT_TRUE(saved.Save(OneScoring()));
  RawDatabase raw(file);
  EXPECT_EQ(raw.Single("PRAGMA user_version"), std::to_string(SettingsStore::SchemaVersion));
  EXPECT_EQ(raw.Single("SELECT oldest_writer FROM format"), "1");
  EXPECT_EQ(raw.AllValues(), valuesBefore);
  const auto keysAfter = raw.Column("SELECT path FROM keys ORDER BY 1");
  for (const auto& key : keysBefore) EXPECT_NE(std::find(keysAfter.begin(), keysAfter.end(), key), keysAfter.end()) << key;
  EXPECT_TRUE(saved.Load().Game.has_value());
}

TEST_F(SavedGameStoreTest, TheClaimGoesToOneRunningCopyAtATime) {
  std::set<std::string> running = {"first", "second"};
  const SavedGameStore first = Copy("first", &running);
  const SavedGameStore second = Copy("second", &running);
  EXPECT_TRUE(first.Claim());
  EXPECT_TRUE(first.Claim());  // holding it is keeping it
  EXPECT_FALSE(second.Claim());
  EXPECT_FALSE(second.Save(OneScoring())) << "only the holder saves";
  ASSERT_TRUE(first.Save(OneScoring()));
  second.Remove();
  second.RemoveAll();
  EXPECT_TRUE(first.Load().Game.has_value()) << "only the holder removes";
  second.Release();  // not the holder: changes nothing
  EXPECT_FALSE(second.Claim());
  running.erase("first");  // it crashed: its claim is stale
  EXPECT_TRUE(second.Claim());
  second.Release();
  running.insert("first");
  EXPECT_TRUE(first.Claim());
}

// Copies that start together, each in its own connection, get one claim between them.
TEST_F(SavedGameStoreTest, CopiesClaimingTogetherGetOneClaim) {
  ASSERT_TRUE(saved.Save(OneScoring()));
  std::set<std::string> everyone;
  for (int copy = 0; copy < 6; ++copy) everyone.insert("copy" + std::to_string(copy));
  std::atomic<int> claimed = 0;
  std::vector<std::thread> copies;
  for (const std::string& name : everyone) {
    copies.emplace_back([this, &everyone, &claimed, name] {
      if (Copy(name, &everyone).Claim()) ++claimed;
    });
  }
  for (auto& copy : copies) copy.join();
  EXPECT_EQ(claimed.load(), 1);
}

TEST(StillRunning, KnowsThisProcessAndNotAFinishedOneOrAReusedNumber) {
  const Claimant self = ThisProcess();
  EXPECT_TRUE(StillRunning(self));
  EXPECT_FALSE(StillRunning({self.Process, self.Started + "0"}));
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  const pid_t child = fork();
  if (child == 0) {
    const std::string started = ThisProcess().Started;
    _exit(write(pipeEnds[1], started.data(), started.size()) > 0 ? 0 : 1);
  }
  close(pipeEnds[1]);
  char started[32] = {};
  const auto length = read(pipeEnds[0], started, sizeof started - 1);
  close(pipeEnds[0]);
  waitpid(child, nullptr, 0);
  ASSERT_GT(length, 0);
  EXPECT_FALSE(StillRunning({std::to_string(child), std::string(started, static_cast<std::size_t>(length))}));
  EXPECT_FALSE(StillRunning({"../self", self.Started}));
}

}  // namespace
}  // namespace kubaro
