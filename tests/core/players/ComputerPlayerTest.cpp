// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/game/GameTable.h"
#include "core/game/SituationSheet.h"
#include "core/game/TableFakes.h"
#include "core/game/TableSituation.h"
#include "core/players/ComputerPlayer.h"
#include "core/players/TableDriver.h"
#include "core/strategy/SharedRegularTable.h"

// The computer players' moves: what each strength does in situations whose right answer a keen
// player knows, that every move is one the table offers, and that their games run to the end.
namespace kubaro::testing_support {
namespace {

using Keep = std::array<bool, DiceTotal>;

constexpr std::array<ComputerStrength, 3> Strengths = {ComputerStrength::Easy, ComputerStrength::Good,
                                                       ComputerStrength::Expert};

using Sheet = SituationSheet;

ComputerMove Roll(Keep keep) { return {ComputerMove::Kind::Roll, keep, -1}; }
ComputerMove Score(int category) { return {ComputerMove::Kind::Score, {}, category}; }

struct TellingCase {
  std::string what;
  Sheet sheet;
  ComputerStrength strength;
  ComputerMove expected;
};

std::vector<TellingCase> TellingCases() {
  const Sheet fiveFours(GameMode::Regular, {4, 4, 4, 4, 4}, 2);
  const Sheet fiveSixesTriple(GameMode::Triple, {6, 6, 6, 6, 6}, 1);
  const Sheet nearlyLarge(GameMode::Regular, {1, 2, 3, 4, 6}, 1);
  const Sheet threeSixes(GameMode::Regular, {6, 2, 6, 5, 6}, 2);
  const Sheet fullHouse(GameMode::Regular, {3, 2, 3, 2, 3}, 0);
  const Sheet poorLast = Sheet(GameMode::Regular, {1, 1, 2, 4, 6}, 0).OnlyOpen({Ones, Chance}, {0, 4, 6, 12, 15, 18});
  std::vector<TellingCase> cases;
  for (const ComputerStrength strength : Strengths) {
    cases.push_back({"five equal dice are claimed", fiveFours, strength, Score(FiveOfAKind)});
    cases.push_back({"five equal dice are claimed in Triple", fiveSixesTriple, strength, Score(FiveOfAKind)});
    cases.push_back({"three sixes are kept", threeSixes, strength, Roll({true, false, true, false, true})});
  }
  for (const ComputerStrength strength : {ComputerStrength::Good, ComputerStrength::Expert}) {
    cases.push_back(
        {"1-2-3-4 is kept for the large straight", nearlyLarge, strength, Roll({true, true, true, true, false})});
    cases.push_back({"a poor last roll goes to Ones, not Chance", poorLast, strength, Score(Ones)});
    cases.push_back({"a full house on the last roll is scored as one", fullHouse, strength, Score(FullHouse)});
  }
  return cases;
}

TEST(ComputerPlayerTest, TellingSituations) {
  for (const TellingCase& c : TellingCases()) {
    auto player = MakeComputerPlayer(c.strength, 1, &SharedRegularTable());
    const ComputerMove move = player->Decide(c.sheet.Now(), c.sheet.state);
    EXPECT_EQ(move, c.expected) << ComputerStrengthNames[static_cast<int>(c.strength)] << ": " << c.what << " (got "
                                << (move.What == ComputerMove::Kind::Score ? "score " : "roll ") << move.Category
                                << ")";
  }
}

// The beginner keeps its most common face, but does not see the straight coming.
TEST(ComputerPlayerTest, EasyKeepsItsMostCommonFace) {
  struct Case {
    Dice dice;
    Keep keep;
  } cases[] = {
      {{1, 2, 4, 5, 6}, {false, false, false, false, true}},  // all faces once: the highest
      {{2, 5, 2, 5, 1}, {false, true, false, true, false}},   // two pairs: the higher
      {{3, 3, 3, 6, 1}, {true, true, true, false, false}},
  };
  for (const Case& c : cases) {
    const Sheet sheet(GameMode::Regular, c.dice, 2);
    auto easy = MakeComputerPlayer(ComputerStrength::Easy, 7, nullptr);
    EXPECT_EQ(easy->Decide(sheet.Now(), sheet.state), Roll(c.keep)) << c.dice[0] << c.dice[1] << c.dice[2];
  }
}

// Its whims are its own: the same seed makes the same choices, and over many seeds it mostly
// takes the most points and sometimes squanders them.
TEST(ComputerPlayerTest, EasyScoresOnSeededWhims) {
  const Sheet poorLast(GameMode::Regular, {1, 1, 2, 4, 6}, 0);
  int mostPoints = 0;
  int others = 0;
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    auto easy = MakeComputerPlayer(ComputerStrength::Easy, seed, nullptr);
    auto twin = MakeComputerPlayer(ComputerStrength::Easy, seed, nullptr);
    const ComputerMove move = easy->Decide(poorLast.Now(), poorLast.state);
    ASSERT_EQ(move, twin->Decide(poorLast.Now(), poorLast.state)) << "seed " << seed;
    ASSERT_EQ(move.What, ComputerMove::Kind::Score);
    ++(move.Category == Chance ? mostPoints : others);
  }
  EXPECT_GT(mostPoints, 100);
  EXPECT_GT(others, 20);
}

TEST(ComputerPlayerTest, RefusesWhatItCannotAnswer) {
  const Sheet sheet(GameMode::Regular, {1, 2, 3, 4, 6}, 1);
  auto expert = MakeComputerPlayer(ComputerStrength::Expert, 1, nullptr);
  EXPECT_THROW(expert->Decide(sheet.Now(), sheet.state), std::logic_error);
  auto good = MakeComputerPlayer(ComputerStrength::Good, 1, nullptr);
  EXPECT_THROW(good->Decide(DescribeSituation(sheet.state, sheet.view, true), sheet.state), std::invalid_argument);
}

// The clicks of a move: only the dice whose keep mark differs, then Roll; or the category.
TEST(TableDriverTest, CallsForAMove) {
  TableSituation now;
  now.Kept = {false, true, true, false, false, false};
  using K = TableCall::Kind;
  struct Case {
    const char* what;
    ComputerMove move;
    std::vector<TableCall> calls;
  } cases[] = {
      {"keeps as marked", Roll({true, true, false, false, false}), {{K::Roll, 0}}},
      {"marks changed",
       Roll({true, false, false, true, true}),
       {{K::ToggleDie, 2}, {K::ToggleDie, 4}, {K::ToggleDie, 5}, {K::Roll, 0}}},
      {"score", Score(FullHouse), {{K::Category, FullHouse}}},
  };
  for (const Case& c : cases) EXPECT_EQ(CallsFor(c.move, now), c.calls) << c.what;
}

// A table with fakes around it and the seats taken by the given strengths.
class ComputerGame {
 public:
  ComputerGame(GameMode mode, const std::vector<ComputerStrength>& seats, unsigned seed) : engine_(seed) {
    table.FormCreate();
    table.FormActivate();
    effects_.setup = {static_cast<int>(seats.size()), mode, {"Ann", "Bob", "Cy", "Di"}, DialogResult::Ok};
    table.NewGameClick();
    table.AcceptSetup();
    table.FormActivate();
    table.ShowPlayerUp("Ann");
    const strategy::RegularTable* regular = mode == GameMode::Regular ? &SharedRegularTable() : nullptr;
    for (const ComputerStrength strength : seats) players.push_back(MakeComputerPlayer(strength, seed, regular));
  }

