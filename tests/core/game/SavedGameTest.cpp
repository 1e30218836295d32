// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game/SavedGame.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "TableFakes.h"
#include "TableFixture.h"
#include "core/game/GameTable.h"

// A saved game puts the table back exactly as it was, and a damaged one is refused whole.
namespace kubaro::testing_support {
namespace {

// Hears the moments a game is saved at: after a scoring (once the next turn has begun) and an undo.
struct SavingMoments : TableListener {
  void CategoryScored(int, int, int, int) override { scored = true; }
  void FiveOfAKindClaimed(int, int) override { scored = true; }
  // A turn that begins without a scoring before it, such as the first of a game, makes no save
  // due. The exchange clears the flag, so one scoring gives one save.
  void TurnBegan(int) override {
    if (std::exchange(scored, false)) due = true;
  }
  void MoveUndone(int, int) override { due = true; }
  // The totals also serve as the sign that the game has ended: the loops below run until results
  // holds a value.
  void GameOver(const std::vector<PlayerResult>& totals) override { results = totals; }

  bool scored = false;
  // Stays set until the test takes it with std::exchange.
  bool due = false;
  std::optional<std::vector<PlayerResult>> results;
};

// One table and the player at it, both driven by one engine: two tables whose engines are in the
// same state make the same moves with the same dice.
class Seat {
 public:
  // Takes the engine by value, so a seat built from another seat's engine starts at the same point
  // of the stream and then runs on its own. The options are in the store before the table is
  // created and activated.
  Seat(std::mt19937 engine, const OptionValues& options) : engine_(engine) {
    store_.options = options;
    table.AddListener(moments);
    table.FormCreate();
    table.FormActivate();
  }

  // All four names are always filled in; the player count decides how many of them play.
  void Start(GameMode mode, int players) {
    effects_.setup = {players, mode, {"Ann", "Bob", "Cy", "Di"}, DialogResult::Ok};
    table.NewGameClick();
    table.AcceptSetup();
    table.FormActivate();
  }

  // One click of a player who rolls, keeps now and then, scores, and sometimes takes a move back.
  void Step() {
    // Out of 100 draws, 0 to 39 roll, 40 to 54 click a die, 55 to 59 undo and 60 to 99 score. The
    // category is drawn from all of them, open or not, so a step may be a click the table does not
    // take.
    const int pick = Pick(0, 99);
    if (pick < 40) {
      table.RollClick();
    } else if (pick < 55) {
      table.DiceClick(Pick(1, DiceTotal));
    } else if (pick < 60) {
      table.UndoClick();
    } else {
      table.CategoryClick(Pick(Ones, FiveOfAKind));
    }
  }

  // Returns the engine itself, not a copy: a number drawn through it moves this seat's own dice
  // and choices along.
  std::mt19937& Engine() { return engine_; }

  SavingMoments moments;
  GameTable table{effects_, store_, random_};

 private:
  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }

