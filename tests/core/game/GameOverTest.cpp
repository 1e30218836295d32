// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "TableFixture.h"

namespace kubaro::testing_support {
namespace {

class GameOver : public TableTest {
 protected:
  GameOver() { store.options = OptionValues{"roll.wav", "five.wav", "end.wav", true, false, false}; }

  void ExpectRecorded(GameMode mode, const std::vector<PlayerResult>& players) {
    ASSERT_EQ(store.recorded.size(), 1u);
    EXPECT_EQ(store.recorded[0].mode, mode);
    ASSERT_EQ(store.recorded[0].players.size(), players.size());
    for (std::size_t i = 0; i < players.size(); ++i) {
      EXPECT_EQ(store.recorded[0].players[i].Name, players[i].Name);
      EXPECT_EQ(store.recorded[0].players[i].Score, players[i].Score);
      // the whole sheet goes with the result, to be kept with the game
      EXPECT_EQ(store.recorded[0].players[i].Sheet, State().ScoreSheet[i + 1]);
    }
  }

  void ExpectGameOverScreen() {
    EXPECT_TRUE(table.IsGameOver());
    EXPECT_EQ(effects.gameOvers, 1);
    EXPECT_EQ(effects.sounds.back(), "end.wav");
    EXPECT_FALSE(View().RollEnabled);
    EXPECT_TRUE(View().ReplayEnabled);
    EXPECT_FALSE(View().UndoEnabled);
    EXPECT_EQ(State().CurrentPlayer, 1);
    EXPECT_EQ(View().PlayerMarker, (OneBased<bool, MaxPlayers>{false, true, false, false, false}));
    EXPECT_EQ(State().RollCount, 3);
  }

