// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <ostream>

#include <functional>

#include "TableFixture.h"

namespace kubaro::testing_support {
namespace {

using Flow = TableTest;

// An activation alone must leave the table idle. Player numbers start at 1, so a CurrentPlayer of
// 0 means that no game has begun, and every handler called below has to cope with that state.
TEST_F(Flow, FirstActivationStartsNoGame) {
  EXPECT_EQ(store.imports, 1);
  EXPECT_FALSE(View().RollEnabled);
  EXPECT_FALSE(View().ReplayEnabled);
  for (int die = 1; die <= 5; ++die) EXPECT_EQ(View().DieFace[die], 6);
  for (const auto& button : View().Categories) EXPECT_TRUE(button.Visible);

  // Nothing a player can click does anything before the first game.
  table.RollClick();
  table.RollKeyPress(' ');
  table.DiceClick(1);
  for (int category = Ones; category <= FiveOfAKind; ++category) table.CategoryClick(category);
  EXPECT_EQ(State().CurrentPlayer, 0);
  EXPECT_EQ(State().RollCount, 0);
  EXPECT_FALSE(State().HeldDice[1]);
  // Comparing with a newly made GameState covers every entry of every player's sheet at once.
  EXPECT_EQ(State().ScoreSheet, GameState().ScoreSheet);
  EXPECT_EQ(random.reseeds, 0);
}

// An empty optional stands for a key that cannot be opened and has to give sound on; a stored
// value, false included, is taken as it is.
TEST_F(Flow, SoundSwitchAtCreationDefaultsToOnWhenTheKeyCannotBeOpened) {
  for (auto [stored, expected] : {std::pair{std::optional<bool>{}, true}, std::pair{std::optional<bool>{false}, false},
                                  std::pair{std::optional<bool>{true}, true}}) {
    // Each case needs its own store and table because the switch is read in FormCreate, so it must
    // be set before that call.
    FakeStore otherStore;
    otherStore.soundSwitch = stored;
    GameTable other{effects, otherStore, random};
    other.FormCreate();
    EXPECT_EQ(other.State().SoundOn, expected);
  }
}

TEST_F(Flow, NewGameThenOkStartsTheChosenGame) {
  StartGame(GameMode::Triple, 3);
  EXPECT_EQ(State().PlayerCount, 3);
  EXPECT_EQ(State().Mode, GameMode::Triple);
  // Names are indexed by player number from 1, so the third player is at index 3.
  EXPECT_EQ(State().PlayerNames[3], "Cy");
  EXPECT_EQ(State().CurrentPlayer, 1);
  EXPECT_EQ(State().CurrentColumn, 1);
  EXPECT_EQ(State().DiceCount, 5);
  // Index 0 belongs to no player; the marker stands at player 1.
  EXPECT_EQ(View().PlayerMarker, (OneBased<bool, MaxPlayers>{false, true, false, false, false}));
  EXPECT_EQ(View().PlayerUpCaption, "Ann");
  EXPECT_TRUE(View().RollEnabled);
  EXPECT_TRUE(View().ReplayEnabled);
  EXPECT_FALSE(View().UndoEnabled);
  EXPECT_TRUE(View().KubrPicVisible && View().TotalLabelVisible && View().KubrTotalVisible);
  EXPECT_EQ(View().RollHint, "Click here to roll");
  // The limit grows with the column's multiplier: 63 x 1, 63 x 2 and 63 x 3.
  EXPECT_EQ(View().BonusHint, "Points left till Bonus: 63 (x1), 126 (x2), 189 (x3)");

  // Starting Regular right after Triple shows that the three total controls are hidden again and
  // not just left at their initial state.
  StartGame(GameMode::Regular, 1);
  EXPECT_FALSE(View().KubrPicVisible || View().TotalLabelVisible || View().KubrTotalVisible);
  EXPECT_EQ(View().BonusHint, "Points left till Bonus: 63");
}

// Goes through three states of the store in turn, each read by a new activation: all values set,
// the key not readable, and a readable key with everything off. The order matters, since the
// second step checks what survives from the first.
TEST_F(Flow, OptionsAreReadAtEveryActivation) {
  store.options = OptionValues{"roll.wav", "five.wav", "end.wav", true, true, true};
  table.FormActivate();
  EXPECT_TRUE(State().SoundOn && State().HintsOn && State().TriplePause);
  EXPECT_EQ(State().KubaroSound, "five.wav");

  // A key that cannot be opened: sound and hints on, no pause, the paths stay.
  store.options.reset();
  table.FormActivate();
  EXPECT_TRUE(State().SoundOn && State().HintsOn);
  EXPECT_FALSE(State().TriplePause);
  EXPECT_EQ(State().DiceRollSound, "roll.wav");
  EXPECT_EQ(State().GameOverSound, "end.wav");

  // Differs from the missing key above: these values were read, so the switches go off and the
  // empty paths replace the old ones.
  store.options = OptionValues{};
  table.FormActivate();
  EXPECT_FALSE(State().SoundOn || State().HintsOn || State().TriplePause);
  EXPECT_EQ(State().DiceRollSound, "");
}

// Stops in the middle of Bob's turn, with one roll made and a die held, so that a partial restart
// would show up in the dice as well as in the sheets.
TEST_F(Flow, CancelLeavesTheGameInProgressAsItWas) {
  StartGame(GameMode::Regular, 2);
  Turn(AnnPlan[0].first, Ones);
  Roll(BobDice);
  table.DiceClick(2);
  // Copies of state and view, taken before the dialog opens, to compare with after the cancel.
  const GameState before = State();
  const MainViewState viewBefore = View();

  table.NewGameClick();
  // The dialog holds a complete but different game. None of it, neither names nor mode nor player
  // count, may reach the table when the result is Cancel.
  effects.setup = {4, GameMode::Triple, {"W", "X", "Y", "Z"}, DialogResult::Cancel};
  table.FormActivate();

  EXPECT_EQ(State().PlayerCount, 2);
  EXPECT_EQ(State().Mode, GameMode::Regular);
  EXPECT_EQ(State().PlayerNames, before.PlayerNames);
  EXPECT_EQ(State().CurrentPlayer, 2);
  EXPECT_EQ(State().RollCount, 1);
  EXPECT_EQ(State().HeldDice, before.HeldDice);
  EXPECT_EQ(State().ScoreSheet, before.ScoreSheet);
  EXPECT_EQ(State().CategoryOpen, before.CategoryOpen);
  EXPECT_EQ(View().Grid, viewBefore.Grid);
  EXPECT_EQ(View().KeepMark, viewBefore.KeepMark);
  EXPECT_EQ(View().PlayerMarker, viewBefore.PlayerMarker);
}

// A named way of leaving the main window and coming back. The action receives the table because
// the cases are built before any fixture exists.
struct ActivationCase {
  const char* name;
  std::function<void(GameTable&)> action;
  friend void PrintTo(const ActivationCase& c, std::ostream* os) { *os << c.name; }
};

class ActivationsWithoutOk : public TableTest, public testing::WithParamInterface<ActivationCase> {};

// The set-up dialog was last closed with OK and still shows another game. Only a new OK starts
// one: every other way back to the main window, in any number and order, leaves the game as it is.
TEST_P(ActivationsWithoutOk, StartNoGame) {
  StartGame(GameMode::Regular, 2);
  Turn(AnnPlan[0].first, Ones);
  // The answer still reads Ok, but AcceptSetup is not called in this test. The result left in the
  // dialog must not be enough to start a game.
  effects.setup = {4, GameMode::Triple, {"W", "X", "Y", "Z"}, DialogResult::Ok};
  GetParam().action(table);
  // Taken after the action and not before it, because Replay clears the sheet itself; the
  // comparison is about the activations that follow.
  const auto sheet = State().ScoreSheet;
  const auto grid = View().Grid;
  table.FormActivate();  // a stray click into the main window first ...
  table.FormActivate();  // ... then the other window is closed
  EXPECT_EQ(State().PlayerCount, 2);
  EXPECT_EQ(State().Mode, GameMode::Regular);
  EXPECT_EQ(State().ScoreSheet, sheet);
  EXPECT_EQ(View().Grid, grid);
  EXPECT_TRUE(View().WindowEnabled);
}

// The empty action of the first case leaves just the two activations of the test body. The Options
// case also checks that the main window is disabled while the options are open and enables it
// again itself.
INSTANTIATE_TEST_SUITE_P(Commands, ActivationsWithoutOk,
                         testing::Values(ActivationCase{"TopTenOrAbout", [](GameTable&) {}},
                                         ActivationCase{"Options",
                                                        [](GameTable& t) {
                                                          t.Options1Click();
                                                          EXPECT_FALSE(t.View().WindowEnabled);
                                                          EXPECT_EQ(t.View().RollHint, "Click here to roll");
                                                          t.EnableMainWindow();
                                                        }},
                                         ActivationCase{"NewGameStillOpen", [](GameTable& t) { t.NewGameClick(); }},
                                         ActivationCase{"Replay", [](GameTable& t) { t.ReplayClick(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Flow, OkStartsItsGameAtTheNextActivationOnly) {
  StartGame(GameMode::Regular, 2);
  Turn(AnnPlan[0].first, Ones);
  table.NewGameClick();
  // Comes before the OK, so it must neither start a game nor spoil the start that the OK will ask
  // for.
  table.FormActivate();  // a click into the main window while the dialog is open
  effects.setup = {3, GameMode::Triple, {"W", "X", "Y", "Z"}, DialogResult::Ok};
  // Announces the OK; the game itself starts at the activation that follows, so the two calls are
  // needed in this order.
  table.AcceptSetup();
  table.FormActivate();
  EXPECT_EQ(State().PlayerCount, 3);
  EXPECT_EQ(State().Mode, GameMode::Triple);
  EXPECT_EQ(State().ScoreSheet, GameState().ScoreSheet);

  // Puts a score on the new sheet so that a second start would be noticed. The OK is used up by
  // one activation, and the next must leave this entry alone.
  Turn(AnnPlan[0].first, Ones);
  const auto sheet = State().ScoreSheet;
  table.FormActivate();
  EXPECT_EQ(State().ScoreSheet, sheet);
}

// The first game of the program: New Game, then the Top Ten window opened and closed from the
// main window (an activation without OK) before the set-up dialog's OK.
TEST_F(Flow, OkStartsTheFirstGameAfterADetour) {
  // The dialog is still unanswered, so the activation below has to leave the table without a
  // player and Replay disabled.
  effects.setup = {1, GameMode::Regular, {"Unfinished"}, DialogResult::None};  // the dialog not answered yet
  table.NewGameClick();
  table.FormActivate();
  EXPECT_EQ(State().CurrentPlayer, 0);
  EXPECT_FALSE(View().ReplayEnabled);

  effects.setup = {2, GameMode::Triple, {"Ann", "Bob"}, DialogResult::Ok};
  table.AcceptSetup();
  table.FormActivate();
  EXPECT_EQ(State().CurrentPlayer, 1);
  EXPECT_EQ(State().PlayerCount, 2);
  EXPECT_EQ(State().Mode, GameMode::Triple);
  EXPECT_EQ(View().PlayerUpCaption, "Ann");
  EXPECT_TRUE(View().ReplayEnabled);
  // Plays one turn to show that the game really runs: three twos give 6 in column 1, and the turn
  // passes to Bob.
  Turn({2, 2, 2, 1, 3}, Twos);
  EXPECT_EQ(State().ScoreSheet[1][1][2], 6);
  EXPECT_EQ(State().CurrentPlayer, 2);
}

// Replay is clicked during Bob's turn, with Ann's score entered and die 3 held, so the scores, the
// turn and the dice all have something to reset.
TEST_F(Flow, ReplayStartsOverWithTheSamePlayersAndMode) {
  StartGame(GameMode::Triple, 2);
  Turn(AnnPlan[0].first, Ones);
  Roll(BobDice);
  table.DiceClick(3);
  table.ReplayClick();
  EXPECT_EQ(State().CurrentPlayer, 1);
  EXPECT_EQ(State().PlayerCount, 2);
  EXPECT_EQ(State().Mode, GameMode::Triple);
  EXPECT_EQ(State().RollCount, 0);
  EXPECT_EQ(State().ScoreSheet, GameState().ScoreSheet);
  // A held die leaves traces in three places, the state, its mark in the view and its
  // clickability, and a restart has to clear them all.
  EXPECT_FALSE(State().HeldDice[3]);
  EXPECT_FALSE(View().KeepMark[3]);
  EXPECT_FALSE(State().DiceClickable[3]);
  EXPECT_FALSE(View().UndoEnabled);
  EXPECT_EQ(View().PlayerUpCaption, "Ann");
  EXPECT_EQ(View().PlayerMarker, (OneBased<bool, MaxPlayers>{false, true, false, false, false}));
  // At a restart the grid is blank throughout; the zeros for empty entries of a Triple sheet must
  // not appear yet.
  for (const auto& column : View().Grid) {
    for (const auto& cell : column) EXPECT_EQ(cell, "");
  }
}

// The Triple total shows the grand total of the player up: a new game or a Replay starts at 0,
// not at the last player's total of the game before.
TEST_F(Flow, TheTripleTotalStartsAtZeroAtEveryGameStartAndReplay) {
  for (const bool replay : {true, false}) {
    StartGame(GameMode::Triple, 2);
    Turn(AnnPlan[0].first, Ones);
    Turn(BobDice, Twos);
    // Ann's first entry is worth 3, and Bob's turn has brought the caption back to her. Without a
    // total above 0 at this point the check for "0" would prove nothing.
    ASSERT_EQ(View().KubrTotalCaption, "3");  // Ann is up again
    if (replay) {
      table.ReplayClick();
    } else {
      StartGame(GameMode::Triple, 2);
    }
    EXPECT_EQ(View().KubrTotalCaption, "0") << (replay ? "Replay" : "new game");
  }
}

TEST_F(Flow, EveryGameStartsWithBlackTitles) {
  store.options->ToolTip = true;
  for (const bool replay : {true, false}) {
    StartGame(GameMode::Regular, 1);
    // The roll is left unscored on purpose: entering a score would turn the titles black by itself
    // and hide a restart that fails to do so.
    Roll({2, 2, 2, 2, 3});
    ASSERT_TRUE(View().Categories[Twos].Blue);
    if (replay) {
      table.ReplayClick();
    } else {
      StartGame(GameMode::Regular, 2);
    }
    for (int category = Ones; category <= FullHouse; ++category) {
      EXPECT_FALSE(View().Categories[category].Blue) << (replay ? "Replay " : "new game ") << category;
    }
  }
}

// The larger game uses sheets that the first one did not, so the flags and totals are checked for
// all four players and not just the two who played.
TEST_F(Flow, AFourPlayerGameAfterATwoPlayerGameStartsWithEmptySheets) {
  StartGame(GameMode::Regular, 2);
  Turn(AnnPlan[0].first, Ones);
  Turn(BobDice, Twos);
  StartGame(GameMode::Regular, 4);
  EXPECT_EQ(State().ScoreSheet, GameState().ScoreSheet);
  EXPECT_EQ(State().ColumnTotal, GameState().ColumnTotal);
  for (int player = 1; player <= 4; ++player) {
    for (bool open : State().CategoryOpen[player]) EXPECT_TRUE(open);
  }
  // These two cells held Ann's Ones and Bob's Twos in the game before.
  EXPECT_EQ(Cell(0, 0), "");
  EXPECT_EQ(Cell(1, 1), "");
}

TEST_F(Flow, TheTurnPassesInOrderAndStaysWithASinglePlayer) {
  StartGame(GameMode::Regular, 3);
  // Player 3 is followed by player 1, so the fourth turn is Ann's second and passes to player 2.
  const int expected[] = {2, 3, 1, 2};
  for (int turn = 0; turn < 4; ++turn) {
    // The turn number doubles as the category, giving Ones to Fours. Ann plays at 0 and again at
    // 3, so she does not click a category she has already used.
    Turn(BobDice, turn);
    EXPECT_EQ(State().CurrentPlayer, expected[turn]);
    EXPECT_EQ(View().PlayerUpCaption, State().PlayerNames[expected[turn]]);
  }
  StartGame(GameMode::Regular, 1);
  // With one player the next player is the same one, so the number and the marker both stay at 1.
  Turn(BobDice, Ones);
  EXPECT_EQ(State().CurrentPlayer, 1);
  EXPECT_TRUE(View().PlayerMarker[1]);
}

}  // namespace
}  // namespace kubaro::testing_support