  std::mt19937 engine_;
  RecordingEffects effects_;
  FakeStore store_;
  SeededRandom random_{engine_};
};

// Only words the failure message; the caller has already found the views unequal. Each entry gives
// the restored value first, then the expected one. A difference in a field not looked at here is
// reported as elsewhere, so the text is never empty.
std::string ViewDifference(const MainViewState& restored, const MainViewState& was) {
  std::string found;
  for (int category = Ones; category <= FiveOfAKind; ++category) {
    if (!(restored.Categories[category] == was.Categories[category])) found += " button " + std::to_string(category);
  }
  for (int column = 0; column < GridColumnCount; ++column) {
    for (int row = 0; row < GridRowCount; ++row) {
      if (restored.Grid[column][row] != was.Grid[column][row]) {
        found += " cell " + std::to_string(column) + "," + std::to_string(row) + " '" + restored.Grid[column][row] +
                 "' for '" + was.Grid[column][row] + "'";
      }
    }
  }
  if (restored.DieFace != was.DieFace || restored.KeepMark != was.KeepMark) found += " dice";
  if (restored.RollLamp != was.RollLamp || restored.RollEnabled != was.RollEnabled) found += " rolls";
  if (restored.KubrTotalCaption != was.KubrTotalCaption)
    found += " total " + restored.KubrTotalCaption + " for " + was.KubrTotalCaption;
  if (restored.UndoEnabled != was.UndoEnabled) found += " undo";
  if (restored.BonusHint != was.BonusHint || restored.RollHint != was.RollHint) found += " hints";
  return found.empty() ? " elsewhere" : found;
}

// Sends the game on two trips, through its text and through a fresh table, and expects it
// unchanged from both. The checks go from the saved data to the window, so the first message
// points at the earliest stage that went wrong.
testing::AssertionResult ComesBackTheSame(const GameTable& table, const OptionValues& options) {
  const SavedGame saved = table.Saved();
  if (const auto fault = SavedGameFault(saved)) return testing::AssertionFailure() << "refused: " << *fault;
  const auto read = ReadSavedGame(WriteSavedGame(saved));
  if (!std::holds_alternative<SavedGame>(read)) return testing::AssertionFailure() << std::get<std::string>(read);
  if (std::get<SavedGame>(read) != saved) return testing::AssertionFailure() << "the text changed the game";
  // The fresh table gets the same options, so a difference in the window cannot come from them.
  // The engine's seed does not matter, as no step is played on this seat.
  Seat fresh(std::mt19937(0), options);
  fresh.table.Resume(saved);
  if (fresh.table.Saved() != saved) return testing::AssertionFailure() << "the table changed the game";
  if (!(fresh.table.View() == table.View())) {
    return testing::AssertionFailure() << "the window differs: " << ViewDifference(fresh.table.View(), table.View());
  }
  // Compares only how many scorings are open, not which ones.
  if (fresh.table.Situation().Scorings.size() != table.Situation().Scorings.size()) {
    return testing::AssertionFailure() << "the moves open differ";
  }
  return testing::AssertionSuccess();
}

// The limit of steps keeps a resumed game that never ends from hanging the test. It then returns
// an empty list, which does not equal the real totals and so fails the comparison.
std::vector<PlayerResult> PlayToTheEnd(Seat& seat) {
  for (int step = 0; step < 20000 && !seat.moments.results; ++step) seat.Step();
  return seat.moments.results.value_or(std::vector<PlayerResult>{});
}

// Every save of many random games restores the same window; a game resumed at one of its saves
// and played on with the same dice ends with the same totals as the game played straight through.
TEST(SavedGame, EverySaveOfRandomGamesRestoresTheSameTable) {
  int saves = 0;
  for (unsigned seed = 1; seed <= 48; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    // The seed also picks the set-up, so a failing seed names its whole case. Seed 5, for example,
    // plays Regular with both of the last two switches on, as 5 % 3 is 2 and 5 % 4 is 1.
    const GameMode mode = seed % 2 == 0 ? GameMode::Triple : GameMode::Regular;
    const OptionValues options{"", "", "", false, seed % 3 != 0, seed % 4 == 1};
    Seat seat(std::mt19937(seed), options);
    seat.Start(mode, static_cast<int>(seed % MaxPlayers) + 1);
    std::optional<Seat> resumed;
    while (!seat.moments.results) {
      seat.Step();
      // The exchange stands first so that the flag is cleared even when the game is over. No save
      // is checked once the game has ended.
      if (!std::exchange(seat.moments.due, false) || seat.table.IsGameOver()) continue;
      ++saves;
      ASSERT_TRUE(ComesBackTheSame(seat.table, options));
      // Resumes at about one save in eight, once per game. The order of the test matters: after
      // the resumption no further number may be drawn here, or the first seat's dice would run
      // ahead of the resumed seat's and the totals could not be compared.
      if (!resumed && seat.Engine()() % 8 == 0) {
        // The engine is copied after the draw above, so both seats go on from the same state.
        resumed.emplace(seat.Engine(), options);
        resumed->table.Resume(seat.table.Saved());
      }
    }
    // Without a resumed seat the comparison of totals would have nothing to compare.
    ASSERT_TRUE(resumed.has_value()) << "no game was resumed";
    EXPECT_EQ(PlayToTheEnd(*resumed), *seat.moments.results);
  }
  // Guards against a test that passes because hardly any save came due over the 48 games.
  EXPECT_GT(saves, 1000);
}

// A small two-player Regular game after a few turns, and its text.
class DamagedGame : public TableTest {
 protected:
  // Leaves Ann with 3 in Ones and 24 in Sixes, Bob with Chance scored, Bob up, and Ann's Sixes as
  // the move that can be undone. The edits below rely on these cells.
  SavedGame Played() {
    StartGame(GameMode::Regular, 2);
    Turn({1, 1, 1, 2, 3}, Ones);
    Turn(BobDice, Chance);
    Turn({6, 6, 6, 6, 5}, Sixes);
    return table.Saved();
  }
};

struct Damage {
  const char* What;
  std::function<void(SavedGame&)> Edit;
  // A part of the expected message, not the whole of it.
  const char* Reason;
  bool Written = true;  // the text carries the damage (it leaves empty seats out)
};

TEST_F(DamagedGame, IsRefusedWholeWithItsReason) {
  const SavedGame good = Played();
  // The untouched game must pass first; otherwise a refusal below would say nothing about the
  // damage.
  ASSERT_EQ(SavedGameFault(good), std::nullopt);
  // Each edit aims at one rule. A 6 in Ones, for example, cannot come from five dice, whose
  // highest score there is 5, and player 3 cannot be up in a game of two.
  const std::vector<Damage> damages = {
      {"no players", [](SavedGame& g) { g.Players.clear(); }, "0 players"},
      {"five players", [](SavedGame& g) { g.Players.resize(5); }, "5 players"},
      {"a score in an open category", [](SavedGame& g) { g.Sheet[2][1][SheetRowOf(Twos)] = 4; }, "open and scored"},
      {"a total that does not add up", [](SavedGame& g) { ++g.ColumnTotal[1][1]; }, "do not add up"},
      {"a score no dice give", [](SavedGame& g) { g.Sheet[1][1][SheetRowOf(Ones)] = 6; }, "impossible"},
      {"a bonus not earned",
       [](SavedGame& g) {
         // The total is raised with the bonus, from 27 to 62, so the column still adds up and the
         // refusal has to come from the bonus rule.
         g.BonusAwarded[1][1] = true;
         g.Sheet[1][1][BonusSheetRow] = 35;
         g.ColumnTotal[1][1] += 35;
       },
       "bonus"},
      {"a Triple column in a Regular game", [](SavedGame& g) { g.Sheet[1][2][SheetRowOf(Ones)] = 2; }, "Triple column"},
      {"nobody up", [](SavedGame& g) { g.CurrentPlayer = 3; }, "nobody is up"},
      {"one player's sheet in a Regular grid", [](SavedGame& g) { g.SheetShown = 2; }, "sheet shown"},
      {"a die of seven", [](SavedGame& g) { g.Faces[2] = 7; }, "no face"},
      {"four rolls", [](SavedGame& g) { g.RollCount = 4; }, "rolls"},
      {"an empty seat with scores", [](SavedGame& g) { g.Sheet[4][1][1] = 3; }, "empty seat", false},
      {"an undo of an empty cell", [](SavedGame& g) { g.Undo.Row = static_cast<std::int16_t>(GridRowOf(Fours)); },
       "undo"},
      {"an undo of the computer's choice", [](SavedGame& g) { g.Players[0].Kind = PlayerKind::Easy; }, "computer"},
      {"claims that do not match", [](SavedGame& g) { g.FiveOfAKindTotal[1] = 50; }, "claims"},
      {"a name over two lines", [](SavedGame& g) { g.Players[0].Name = "Ann\nBob"; }, "name"},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.What);
    // Every case starts from a new copy, so damages do not pile up.
    SavedGame game = good;
    damage.Edit(game);
    const auto fault = SavedGameFault(game);
    ASSERT_TRUE(fault.has_value());
    EXPECT_NE(fault->find(damage.Reason), std::string::npos) << *fault;
    if (damage.Written) {
      // Reading the text must refuse the damage too, though here the reason is not compared. The
      // empty seat with scores is left out because its damage is never written, so its text would
      // read back as a good game.
      EXPECT_TRUE(std::holds_alternative<std::string>(ReadSavedGame(WriteSavedGame(game))));
    }
  }
}

