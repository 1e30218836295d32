// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "TableFixture.h"

namespace kubaro::testing_support {
namespace {

class Rolling : public TableTest {
 protected:
  Rolling() { StartGame(GameMode::Regular, 2); }

  void ExpectLamps(bool first, bool second, bool third) {
    EXPECT_EQ(View().RollLamp, (OneBased<bool, RollsPerTurn>{true, first, second, third}));
  }
};

// Each step draws the pause first, then a face for every die still tumbling, die 1 first. The
// table hands the window each step as drawn (the pause and the new faces) to play at its pace.
TEST(RollOrder, DrawsThePauseThenTheTumblingDiceInNumberOrder) {
  EventLog log;
  RecordingEffects effects(&log);
  FakeStore store;
  ScriptedRandom random(&log);
  GameTable table{effects, store, random};
  table.FormCreate();
  effects.setup = {1, GameMode::Regular, {"Ann", "", "", ""}, DialogResult::Ok};
  table.NewGameClick();
  table.AcceptSetup();
  table.FormActivate();

  const std::vector<std::vector<int>> tumbling = {{1, 2, 3, 4, 5}, {2, 3, 4, 5}, {2, 3, 4, 5}, {3, 4, 5}, {3, 4, 5},
                                                  {4, 5},          {4, 5},       {5},          {5},       {5}};
  EventLog expected = {"reseed"};
  RollSteps expectedSteps;
  std::array<int, 6> last{};
  int face = 0;
  for (std::size_t step = 0; step < tumbling.size(); ++step) {
    const int pause = static_cast<int>(step) * 7;
    random.Serve(pause);
    expected.push_back("draw 0..79 = " + std::to_string(pause));
    RollStep& played = expectedSteps.emplace_back();
    played.PauseTurns = pause + 35;
    for (int die : tumbling[step]) {
      face = face % 6 + 1;
      random.Serve(face);
      last[die] = face;
      played.Faces[die] = face;
      expected.push_back("draw 1..6 = " + std::to_string(face));
    }
  }
  log.clear();
  table.RollClick();

  EXPECT_EQ(log, expected);
  for (int die = 1; die <= 5; ++die) {
    EXPECT_EQ(table.State().DiceValues[die], last[die]);
    EXPECT_EQ(table.View().DieFace[die], last[die]);
  }
  EXPECT_EQ(random.Remaining(), 0u);
  const RollSteps steps = table.TakeRollSteps();
  ASSERT_EQ(steps.size(), expectedSteps.size());
  for (std::size_t step = 0; step < steps.size(); ++step) {
    EXPECT_EQ(steps[step].PauseTurns, expectedSteps[step].PauseTurns) << "step " << step + 1;
    EXPECT_EQ(steps[step].Faces, expectedSteps[step].Faces) << "step " << step + 1;
  }
  EXPECT_TRUE(table.TakeRollSteps().empty()) << "a tumble is handed out once";
}

TEST_F(Rolling, HeldDiceKeepTheirFacesAndTheRollStillCounts) {
  Roll({1, 2, 3, 4, 5});
  table.Dice2Click();
  table.Dice4Click();
  EXPECT_EQ(View().KeepMark, (OneBased<bool, DiceTotal>{false, false, true, false, true, false}));

  Roll({6, 0, 6, 0, 6});  // nothing is drawn for dice 2 and 4
  EXPECT_EQ(State().CurrentDice(), (Dice{6, 2, 6, 4, 6}));
  EXPECT_EQ(random.Remaining(), 0u);

  for (int die = 1; die <= 5; ++die) {
    if (!State().HeldDice[die]) table.DiceClick(die);
  }
  Roll({0, 0, 0, 0, 0});  // all five held: only the pauses are drawn
  EXPECT_EQ(State().CurrentDice(), (Dice{6, 2, 6, 4, 6}));
  EXPECT_EQ(State().RollCount, 3);
  EXPECT_EQ(random.Remaining(), 0u);
}

TEST_F(Rolling, LampsRollButtonSpaceBarAndSound) {
  store.options = OptionValues{"roll.wav", "", "", true, false, false};
  table.FormActivate();
  ExpectLamps(true, true, true);

  Roll({1, 1, 1, 1, 2});
  ExpectLamps(true, true, false);
  table.RollKeyPress('x');  // only the space bar rolls
  EXPECT_EQ(State().RollCount, 1);

  // Roll 2 by the space bar with dice 1..4 held: each step draws its pause and die 5.
  for (int die = 1; die <= 4; ++die) table.DiceClick(die);
  for (int step = 1; step <= 10; ++step) random.Serve({0, 3});
  table.RollKeyPress(' ');
  ExpectLamps(true, false, false);
  EXPECT_EQ(State().DiceValues[5], 3);
  EXPECT_TRUE(View().RollEnabled);

  Roll({0, 0, 0, 0, 4});
  ExpectLamps(false, false, false);
  EXPECT_FALSE(View().RollEnabled);
  table.RollKeyPress(' ');
  table.RollClick();
  EXPECT_EQ(State().RollCount, 3);
  EXPECT_EQ(effects.sounds, (std::vector<std::string>{"roll.wav", "roll.wav", "roll.wav"}));
}

TEST_F(Rolling, DieClicksWorkOnlyBetweenARollAndTheScoring) {
  table.Dice1Click();
  EXPECT_FALSE(State().HeldDice[1]);

  Roll({1, 2, 3, 4, 5});
  table.Dice1Click();
  table.Dice3Click();
  table.Dice3Click();
  EXPECT_TRUE(State().HeldDice[1]);
  EXPECT_FALSE(State().HeldDice[3]);
  table.Dice5Click();
  Roll({0, 6, 6, 6, 0});
  table.NoChecksClick();  // between the second and the third roll
  EXPECT_EQ(State().HeldDice, (OneBased<bool, DiceTotal>{}));
  EXPECT_EQ(View().KeepMark, (OneBased<bool, DiceTotal>{}));

  table.Dice2Click();
  table.CategoryClick(Chance);
  EXPECT_FALSE(View().KeepMark[2]);
  table.Dice2Click();  // the next player has not rolled yet
  EXPECT_FALSE(State().HeldDice[2]);
  EXPECT_FALSE(View().KeepMark[2]);
}

TEST_F(Rolling, ARollPastTheThirdChangesNothing) {
  Roll({1, 2, 3, 4, 5});
  Roll({1, 2, 3, 4, 5});
  Roll({2, 2, 3, 4, 5});
  // The set-up dialog's OK enables Roll before the activation that starts its game.
  table.AcceptSetup();
  ASSERT_TRUE(View().RollEnabled);

  table.RollClick();  // the scripted source is empty: a draw would fail the test
  EXPECT_EQ(State().RollCount, 3);
  EXPECT_EQ(State().CurrentDice(), (Dice{2, 2, 3, 4, 5}));
  EXPECT_EQ(View().RollLamp, (OneBased<bool, RollsPerTurn>{true, false, false, false}));
  EXPECT_EQ(random.reseeds, 3);
}

}  // namespace
}  // namespace kubaro::testing_support
