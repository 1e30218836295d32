// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/records/SavedGameKeeper.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/game/TableFixture.h"
#include "core/records/RawDatabase.h"
#include "core/records/TempFolder.h"

namespace kubaro::testing_support {
namespace {

class SavedGameKeeperTest : public TableTest {
 protected:
  SavedGameKeeperTest() { table.AddListener(keeper); }
  ~SavedGameKeeperTest() override { table.RemoveListener(keeper); }

  std::optional<SavedGame> Stored() const { return store.Load().Game; }
  std::string Slots() const {
    std::string slots;
    for (const auto& slot : RawDatabase(file).Column("SELECT slot FROM saved_games ORDER BY slot")) slots += slot + " ";
    return slots;
  }

  TempFolder folder;
  std::filesystem::path file = folder / "settings.sqlite";
  std::set<std::string> running = {"this"};
  SavedGameStore store{file, {"this", "1"}, [this](const Claimant& c) { return running.contains(c.Process); }};
  SavedGameKeeper keeper{table, store};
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
}

TEST_F(SavedGameKeeperTest, ANewGameOrReplayRemovesItAndAFinishedGameRemovesTheOneAsideToo) {
  StartGame(GameMode::Regular, 1);
  Turn({1, 1, 1, 2, 3}, Ones);
  ASSERT_EQ(Slots(), "current ");
  table.ReplayClick();
  EXPECT_EQ(Slots(), "");

  Turn({1, 1, 1, 2, 3}, Ones);
  store.PutAside();
  Turn({2, 2, 2, 1, 3}, Twos);
  ASSERT_EQ(Slots(), "aside current ");
  StartGame(GameMode::Triple, 1);
  EXPECT_EQ(Slots(), "aside ") << "a new game leaves the one aside";

  StartGame(GameMode::Regular, 1);
  Play(AnnPlan);
  ASSERT_TRUE(table.IsGameOver());
  EXPECT_EQ(Slots(), "");
}

TEST_F(SavedGameKeeperTest, ACopyWithoutTheClaimChangesNothing) {
  StartGame(GameMode::Regular, 1);
  Turn({1, 1, 1, 2, 3}, Ones);
  const SavedGame first = *Stored();
  running.insert("other");
  RawDatabase(file).Execute("UPDATE game_claim SET process = 'other'");  // another running copy took it
  Turn({2, 2, 2, 1, 3}, Twos);
  EXPECT_EQ(Stored(), first);
  table.ReplayClick();
  EXPECT_EQ(Stored(), first);
}

}  // namespace
}  // namespace kubaro::testing_support