  // Regular: Ann scores her plan with two five-of-a-kinds on the way (50 + 100); Bob scores his throw.
  void PlayRegularGame(int players) {
    StartGame(GameMode::Regular, players);
    for (std::size_t turn = 0; turn < AnnPlan.size(); ++turn) {
      if (turn == 6 || turn == 11) {
        Roll({3, 3, 3, 3, 3});
        table.KubaroButtonClick();
      }
      Turn(AnnPlan[turn].first, AnnPlan[turn].second);
      if (players == 2) Turn(BobDice, AnnPlan[turn].second);
    }
  }
};

TEST_F(GameOver, ARegularGameEndsAfterTheLastPlayersTwelfthCategory) {
  PlayRegularGame(2);
  ExpectGameOverScreen();
  // 63 upper + 35 bonus + 181 lower + 150 five-of-a-kind; Bob 17 upper + 17 Chance.
  ExpectRecorded(GameMode::Regular, {{"Ann", 429}, {"Bob", 34}});
  EXPECT_EQ(Cell(0, 6), "35");
  EXPECT_EQ(Cell(0, 13), "150");
  EXPECT_EQ(Cell(0, 14), "429");
  EXPECT_EQ(Cell(1, 3), "0");  // Bob's Fours scored nothing
  EXPECT_EQ(Cell(1, 14), "34");
  EXPECT_TRUE(View().Categories[FiveOfAKind].Visible);

  // Closing the game-over window starts no game.
  table.FormActivate();
  EXPECT_TRUE(table.IsGameOver());
  EXPECT_EQ(store.recorded.size(), 1u);
}

TEST_F(GameOver, ATripleGameRecordsEveryPlayersCompleteTotal) {
  StartGame(GameMode::Triple, 2);
  Plan annTriple = AnnPlan;
  annTriple.insert(annTriple.begin(), {{3, 3, 3, 3, 3}, FiveOfAKind});
  for (int pass = 1; pass <= 3; ++pass) {
    for (const auto& [faces, category] : annTriple) {
      Turn(faces, category);
      Turn(BobDice, category);
    }
  }
  ExpectGameOverScreen();
  // Ann: (63 + 35 + 181 + 50) x (1 + 2 + 3); Bob: 34 x 6. The last entry of each is Chance x3.
  ExpectRecorded(GameMode::Triple, {{"Ann", 1974}, {"Bob", 204}});
  EXPECT_EQ(View().KubrTotalCaption, "1974");
  // Without the pause the grid still shows the sheet of Bob, who scored last.
  EXPECT_EQ(Cell(0, 3), "X");
  EXPECT_EQ(Cell(2, 13), "X");
  EXPECT_EQ(Cell(2, 14), "102");
}

TEST_F(GameOver, TheFiveOfAKindButtonIgnoresClicksOnceTheGameIsOver) {
  StartGame(GameMode::Regular, 1);
  Plan plan = AnnPlan;
  plan.back().first = {4, 4, 4, 4, 4};  // the last throw, into Chance, is five of a kind
  Play(plan);
  ASSERT_TRUE(table.IsGameOver());
  ASSERT_TRUE(View().Categories[FiveOfAKind].Visible);
  const auto sheet = State().ScoreSheet;
  const auto sounds = effects.sounds.size();

  table.KubaroButtonClick();

  EXPECT_EQ(State().ScoreSheet, sheet);
  EXPECT_EQ(State().KubaroTotal[1], 0);
  EXPECT_FALSE(View().RollEnabled);
  EXPECT_EQ(effects.sounds.size(), sounds);

  // Replay clears the game-over state and the button works again.
  table.ReplayClick();
  Roll({4, 4, 4, 4, 4});
  table.KubaroButtonClick();
  EXPECT_EQ(State().KubaroTotal[1], 50);
}

TEST_F(GameOver, AFailingTopTenEntryLeavesTheLaterGameOverStepsUndone) {
  store.failRecord = true;
  StartGame(GameMode::Regular, 1);
  Roll({2, 2, 2, 2, 2});
  table.KubaroButtonClick();
  Play(Plan(AnnPlan.begin(), AnnPlan.end() - 1));
  Roll(AnnPlan.back().first);
  EXPECT_THROW(table.chanceClick(), StoreError);

  EXPECT_TRUE(table.IsGameOver());
  EXPECT_EQ(effects.gameOvers, 1);
  EXPECT_TRUE(View().ReplayEnabled);
  EXPECT_FALSE(View().RollEnabled);
  EXPECT_EQ(State().RollCount, 0);  // not set to 3
  EXPECT_EQ(State().KubaroTotal[1], 50);
  EXPECT_TRUE(View().UndoEnabled);

  // Taking the last scoring back resumes the game; scoring again ends it again.
  table.UndoClick();
  EXPECT_FALSE(table.IsGameOver());
  EXPECT_TRUE(State().CategoryOpen[1][Chance]);
  store.failRecord = false;
  table.chanceClick();
  EXPECT_TRUE(table.IsGameOver());
  EXPECT_EQ(store.recorded.size(), 2u);
  EXPECT_EQ(store.recorded.back().players[0].Score, 63 + 35 + 181 + 50);
}

TEST_F(GameOver, TriplePauseShowsTheMessageThenThePlayerWhoIsUp) {
  store.options->TriplePause = true;
  StartGame(GameMode::Triple, 2);
  Turn(BobDice, Fours);  // Ann scores nothing: X in column 1
  std::string shownDuringPause;
  std::string totalDuringPause;
  effects.onPause = [&] {
    shownDuringPause = Cell(0, 3);
    totalDuringPause = View().KubrTotalCaption;
  };
  Turn({4, 4, 4, 1, 2}, Fours);  // Bob scores 12
  EXPECT_EQ(effects.pauses, 2);
  EXPECT_EQ(shownDuringPause, "12");        // the message comes while Bob's sheet is shown
  EXPECT_EQ(totalDuringPause, "12");        // with Bob's new total
  EXPECT_EQ(View().KubrTotalCaption, "0");  // then Ann's
  EXPECT_EQ(Cell(0, 3), "X");               // afterwards the grid shows Ann, who is up
  EXPECT_EQ(Cell(0, 14), "0");
  EXPECT_EQ(State().CurrentPlayer, 1);

  // Without the pause the grid keeps the sheet of the player who scored.
  store.options->TriplePause = false;
  table.FormActivate();
  Turn({6, 6, 6, 1, 2}, Sixes);
  EXPECT_EQ(effects.pauses, 2);
  EXPECT_EQ(Cell(0, 5), "18");
  EXPECT_EQ(Cell(0, 3), "X");
  EXPECT_EQ(State().CurrentPlayer, 2);
}

TEST_F(GameOver, ARegularGameNeverPausesBetweenPlayers) {
  store.options->TriplePause = true;
  StartGame(GameMode::Regular, 2);
  Turn(BobDice, Fours);
  Turn({4, 4, 4, 1, 2}, Fours);
  EXPECT_EQ(effects.pauses, 0);
  EXPECT_EQ(State().CurrentPlayer, 1);
  EXPECT_EQ(Cell(1, 3), "12");
}

}  // namespace
}  // namespace kubaro::testing_support
