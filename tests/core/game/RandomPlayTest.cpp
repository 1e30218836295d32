// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "TableFakes.h"
#include "core/game/GameTable.h"
#include "core/game/ScoreArithmetic.h"

// Long runs of arbitrary clicks, checking after every event what must always hold on the table.
namespace kubaro::testing_support {
namespace {

// Holds from the moment the window opens, before any game has started, so Play checks it after
// every step. A die may read 0 as well as 1 to 6, and each keep mark in the window must match the
// held flag in the state.
testing::AssertionResult Always(const GameTable& table) {
  const GameState& state = table.State();
  const MainViewState& view = table.View();
  if (state.RollCount < 0 || state.RollCount > RollsPerTurn) {
    return testing::AssertionFailure() << "RollCount " << state.RollCount;
  }
  for (int die = 1; die <= DiceTotal; ++die) {
    if (state.DiceValues[die] < 0 || state.DiceValues[die] > 6) return testing::AssertionFailure() << "die " << die;
    if (view.KeepMark[die] != state.HeldDice[die]) return testing::AssertionFailure() << "keep mark " << die;
  }
  return testing::AssertionSuccess();
}

// Checks the view against the player who is up. It loops to MaxPlayers rather than PlayerCount, so
// the marker of a seat nobody plays must be off too. Play calls it once started is set, since
// before that no player has been shown.
testing::AssertionResult AfterFirstStart(const GameTable& table) {
  const GameState& state = table.State();
  const MainViewState& view = table.View();
  for (int player = 1; player <= MaxPlayers; ++player) {
    if (view.PlayerMarker[player] != (player == state.CurrentPlayer)) {
      return testing::AssertionFailure() << "marker " << player << " with player " << state.CurrentPlayer << " up";
    }
  }
  if (view.PlayerUpCaption != state.PlayerNames[state.CurrentPlayer]) {
    return testing::AssertionFailure() << "PlayerUp shows " << view.PlayerUpCaption;
  }
  return testing::AssertionSuccess();
}

// Holds only during a running game, so Play skips it when the game is over or a start is pending.
// Besides the buttons and lamps it recomputes every column total from the sheet, which catches a
// total that drifted through scoring and undo.
testing::AssertionResult WhilePlaying(const GameTable& table) {
  const GameState& state = table.State();
  const MainViewState& view = table.View();
  for (int category = Ones; category <= FiveOfAKind; ++category) {
    if (view.Categories[category].Visible != state.CategoryOpen[state.CurrentPlayer][category]) {
      return testing::AssertionFailure() << "button " << CategoryTitles[category];
    }
  }
  for (int lamp = 1; lamp <= RollsPerTurn; ++lamp) {
    // Lamps go out from the highest number down: with three rolls a turn and one taken, lamps 1
    // and 2 are lit and lamp 3 is dark.
    if (view.RollLamp[lamp] != (lamp <= RollsPerTurn - state.RollCount)) {
      return testing::AssertionFailure() << "lamp " << lamp << " at roll " << state.RollCount;
    }
  }
  if (view.RollEnabled != (state.RollCount < RollsPerTurn)) return testing::AssertionFailure() << "Roll enabled";
  for (int player = 1; player <= state.PlayerCount; ++player) {
    for (int column = 1; column <= TripleColumns; ++column) {
      int sum = 0;
      // Negative cells are raised to 0, so a marker in the sheet takes nothing off the total.
      for (int row = 1; row <= SheetRowCount; ++row) sum += std::max<int>(state.ScoreSheet[player][column][row], 0);
      if (state.ColumnTotal[player][column] != ToScore(sum)) {
        return testing::AssertionFailure() << "total of player " << player << " column " << column;
      }
    }
  }
  return testing::AssertionSuccess();
}

// A click on a category keeps the promise the table's situation made just before it: an offered
// category writes exactly the offered points in the offered column, any other click writes nothing.
testing::AssertionResult KeptThePromise(const TableSituation& before, const GameState& was, const GameTable& table,
                                        int category) {
  const GameState& now = table.State();
  // The player comes from the state before the click, because a scoring can pass the turn on and
  // the score belongs to the one who clicked.
  const int player = was.CurrentPlayer;
  std::optional<ScoringOption> offered;
  for (const ScoringOption& option : before.Scorings) {
    if (option.Category == category) offered = option;
  }
  // The five of a kind is offered in a field of its own, so that field decides for this category,
  // also when it is empty.
  if (category == FiveOfAKind) offered = before.FiveOfAKind;
  if (!offered) {
    // The whole sheet is compared, so a score written for another player or in another column is
    // caught as well.
    if (now.ScoreSheet != was.ScoreSheet) return testing::AssertionFailure() << "a click not offered wrote a score";
    return testing::AssertionSuccess();
  }
  const int row = SheetRowOf(category);
  // Measures what the click added, not what the cell holds: a five of a kind cell going from 50 to
  // 100 counts as 50 written.
  const int written = CountedScore(now.ScoreSheet[player][offered->Column][row]) -
                      CountedScore(was.ScoreSheet[player][offered->Column][row]);
  // A five of a kind cell that has reached INT16_MAX may gain less than offered: from 32750 an
  // offer of 50 has room for only 17.
  if (written != offered->Points && !(category == FiveOfAKind && now.ScoreSheet[player][1][row] == INT16_MAX)) {
    return testing::AssertionFailure() << CategoryTitles[category] << " offered " << offered->Points << " in column "
                                       << offered->Column << ", wrote " << written;
  }
  return testing::AssertionSuccess();
}

// One seeded run: a fresh table and a stream of events drawn from the seed.
class RandomRun {
 public:
  explicit RandomRun(unsigned seed) : engine(seed), random(engine) {
    table.FormCreate();
    table.FormActivate();
  }