TEST_F(DamagedGame, TextThatCannotBeReadIsRefused) {
  const std::string good = WriteSavedGame(Played());
  ASSERT_TRUE(std::holds_alternative<SavedGame>(ReadSavedGame(good)));
  // Replaces the first occurrence only, so a change to "person " hits the first player's line. The
  // text must contain what is looked for: a failed find gives npos, and replace then throws.
  const auto replaced = [&good](const std::string& from, const std::string& to) {
    std::string text = good;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  // Covers text that is empty, foreign, cut in half or too long, then single words and numbers
  // changed in a good one. Only the changed number in the heading is reported as a newer version;
  // a reader that gave that reason for other damage would fail here.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "it cannot be read"},
      {"not a saved game\n", "it cannot be read"},
      {good.substr(0, good.size() / 2), "it cannot be read"},
      {good + "extra 1\n", "it cannot be read"},
      {replaced("saved game 1", "saved game 2"), "newer version"},
      {replaced("mode 1", "mode 3"), "it cannot be read"},
      {replaced("players 2", "players 3"), "it cannot be read"},
      {replaced("dice ", "dice x"), "it cannot be read"},
      {replaced("person ", "computer Person "), "it cannot be read"},
      {replaced("person ", "computer Wizard "), "it cannot be read"},
      {replaced("person ", "robot "), "it cannot be read"},
      {replaced("totals 1 ", "totals 1 99999 "), "it cannot be read"},
      {replaced("open 1 ", "open 1 2 "), "it cannot be read"},
  };
  for (const auto& [text, reason] : cases) {
    SCOPED_TRACE(text);
    const auto read = ReadSavedGame(text);
    ASSERT_TRUE(std::holds_alternative<std::string>(read));
    EXPECT_NE(std::get<std::string>(read).find(reason), std::string::npos) << std::get<std::string>(read);
  }
}

