// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/strategy/TripleSimulation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/game/GameTable.h"
#include "core/game/TableFakes.h"
#include "core/strategy/GreedyPolicy.h"
#include "core/strategy/TripleBestKnownPolicy.h"

namespace kubaro {
namespace {

using testing_support::FakeStore;
using testing_support::RecordingEffects;

// Plays Triple games both on the real game table and in the simulation, and checks that they score
// alike. A seeded random source drives the table, the faces it throws are noted, and the
// simulation then replays them through a dice source of its own. Other tests give the simulation
// illegal moves, check the column bonus, and compare paired runs with the same games played one by
// one. Throughout, fixed seeds make the games repeatable, so Reseed does nothing here.
class SeededTableRandom : public RandomSource {
 public:
  explicit SeededTableRandom(std::uint64_t seed) : engine_(seed) {}
  void Reseed() override {}
  int Uniform(int low, int high) override { return std::uniform_int_distribution<int>(low, high)(engine_); }

 private:
  std::mt19937_64 engine_;
};

// Serves the faces a game on the table ended its rolls with; running dry fails the test.
class ReplayedDice : public TripleDiceSource {
 public:
  explicit ReplayedDice(std::deque<int> faces) : faces_(std::move(faces)) {}
  // ADD_FAILURE does not stop the test, so a valid face is still returned and the game can run on
  // to its end.
  int NextFace() override {
    if (faces_.empty()) {
      ADD_FAILURE() << "the replay ran out of faces";
      return 1;
    }
    const int face = faces_.front();
    faces_.pop_front();
    return face;
  }
  // Together with the failure on running dry, this shows that the replay used exactly as many
  // faces as the table threw.
  bool Done() const { return faces_.empty(); }

 private:
  std::deque<int> faces_;
};

struct TableGame {
  GameState state;
  std::deque<int> faces;  // the faces the thrown dice showed, roll by roll, die 1 first
  int turns = 0;
  bool over = false;
  // Stays empty when the store was given no game, which the caller checks by its size.
  std::vector<PlayerResult> recorded;
};

// Plays a one-player Triple game on the real game table, clicking what the policy chooses, and
// checks each click does what the policy meant: a roll rolls, a scoring fills the category's cell.
TableGame PlayOnTable(TriplePolicy& policy, std::uint64_t seed) {
  RecordingEffects effects;
  FakeStore store;
  SeededTableRandom random(seed);
  GameTable table(effects, store, random);
  table.FormCreate();
  table.FormActivate();
  // The setup answers are put in place before the click that starts a new game: one player, Triple
  // mode.
  effects.setup = {1, GameMode::Triple, {"Ann", "", "", ""}, DialogResult::Ok};
  table.NewGameClick();
  table.AcceptSetup();
  table.FormActivate();
  TableGame game;
  // A lone player has one turn for each category in each column. The limit ends the loop even if
  // the table never reports the game as over.
  while (!table.IsGameOver() && game.turns < CategoryCount * TripleColumns) {
    ++game.turns;
    for (;;) {
      // A copy from before the click, because the dice held at that moment decide which ones are
      // thrown. Reading the flags after the roll could note the wrong faces.
      const OneBased<bool, DiceTotal> held = table.State().HeldDice;
      const int rollsBefore = table.State().RollCount;
      table.RollClick();
      EXPECT_EQ(table.State().RollCount, rollsBefore + 1) << "a roll the table refused";
      for (int die = 1; die <= DiceTotal; ++die) {
        if (!held[die]) game.faces.push_back(table.State().DiceValues[die]);
      }
      // The policy is told how many rolls are left, while the table counts those made, so after
      // the first roll it sees RollsPerTurn - 1.
      const TripleSituation situation = TripleSituationOf(table.State(), 1, RollsPerTurn - table.State().RollCount);
      const TripleChoice choice = policy.Choose(situation);
      if (choice.Scores()) {
        table.CategoryClick(choice.Category);
        const TripleSituation after = TripleSituationOf(table.State(), 1, 0);
        // Filled counts the columns already used for a category, so an accepted scoring raises it
        // by exactly one.
        EXPECT_EQ(after.Filled[choice.Category], situation.Filled[choice.Category] + 1) << "a refused scoring";
        break;
      }
      // A click toggles a die, so only dice whose state differs from the choice are clicked. The
      // table counts dice from 1, the hold from 0.
      for (int die = 1; die <= DiceTotal; ++die) {
        if (table.State().HeldDice[die] != choice.Hold[die - 1]) table.DiceClick(die);
      }
      // Asking to roll with none left would go on forever. Returning here leaves over false, which
      // makes the calling test stop.
      if (table.State().RollCount >= RollsPerTurn) {
        ADD_FAILURE() << "a roll after the third";
        return game;
      }
    }
  }
  game.state = table.State();
  game.over = table.IsGameOver();
  if (!store.recorded.empty()) game.recorded = store.recorded.back().players;
  return game;
}

// The factories give a fresh policy for each game or seat, so nothing a policy remembers passes
// from one game to another.
std::unique_ptr<TriplePolicy> MakeGreedy() { return std::make_unique<GreedyPolicy>(); }
std::unique_ptr<TriplePolicy> MakeBestKnown() { return std::make_unique<TripleBestKnownPolicy>(); }

TEST(TripleSimulation, PoliciesPlayWholeGamesOnTheTableAndTheSimulationScoresThemAlike) {
  for (const auto& [name, make] : {std::pair{"greedy", &MakeGreedy}, std::pair{"best known", &MakeBestKnown}}) {
    for (const std::uint64_t seed : {11U, 12U, 13U}) {
      SCOPED_TRACE(std::string(name) + ", seed " + std::to_string(seed));
      const auto onTable = make();
      const TableGame game = PlayOnTable(*onTable, seed);
      ASSERT_TRUE(game.over);
      EXPECT_EQ(game.turns, CategoryCount * TripleColumns);

      // A second policy object, so the replay cannot lean on anything the first one kept from the
      // table game.
      const auto replayed = make();
      ReplayedDice dice(game.faces);
      const TripleScoreSheet sheet = PlayTripleGame(*replayed, dice);
      EXPECT_TRUE(dice.Done());
      for (int column = 1; column <= TripleColumns; ++column) {
        for (int row = 1; row <= SheetRowCount; ++row) {
          // Cell by cell, because two sheets can differ in where the points went and still have
          // equal totals.
          EXPECT_EQ(sheet.State().ScoreSheet[1][column][row], game.state.ScoreSheet[1][column][row])
              << "column " << column << ", row " << row;
        }
      }
      EXPECT_EQ(sheet.Total(), game.state.TripleGrandTotal[1]);
      ASSERT_EQ(game.recorded.size(), 1U);
      EXPECT_EQ(game.recorded[0].Score, sheet.Total());
    }
  }
}

// Scores whatever it is told, or rolls on and on, to see the simulation refuse it.
class StubbornPolicy : public TriplePolicy {
 public:
  explicit StubbornPolicy(int category) : category_(category) {}
  // With -1 as the category the choice scores nothing and holds no dice, which asks for another
  // roll each time.
  TripleChoice Choose(const TripleSituation&) override { return {category_, {}}; }

