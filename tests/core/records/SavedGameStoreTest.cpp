// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/records/SavedGameStore.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/records/CopyLock.h"
#include "core/records/RawDatabase.h"
#include "core/records/StoreNames.h"
#include "core/records/TempFolder.h"

namespace kubaro {
namespace {

using testing_support::RawDatabase;
using testing_support::TempFolder;

// A one-player Regular game after Ones scored `ones`.
SavedGame OneScoring(std::int16_t ones = 3) {
  SavedGame game;
  game.Players = {{"Ann", PlayerKind::Person}};
  for (auto& open : game.CategoryOpen) open.fill(true);
  game.CategoryOpen[1][Ones] = false;
  game.Sheet[1][1][SheetRowOf(Ones)] = ones;
  game.ColumnTotal[1][1] = ones;
  game.Faces = {1, 1, 1, 2, 3};
  game.Undo = {1, static_cast<std::int16_t>(GridRowOf(Ones)), 1, 1, true};
  game.UndoEnabled = true;
  return game;
}

std::vector<std::int16_t> OnesOf(const std::vector<UnfinishedGame>& games) {
  std::vector<std::int16_t> ones;
  for (const auto& game : games) ones.push_back(game.Game ? game.Game->Sheet[1][1][SheetRowOf(Ones)] : -1);
  return ones;
}

class SavedGameStoreTest : public testing::Test {
 protected:
  SavedGameStoreTest() { EXPECT_EQ(SavedGameFault(OneScoring()), std::nullopt); }

  // A copy of the program whose token is `copy`; it runs while `running` holds it.
  SavedGameStore Copy(const std::string& copy) const {
    return SavedGameStore(
        file, copy, [this](std::string_view token) { return running.contains(std::string(token)); },
        SettingsStore::DefaultBusyTimeout);
  }
  std::vector<UnfinishedGame> Seen() const { return Copy("viewer").Unfinished(); }

