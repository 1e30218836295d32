// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/records/SavedGameKeeper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game/TableFixture.h"
#include "core/records/RawDatabase.h"
#include "core/records/TempFolder.h"

namespace kubaro::testing_support {
namespace {

class SavedGameKeeperTest : public TableTest {
 protected:
  SavedGameKeeperTest() { table.AddListener(keeper); }
  ~SavedGameKeeperTest() override { table.RemoveListener(keeper); }

  // This copy's game as the store holds it.
  std::optional<SavedGame> Stored() {
    const auto rows =
        RawDatabase(file).Column("SELECT game FROM unfinished_games WHERE copy = 'this' AND state = 'playing'");
    if (rows.empty()) return std::nullopt;
    auto read = ReadSavedGame(rows.front());
    EXPECT_TRUE(std::holds_alternative<SavedGame>(read));
    return std::get<SavedGame>(read);
  }
  std::string Rows() { return RawDatabase(file).Single("SELECT count(*) FROM unfinished_games"); }

  TempFolder folder;
  std::filesystem::path file = folder / "settings.sqlite";
  SavedGameStore saved{file, "this", [](std::string_view copy) { return copy == "this"; }};
  std::vector<SaveFailure> reports;
  SavedGameKeeper keeper{table, saved, [this](const SaveFailure& failure) { reports.push_back(failure); }};
};

TEST_F(SavedGameKeeperTest, SavesAfterEveryScoringClaimAndUndoAsTheTableStandsThen) {
  StartGame(GameMode::Regular, 2);
  EXPECT_EQ(Stored(), std::nullopt) << "a game starts unsaved";
  Turn({1, 1, 1, 2, 3}, Ones);
  EXPECT_EQ(Stored(), table.Saved());
  EXPECT_EQ(Stored()->CurrentPlayer, 2);

  Roll({5, 5, 5, 5, 5});
  table.CategoryClick(FiveOfAKind);  // Bob's claim: his turn begins again
  EXPECT_EQ(Stored(), table.Saved());
  EXPECT_EQ(Stored()->FiveOfAKindTotal[2], 50);

  Turn(BobDice, Chance);
  table.UndoClick();
  ASSERT_EQ(State().CurrentPlayer, 2);
  EXPECT_EQ(Stored(), table.Saved());
  EXPECT_EQ(Stored()->RollCount, 1);
  EXPECT_FALSE(Stored()->UndoEnabled);

  Roll({6, 6, 6, 6, 6});  // a roll alone saves nothing
  EXPECT_EQ(Stored()->Faces, (Dice{1, 2, 3, 5, 6}));
  EXPECT_EQ(reports, std::vector<SaveFailure>(4, std::nullopt));
}

// A new game throws the game before it away; the games of other copies and those put aside stay.
TEST_F(SavedGameKeeperTest, ANewGameOrReplayRemovesOnlyThisCopysGame) {
  StartGame(GameMode::Regular, 1);
  ASSERT_EQ(SavedGameStore(file, "other", [](std::string_view) { return true; }).Save(table.Saved()), std::nullopt);
  Turn({1, 1, 1, 2, 3}, Ones);
  ASSERT_EQ(Rows(), "2");
  table.ReplayClick();
  EXPECT_EQ(Rows(), "1");
  EXPECT_EQ(Stored(), std::nullopt);

  Turn({1, 1, 1, 2, 3}, Ones);
  StartGame(GameMode::Triple, 1);
  EXPECT_EQ(Rows(), "1");
  EXPECT_EQ(RawDatabase(file).Single("SELECT copy FROM unfinished_games"), "other");
}

// The pause between players may stay up for as long as the players like: the scoring is saved before it.
TEST_F(SavedGameKeeperTest, TripleModeSavesTheScoringBeforeThePause) {
  store.options = OptionValues{"", "", "", false, true, true};
  table.FormActivate();
  StartGame(GameMode::Triple, 2);
  std::optional<SavedGame> duringPause;
  effects.onPause = [&] { duringPause = Stored(); };
  Turn({1, 1, 1, 2, 3}, Ones);
  ASSERT_TRUE(duringPause.has_value()) << "nothing was saved before the pause";
  EXPECT_EQ(*duringPause, table.Saved()) << "the save made during the pause is the game as it goes on after it";
}

// Every save is told: a failure with the store's reason, and the next save that works.
TEST_F(SavedGameKeeperTest, ASaveThatFailsIsToldAndSoIsTheNextThatWorks) {
  StartGame(GameMode::Regular, 1);
  Turn({1, 1, 1, 2, 3}, Ones);
  RawDatabase holder(file);
  holder.Execute("BEGIN IMMEDIATE");
  Turn({2, 2, 2, 1, 3}, Twos);
  holder.Execute("ROLLBACK");
  Turn({3, 3, 3, 1, 2}, Threes);
  EXPECT_EQ(reports, (std::vector<SaveFailure>{std::nullopt, "database is locked", std::nullopt}));
  EXPECT_EQ(Stored(), table.Saved());
}

}  // namespace
}  // namespace kubaro::testing_support