 private:
  int category_;
};

TEST(TripleSimulation, RefusesAMoveTheRulesDoNotAllow) {
  TripleSeededDice dice(5);
  StubbornPolicy roller(-1);
  // The policy never scores, so it is still asking to roll when the turn has no rolls left.
  EXPECT_THROW(PlayTripleGame(roller, dice), std::logic_error);
  StubbornPolicy chance(Chance);  // fine three times, then the category is closed
  EXPECT_THROW(PlayTripleGame(chance, dice), std::logic_error);
  // Categories count from 0, so CategoryCount is the first number past the last one.
  StubbornPolicy nowhere(CategoryCount);
  EXPECT_THROW(PlayTripleGame(nowhere, dice), std::logic_error);
}

TEST(TripleSimulation, TheSheetAwardsEachColumnsBonusOnceAtSixtyThree) {
  TripleScoreSheet sheet;
  // Column 1: three of each face is exactly 63; column 2 stays one short.
  for (int face = 1; face <= 6; ++face) {
    const auto f = static_cast<std::int16_t>(face);
    // The two filler dice must show a different face, or they would add to the count: twos are
    // used beside ones, and ones beside the rest.
    const auto other = static_cast<std::int16_t>(face == 1 ? 2 : 1);
    sheet.Score(face - 1, {f, f, f, other, other});
    // The second scoring of a category lands in column 2. With only two ones there instead of
    // three, that column reaches 62.
    sheet.Score(face - 1, face == 1 ? Dice{1, 1, 2, 3, 4} : Dice{f, f, f, other, other});
  }
  const auto& columns = sheet.State().ScoreSheet[1];
  EXPECT_EQ(columns[1][BonusSheetRow], BonusPoints);
  EXPECT_EQ(columns[2][BonusSheetRow], 0);
  // Column 2 counts double and has no bonus, so it brings 62 x 2 = 124.
  EXPECT_EQ(sheet.Total(), 63 + BonusPoints + (63 - 1) * 2);
}

// Passes the choices on and notes the faces each roll threw, from the dice it left alone.
class DrawRecorder : public TriplePolicy {
 public:
  // The draws are kept by reference because the policy belongs to the run; the caller's vector
  // must outlive it and is read afterwards.
  DrawRecorder(std::unique_ptr<TriplePolicy> inner, std::vector<int>& draws)
      : inner_(std::move(inner)), draws_(draws) {}
  TripleChoice Choose(const TripleSituation& situation) override {
    // Dice not held at the last choice are the ones just thrown. At the start nothing is held, so
    // the first roll notes five faces.
    for (int die = 0; die < DiceTotal; ++die) {
      if (!held_[die]) draws_.push_back(situation.Dice[die]);
    }
    const TripleChoice choice = inner_->Choose(situation);
    // A scoring ends the turn and the next one throws five new dice, so the old hold is cleared.
    // Without that, the next roll would be noted with dice missing.
    held_ = choice.Scores() ? TripleHold{} : choice.Hold;
    return choice;
  }