  TempFolder folder;
  std::filesystem::path file = folder / "settings.sqlite";
  std::set<std::string> running;
};

// Each running copy keeps a game of its own, and none is listed while its copy runs.
TEST_F(SavedGameStoreTest, EachCopyKeepsItsOwnGameAndOnlyGamesNoCopyPlaysAreListed) {
  running = {"first", "second"};
  const SavedGameStore first = Copy("first");
  const SavedGameStore second = Copy("second");
  EXPECT_TRUE(Seen().empty());
  ASSERT_EQ(first.Save(OneScoring(1)), std::nullopt);
  ASSERT_EQ(second.Save(OneScoring(2)), std::nullopt);
  ASSERT_EQ(first.Save(OneScoring(3)), std::nullopt);  // a later save replaces the copy's own
  EXPECT_EQ(RawDatabase(file).Single("SELECT count(*) FROM unfinished_games"), "2");
  EXPECT_TRUE(Seen().empty()) << "both copies still play";

  running.erase("first");  // it was killed
  const auto seen = Seen();
  ASSERT_EQ(OnesOf(seen), std::vector<std::int16_t>{3});
  EXPECT_FALSE(seen[0].Aside);
  EXPECT_FALSE(seen[0].Saved.empty());

  second.RemoveOwn();  // a new game in the second copy
  EXPECT_EQ(OnesOf(Seen()), std::vector<std::int16_t>{3}) << "the first copy's game stays";
}

TEST_F(SavedGameStoreTest, AGameIsTakenPutAsideOrDiscardedOnlyWhenNoOtherRunningCopyPlaysIt) {
  running = {"first", "third"};
  const SavedGameStore first = Copy("first");
  const SavedGameStore third = Copy("third");
  ASSERT_EQ(first.Save(OneScoring(1)), std::nullopt);
  ASSERT_EQ(third.Save(OneScoring(5)), std::nullopt);
  const std::int64_t firsts =
      std::stoll(RawDatabase(file).Single("SELECT id FROM unfinished_games WHERE copy = 'first'"));
  EXPECT_FALSE(third.Take(firsts));
  EXPECT_FALSE(third.PutAside(firsts));
  EXPECT_FALSE(third.Discard(firsts));

  running.erase("first");
  ASSERT_TRUE(third.Take(firsts));
  // The game the third copy played is put aside, not lost; the taken one is its own now.
  const auto seen = Seen();
  ASSERT_EQ(OnesOf(seen), std::vector<std::int16_t>{5});
  EXPECT_TRUE(seen[0].Aside);
  ASSERT_EQ(third.Save(OneScoring(4)), std::nullopt);
  EXPECT_EQ(RawDatabase(file).Single("SELECT copy FROM unfinished_games WHERE id = " + std::to_string(firsts)),
            "third");

  ASSERT_TRUE(third.PutAside(firsts));
  EXPECT_EQ(OnesOf(Seen()), (std::vector<std::int16_t>{5, 4})) << "both aside, the latest saved first";
  ASSERT_TRUE(third.Discard(seen[0].Id));
  EXPECT_EQ(OnesOf(Seen()), std::vector<std::int16_t>{4});
  EXPECT_FALSE(third.Discard(seen[0].Id)) << "gone already";
}

// Edited by another tool, or stored with another type: listed with the reason, never restored.
TEST_F(SavedGameStoreTest, AGameThatCannotBeReadIsListedWithItsReason) {
  const std::vector<std::pair<std::string, std::string>> edits = {
      {"UPDATE unfinished_games SET game = replace(game, 'totals 1 3', 'totals 1 4')", "do not add up"},
      {"UPDATE unfinished_games SET game = replace(game, 'saved game 1', 'saved game 9')", "newer version"},
      {"UPDATE unfinished_games SET game = x'00ff'", "cannot be read"},
      {"UPDATE unfinished_games SET game = 42", "cannot be read"},
  };
  const SavedGameStore gone = Copy("gone");
  for (const auto& [edit, reason] : edits) {
    SCOPED_TRACE(edit);
    ASSERT_EQ(gone.Save(OneScoring()), std::nullopt);
    RawDatabase(file).Execute(edit);
    const auto seen = Seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FALSE(seen[0].Game.has_value());
    EXPECT_NE(seen[0].Fault.find(reason), std::string::npos) << seen[0].Fault;
    ASSERT_TRUE(gone.Discard(seen[0].Id));
  }
}

// A store of layout 3 is brought up at its first write: its game in progress becomes an interrupted
// game, the one aside stays aside, every key and value stays, and a program of layout 3 may no
// longer write it.
TEST_F(SavedGameStoreTest, AnOlderStoreIsBroughtUpKeepingItsGamesKeysAndValues) {
  {
    RawDatabase old(file);
    old.Execute(
        "CREATE TABLE keys (path TEXT PRIMARY KEY COLLATE NOCASE);"
        "CREATE TABLE vals (key TEXT NOT NULL COLLATE NOCASE, name TEXT NOT NULL COLLATE NOCASE, data,"
        "                   PRIMARY KEY (key, name));"
        "CREATE TABLE format (id INTEGER PRIMARY KEY CHECK (id = 1), oldest_writer INTEGER NOT NULL);"
        "CREATE TABLE saved_games (slot TEXT PRIMARY KEY CHECK (slot IN ('current', 'aside')), game NOT NULL);"
        "CREATE TABLE game_claim (id INTEGER PRIMARY KEY CHECK (id = 1), process TEXT NOT NULL, started TEXT NOT NULL);"
        "INSERT INTO format VALUES (1, 1); PRAGMA user_version = 3;"
        "INSERT INTO game_claim VALUES (1, '123', '456');"
        "INSERT INTO keys VALUES ('Software'), ('Software\\Hollowmere\\Kubaro\\Options');"
        "INSERT INTO vals VALUES ('Software\\Hollowmere\\Kubaro\\Options', 'Sound', '1'),"
        "                        ('Software\\Hollowmere\\Kubaro\\Options', 'Odd', 7),"
        "                        ('Software\\Hollowmere\\Kubaro\\HighScores\\Regular', 'Score1', '250');");
    old.Execute("INSERT INTO saved_games VALUES ('current', '" + WriteSavedGame(OneScoring(2)) +
                "'), ('aside', 'junk')");
  }
  const auto valuesBefore = RawDatabase(file).AllValues();
  const auto seenBefore = Seen();  // reading changes nothing
  EXPECT_TRUE(seenBefore.empty());
  EXPECT_EQ(RawDatabase(file).Single("PRAGMA user_version"), "3");

  SettingsStore settings(file);
  ASSERT_TRUE(settings.Open(store::OptionsKey));
  settings.Close();
  RawDatabase raw(file);
  EXPECT_EQ(raw.Single("PRAGMA user_version"), std::to_string(SettingsStore::SchemaVersion));
  EXPECT_EQ(raw.Single("SELECT oldest_writer FROM format"), "4");
  EXPECT_EQ(raw.AllValues(), valuesBefore);
  EXPECT_EQ(raw.Single("SELECT count(*) FROM saved_games"), "0");
  const auto seen = Seen();
  ASSERT_EQ(seen.size(), 2u);
  ASSERT_EQ(OnesOf(seen), (std::vector<std::int16_t>{2, -1}));
  EXPECT_FALSE(seen[0].Aside) << "the game in progress is offered at the next start";
  EXPECT_TRUE(seen[1].Aside);
}

// Copies that start together, each in its own connection, take an interrupted game once between them.
TEST_F(SavedGameStoreTest, CopiesTakingTogetherTakeAGameOnce) {
  ASSERT_EQ(Copy("gone").Save(OneScoring()), std::nullopt);
  const std::int64_t id = Seen().at(0).Id;
  for (int copy = 0; copy < 6; ++copy) running.insert("copy" + std::to_string(copy));
  std::atomic<int> took = 0;
  std::vector<std::thread> copies;
  for (int copy = 0; copy < 6; ++copy) {
    copies.emplace_back([this, &took, copy, id] {
      if (Copy("copy" + std::to_string(copy)).Take(id)) ++took;
    });
  }
  for (auto& copy : copies) copy.join();
  EXPECT_EQ(took.load(), 1);
}

// Another copy holding the store makes a save give up at once with the reason, not freeze the window.
TEST_F(SavedGameStoreTest, ASaveThatCannotBeMadeSaysWhy) {
  const SavedGameStore self(file, "self", [](std::string_view) { return false; });
  ASSERT_EQ(self.Save(OneScoring(1)), std::nullopt);
  RawDatabase holder(file);
  holder.Execute("BEGIN IMMEDIATE");
  EXPECT_EQ(self.Save(OneScoring(2)), "database is locked");
  holder.Execute("ROLLBACK");
  EXPECT_EQ(self.Save(OneScoring(2)), std::nullopt);
  EXPECT_EQ(OnesOf(Seen()), std::vector<std::int16_t>{2});
}

// The lock of a copy that is gone is gone with it: a killed copy counts as gone while it is still a
// zombie, and a token that is not one names no copy.
TEST(CopyLock, ACopyRunsWhileItsProcessLivesAndNotAMomentLonger) {
  TempFolder folder;
  const auto file = folder / "settings.sqlite";
  std::optional<CopyLock> self(std::in_place, file);
  ASSERT_TRUE(self->Held());
  const std::string token = self->Token();
  EXPECT_EQ(token.size(), 32u);
  EXPECT_TRUE(CopyLock::Running(file, token));
  EXPECT_EQ(self->OthersRunning(), 0);
  EXPECT_NE(CopyLock(file).Token(), token);

  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  const pid_t child = fork();
  if (child == 0) {
    CopyLock other(file);
    const bool written = write(pipeEnds[1], other.Token().data(), other.Token().size()) > 0;
    if (written) pause();
    _exit(1);
  }
  close(pipeEnds[1]);
  char childToken[33] = {};
  ASSERT_EQ(read(pipeEnds[0], childToken, 32), 32);
  close(pipeEnds[0]);
  EXPECT_TRUE(CopyLock::Running(file, childToken));
  EXPECT_EQ(self->OthersRunning(), 1);
  kill(child, SIGKILL);
  siginfo_t info{};
  ASSERT_EQ(waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOWAIT), 0);  // a zombie now, not reaped
  EXPECT_FALSE(CopyLock::Running(file, childToken));
  EXPECT_EQ(self->OthersRunning(), 0);
  waitpid(child, nullptr, 0);

  self.reset();
  EXPECT_FALSE(CopyLock::Running(file, token));
  for (const char* notAToken : {"", "../settings.sqlite", "0123456789abcdef0123456789ABCDEF", "x"}) {
    EXPECT_FALSE(CopyLock::Running(file, notAToken)) << notAToken;
  }
}

}  // namespace
}  // namespace kubaro