  // Adds the games ended in this run to finished, index 0 for Regular and 1 for Triple, without
  // clearing it, so one array can total several runs.
  void Play(int steps, int (&finished)[2]);

 private:
  struct Event {
    const char* name;
    double weight;
    std::function<void()> run;
  };

  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine); }
  bool Coin(double p) { return std::bernoulli_distribution(p)(engine); }

  // Draws evenly among the buttons on show, which keeps games moving towards their end. With none
  // on show it falls back to any category, as a draw from 0 to -1 would be undefined.
  int VisibleCategory() {
    std::vector<int> visible;
    for (int category = Ones; category <= FiveOfAKind; ++category) {
      if (table.View().Categories[category].Visible) visible.push_back(category);
    }
    return visible.empty() ? Pick(Ones, FiveOfAKind) : visible[Pick(0, static_cast<int>(visible.size()) - 1)];
  }

  // The situation and the state are taken as copies before the click, since KeptThePromise needs
  // both sides of it.
  void ClickCategory(int category) {
    const TableSituation before = table.Situation();
    const GameState was = table.State();
    table.CategoryClick(category);
    EXPECT_TRUE(KeptThePromise(before, was, table, category));
  }

  // Tests both directions: an offered roll must raise the count by one, and a roll not offered
  // must not. At the third roll, for instance, the count may not become 4.
  void ClickRoll() {
    const bool offered = table.Situation().CanRoll;
    const int rolls = table.State().RollCount;
    table.RollClick();
    EXPECT_EQ(table.State().RollCount == rolls + 1, offered) << "Roll offered " << offered;
  }

  // Fills in the set-up between the click that opens the dialog and its OK. Names run from P0 to
  // P99, so two players can share one.
  void NewGame(bool ok) {
    table.NewGameClick();
    effects.setup.PlayerCount = Pick(1, MaxPlayers);
    effects.setup.Mode = Coin(0.5) ? GameMode::Triple : GameMode::Regular;
    for (auto& name : effects.setup.Names) name = "P" + std::to_string(Pick(0, 99));
    effects.setup.Result = ok ? DialogResult::Ok : DialogResult::Cancel;
    if (ok) table.AcceptSetup();
    // The main window's activation may come late, or never (a compositor that does not hand it
    // back): the events drawn next then come between the dialog's OK and the game's start.
    if (Coin(0.5)) Activate();
  }

  // StartPending is read before the activation because the activation is what starts the game. A
  // cancelled dialog after an unanswered OK leaves Result at Cancel, and started is then not set
  // here. Once set, started stays true for the run.
  void Activate() {
    const bool pending = table.State().StartPending;
    table.FormActivate();
    if (pending && effects.setup.Result == DialogResult::Ok) {
      table.ShowPlayerUp(effects.setup.Names[0]);
      started = true;
    }
  }