 private:
  std::unique_ptr<TriplePolicy> inner_;
  std::vector<int>& draws_;
  TripleHold held_{};
};

TEST(TripleSimulation, PairedGamesThrowTheSameStreamOfFacesForBothPolicies) {
  for (int game = 0; game < 3; ++game) {
    std::vector<int> greedyDraws;
    std::vector<int> bestKnownDraws;
    // One game on one thread, so each vector holds the draws of a single game, in order.
    RunPairedTripleGames([&] { return std::make_unique<DrawRecorder>(MakeGreedy(), greedyDraws); },
                         [&] { return std::make_unique<DrawRecorder>(MakeBestKnown(), bestKnownDraws); },
                         TripleGameSeed(99, game), 1, 1);
    // The policies keep different dice and so throw different numbers of them; only the shared
    // beginning can be compared.
    const std::size_t common = std::min(greedyDraws.size(), bestKnownDraws.size());
    // Guards against a comparison of nothing, which std::equal would pass.
    ASSERT_GT(common, 100U);
    EXPECT_TRUE(std::equal(greedyDraws.begin(), greedyDraws.begin() + static_cast<std::ptrdiff_t>(common),
                           bestKnownDraws.begin()));
    EXPECT_NE(greedyDraws, bestKnownDraws) << "the two policies played the game alike";
  }
}

TEST(TripleSimulation, APairedRunSummarisesTheGamesItPlays) {
  constexpr std::uint64_t firstSeed = 4242;
  constexpr int games = 12;
  std::vector<double> differences;
  double greedyTotal = 0;
  double bestKnownTotal = 0;
  for (int game = 0; game < games; ++game) {
    GreedyPolicy greedy;
    TripleBestKnownPolicy bestKnown;
    // Both sides get their own dice from the same seed, which is what pairs the games.
    TripleSeededDice greedyDice(TripleGameSeed(firstSeed, game));
    TripleSeededDice bestKnownDice(TripleGameSeed(firstSeed, game));
    const int first = PlayTripleGame(greedy, greedyDice).Total();
    const int second = PlayTripleGame(bestKnown, bestKnownDice).Total();
    greedyTotal += first;
    bestKnownTotal += second;
    // Second minus first, so a positive difference means the second policy scored more.
    differences.push_back(second - first);
  }
  double mean = 0;
  for (const double d : differences) mean += d / games;
  double squares = 0;
  for (const double d : differences) squares += (d - mean) * (d - mean);
  // The sample variance divides by games - 1, here 11; dividing by the 12 games again gives the
  // variance of the mean.
  const double standardError = std::sqrt(squares / (games - 1) / games);

  for (const int threads : {1, 5}) {  // five threads split the games unevenly
    const TriplePairedRun run = RunPairedTripleGames(MakeGreedy, MakeBestKnown, firstSeed, games, threads);
    SCOPED_TRACE("threads " + std::to_string(threads));
    EXPECT_EQ(run.Games, games);
    EXPECT_DOUBLE_EQ(run.MeanFirst, greedyTotal / games);
    EXPECT_DOUBLE_EQ(run.MeanSecond, bestKnownTotal / games);
    // A tolerance is used because the mean of the differences may be added up in another order and
    // round differently.
    EXPECT_NEAR(run.MeanDifference, mean, 1e-9);
    EXPECT_NEAR(run.StandardError, standardError, 1e-9);
  }
  // The same policy on the same faces must play the same game twice, so there is no difference at
  // all and no spread.
  const TriplePairedRun same = RunPairedTripleGames(MakeGreedy, MakeGreedy, firstSeed, games, 2);
  EXPECT_EQ(same.MeanDifference, 0);
  EXPECT_EQ(same.StandardError, 0);
}

TEST(TripleSimulation, TheBestKnownPolicyOutscoresGreedyBeyondTheRunsOwnNoise) {
  const TriplePairedRun run = RunPairedTripleGames(MakeGreedy, MakeBestKnown, 31337, 80, 2);
  // With a standard error of zero the bar below would drop to zero, and the smallest lead would
  // pass.
  ASSERT_GT(run.StandardError, 0);
  // Three standard errors: a policy no better than greedy passes this by chance about once in 700 runs.
  EXPECT_GT(run.MeanDifference, 3 * run.StandardError)
      << "greedy " << run.MeanFirst << ", best known " << run.MeanSecond << ", standard error " << run.StandardError;
}

}  // namespace
}  // namespace kubaro