  ComputerPlayer& Up() { return *players.at(table.State().CurrentPlayer - 1); }

  RecordingEffects effects_;
  FakeStore store_;
  std::mt19937 engine_;
  SeededRandom random_{engine_};
  GameTable table{effects_, store_, random_};
  std::vector<std::unique_ptr<ComputerPlayer>> players;
};

constexpr int MovesInAnyGame = 4 * 13 * 3 * 20;  // far beyond the longest game

// Whole games of each strength in both modes end at game over, every seat having filled its sheet:
// twelve Regular categories (a claim of five equal dice restarts the turn), or 13 x 3 Triple cells.
TEST(ComputerPlayerTest, WholeGamesEndAtGameOver) {
  for (const GameMode mode : {GameMode::Regular, GameMode::Triple}) {
    const char* name = mode == GameMode::Regular ? "Regular" : "Triple";
    ComputerGame game(mode, {Strengths.begin(), Strengths.end()}, 11);
    std::array<int, Strengths.size()> scorings{};
    for (int step = 0; step < MovesInAnyGame && !game.table.IsGameOver(); ++step) {
      const TableSituation now = game.table.Situation();
      const ComputerMove move = game.Up().Decide(now, game.table.State());
      const bool claim = mode == GameMode::Regular && move.Category == FiveOfAKind;
      if (move.What == ComputerMove::Kind::Score && !claim) ++scorings[now.PlayerUp - 1];
      for (const TableCall& call : CallsFor(move, now)) Perform(game.table, call);
    }
    ASSERT_TRUE(game.table.IsGameOver()) << name;
    const int sheet = mode == GameMode::Regular ? Chance + 1 : CategoryCount * TripleColumns;
    for (const int count : scorings) EXPECT_EQ(count, sheet) << name;
    ASSERT_EQ(game.store_.recorded.size(), 1u) << name;
    for (const PlayerResult& result : game.store_.recorded[0].players)
      EXPECT_GT(result.Score, 0) << name << " " << result.Name;
  }
}

testing::AssertionResult Offered(const ComputerMove& move, const TableSituation& now) {
  if (move.What == ComputerMove::Kind::Roll) {
    if (!now.CanRoll) return testing::AssertionFailure() << "a roll with none left";
    for (int die = 1; die <= DiceTotal; ++die) {
      if (move.Keep[die - 1] != now.Kept[die] && !now.CanKeep[die]) return testing::AssertionFailure() << "die " << die;
    }
    return testing::AssertionSuccess();
  }
  if (move.Category == FiveOfAKind && now.FiveOfAKind) return testing::AssertionSuccess();
  for (const ScoringOption& option : now.Scorings) {
    if (option.Category == move.Category) return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "category " << move.Category << " not offered";
}

// Every strength is asked at every step of seeded games in which the move made is any strength's,
// so each meets sheets the others lead to; every answer must be a move the table offers, and a
// move made must take effect.
TEST(ComputerPlayerTest, EveryStrengthMakesOnlyOfferedMoves) {
  for (const GameMode mode : {GameMode::Regular, GameMode::Triple}) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
      ComputerGame game(mode, {Strengths.begin(), Strengths.end()}, seed);
      std::mt19937 pick(seed);
      for (int step = 0; step < MovesInAnyGame && !game.table.IsGameOver(); ++step) {
        const TableSituation now = game.table.Situation();
        std::vector<ComputerMove> moves;
        for (auto& player : game.players) {
          moves.push_back(player->Decide(now, game.table.State()));
          ASSERT_TRUE(Offered(moves.back(), now)) << "seed " << seed << " step " << step;
        }
        const ComputerMove& made = moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(pick)];
        for (const TableCall& call : CallsFor(made, now)) Perform(game.table, call);
        const TableSituation after = game.table.Situation();
        const bool rolled = after.RollsLeft == now.RollsLeft - 1;
        const bool turnOver = after.GameOver || after.RollsLeft == RollsPerTurn;
        ASSERT_TRUE(made.What == ComputerMove::Kind::Roll ? rolled : turnOver) << "seed " << seed << " step " << step;
      }
      EXPECT_TRUE(game.table.IsGameOver()) << "seed " << seed;
    }
  }
}

}  // namespace
}  // namespace kubaro::testing_support