TEST_F(DamagedGame, ComputerSeatsKeepTheirStrength) {
  SavedGame game = Played();
  // With the undo left on, the game would be refused, since the last move is Ann's and her seat
  // becomes a computer's below.
  game.UndoEnabled = false;  // the computer's last choice stands
  game.Players[0].Kind = PlayerKind::Expert;
  // The name itself begins with a strength, which checks that only the first word after "computer"
  // is read as the strength and the rest stays the name.
  game.Players[1] = {"Easy Ed", PlayerKind::Easy};
  const std::string text = WriteSavedGame(game);
  EXPECT_NE(text.find("computer Expert Ann\n"), std::string::npos) << text;
  const auto read = ReadSavedGame(text);
  ASSERT_TRUE(std::holds_alternative<SavedGame>(read));
  EXPECT_EQ(std::get<SavedGame>(read), game);
  // The kinds must survive the table as well as the text.
  table.Resume(game);
  EXPECT_EQ(table.Saved().Players, game.Players);
}

TEST_F(DamagedGame, TripleColumnsFillInOrder) {
  StartGame(GameMode::Triple, 1);
  Turn({1, 1, 1, 2, 3}, Ones);
  SavedGame game = table.Saved();
  ASSERT_EQ(SavedGameFault(game), std::nullopt);
  // Puts a score into the third column of Twos while the first two are empty. 6 is a score three
  // twos can give, and the column total is set to match, so the skipped column is what remains to
  // be refused.
  game.Sheet[1][3][SheetRowOf(Twos)] = 6;
  game.ColumnTotal[1][3] = 6;
  ASSERT_TRUE(SavedGameFault(game).has_value());
  EXPECT_NE(SavedGameFault(game)->find("skips a column"), std::string::npos);
}

}  // namespace
}  // namespace kubaro::testing_support