  // One time in ten the store has no options at all, so the table also meets that case.
  void RandomOptions() {
    if (Coin(0.1)) {
      store.options.reset();
    } else {
      store.options = OptionValues{"roll.wav", "five.wav", "end.wav", Coin(0.5), Coin(0.5), Coin(0.5)};
    }
  }

  // Weights are relative and add up to 74.2. New Game with OK, at 0.1, comes about five times in
  // 4000 steps, rare enough for games to be played out. The lambdas capture this, so the list must
  // not outlive the run.
  std::vector<Event> Events() {
    return {
        {"Roll", 20, [this] { ClickRoll(); }},
        {"space bar", 4, [this] { table.RollKeyPress(Coin(0.8) ? ' ' : 'r'); }},
        {"die", 8, [this] { table.DiceClick(Pick(1, DiceTotal)); }},
        {"NoChecks", 2, [this] { table.NoChecksClick(); }},
        {"open category", 30, [this] { ClickCategory(VisibleCategory()); }},
        {"any category", 5, [this] { ClickCategory(Pick(Ones, FiveOfAKind)); }},
        {"Undo", 4, [this] { table.UndoClick(); }},
        {"Replay", 0.1, [this] { table.ReplayClick(); }},
        {"New Game, OK", 0.1, [this] { NewGame(true); }},
        {"New Game, Cancel", 0.2, [this] { NewGame(false); }},
        {"Top Ten or About", 0.5, [this] { Activate(); }},
        {"Options", 0.3,
         [this] {
           // The store changes while the dialog is open, so the activation that follows meets the
           // new options.
           table.Options1Click();
           RandomOptions();
           table.EnableMainWindow();
           Activate();
         }},
    };
  }

  void RestartAfterGameOver() {
    if (Coin(0.5)) {
      NewGame(true);
    } else {
      table.ReplayClick();
    }
  }

  // The order of the members matters: random is built from engine, and table from effects, store
  // and random, so each must be declared after what it uses.
  std::mt19937 engine;
  RecordingEffects effects;
  FakeStore store;
  SeededRandom random;
  GameTable table{effects, store, random};
  bool started = false;
};

// Draws one event per step and checks the table after it, from the rules that always hold to those
// of a running game. The ASSERT macros leave only this method, so the caller has to look for a
// fatal failure itself.
void RandomRun::Play(int steps, int (&finished)[2]) {
  const auto events = Events();
  std::vector<double> weights;
  for (const auto& event : events) weights.push_back(event.weight);
  std::discrete_distribution<std::size_t> choose(weights.begin(), weights.end());
  for (int step = 0; step < steps; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    const bool overBefore = table.IsGameOver();
    // A finished game is restarted here with a chance of one in twenty per step. Until then
    // ordinary events go on, which tests clicks on a table whose game is over.
    if (overBefore && Coin(0.05)) {
      SCOPED_TRACE("restart");
      ASSERT_NO_THROW(RestartAfterGameOver());
    } else {
      const Event& event = events[choose(engine)];
      SCOPED_TRACE(event.name);
      ASSERT_NO_THROW(event.run());
    }
    // Compares with the state before the event, so a game counts once, at the step that ended it,
    // and not at each step it stays over.
    if (!overBefore && table.IsGameOver()) {
      ++finished[table.State().Mode == GameMode::Triple];
      Activate();  // the game-over window is closed
    }
    ASSERT_TRUE(Always(table));
    if (started) {
      ASSERT_TRUE(AfterFirstStart(table));
    }
    // A set-up's OK enables Roll for the game it is about to start.
    if (started && !table.IsGameOver() && !table.State().StartPending) {
      ASSERT_TRUE(WhilePlaying(table));
    }
  }
}

TEST(RandomPlay, EveryEventKeepsTheTableConsistent) {
  int finished[2] = {0, 0};
  for (unsigned seed = 1; seed <= 16; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    RandomRun run(seed);
    run.Play(4000, finished);
    // Stops at the first seed that fails; without this the remaining runs would go on after a
    // fatal failure in Play.
    if (testing::Test::HasFatalFailure()) return;
  }
  // The runs are long enough to finish games of both modes.
  EXPECT_GT(finished[0], 0);
  EXPECT_GT(finished[1], 0);
}

}  // namespace
}  // namespace kubaro::testing_support
