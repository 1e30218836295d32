// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ComputerTable.h"
#include "core/advice/Advice.h"
#include "core/game/SituationSheet.h"
#include "core/game/TableSituation.h"
#include "core/strategy/RegularAdvice.h"
#include "core/strategy/TripleBestKnownPolicy.h"

// The advice for the player up on sheets built by hand, whose answers are worked out here: the
// game's state reaches the engine as the situation it is, and the figures are the final score.
namespace kubaro::testing_support {
namespace {

using strategy::OpenBit;

using Sheet = SituationSheet;

Advice Ask(const Sheet& sheet) { return AdviseNow(sheet.Now(), sheet.state, &SharedRegularTable()); }

AdvisedChoice Score(int category) { return {AdvisedChoice::Kind::Score, {}, category}; }
AdvisedChoice Roll(std::array<bool, DiceTotal> keep) { return {AdvisedChoice::Kind::Roll, keep, -1}; }

// Everything closed but Sixes: 45 above (18 short of the bonus) and 97 below, 142 in all.
Sheet SixesLeft(const Dice& dice) {
  return Sheet(GameMode::Regular, dice, 0)
      .Close({{Ones, 3},
              {Twos, 6},
              {Threes, 9},
              {Fours, 12},
              {Fives, 15},
              {Triple, 20},
              {FourOfAKind, 0},
              {SmallStraight, 30},
              {LargeStraight, 0},
              {FullHouse, 25},
              {Chance, 22}});
}

// As SixesLeft, but 63 above already: the bonus is on the sheet, 195 in all.
Sheet SixesLeftBonusEarned(const Dice& dice) {
  return Sheet(GameMode::Regular, dice, 0)
      .Close({{Ones, 4},
              {Twos, 6},
              {Threes, 12},
              {Fours, 16},
              {Fives, 25},
              {Triple, 20},
              {FourOfAKind, 0},
              {SmallStraight, 30},
              {LargeStraight, 0},
              {FullHouse, 25},
              {Chance, 22}})
      .Bonus();
}

// Everything closed but Chance: 63 above with the bonus, 253 in all before any claim.
Sheet ChanceLeft(const Dice& dice, int rollsLeft) {
  return Sheet(GameMode::Regular, dice, rollsLeft)
      .Close({{Ones, 3},
              {Twos, 6},
              {Threes, 9},
              {Fours, 12},
              {Fives, 15},
              {Sixes, 18},
              {Triple, 30},
              {FourOfAKind, 30},
              {SmallStraight, 30},
              {LargeStraight, 40},
              {FullHouse, 25}})
      .Bonus();
}

double ClaimedChanceValue() { return SharedRegularTable().ValueOf({OpenBit(Chance), 63, true}); }

TEST(AdviseNowTest, RegularFiguresWorkedOutByHand) {
  struct Case {
    std::string what;
    Sheet sheet;
    AdvisedChoice best;
    double expected;
  };
  const Case cases[] = {
      {"three sixes earn the bonus: 18 + 35", SixesLeft({6, 2, 6, 3, 6}), Score(Sixes), 142 + 18 + 35},
      {"two sixes leave it out of reach", SixesLeft({6, 6, 2, 3, 4}), Score(Sixes), 142 + 12},
      {"the bonus earned before counts once", SixesLeftBonusEarned({6, 6, 2, 3, 4}), Score(Sixes), 195 + 12},
      {"a last roll for the large straight: keep 1-2-3-4, a one in six for 40",
       Sheet(GameMode::Regular, {1, 2, 6, 3, 4}, 1)
           .Close({{Ones, 3},
                   {Twos, 6},
                   {Threes, 9},
                   {Fours, 12},
                   {Fives, 15},
                   {Sixes, 18},
                   {Triple, 20},
                   {FourOfAKind, 0},
                   {SmallStraight, 30},
                   {FullHouse, 25},
                   {Chance, 22}})
           .Bonus(),
       Roll({true, true, false, true, true}), 195 + 40.0 / 6},
      {"a first claim is 50 and the turn again", ChanceLeft({5, 5, 5, 5, 5}, 0), Score(FiveOfAKind),
       253 + 50 + ClaimedChanceValue()},
      {"a later claim is 100", ChanceLeft({5, 5, 5, 5, 5}, 0).Claimed(50), Score(FiveOfAKind),
       253 + 50 + 100 + ClaimedChanceValue()},
      {"no five alike: Chance, nothing more", ChanceLeft({6, 6, 6, 6, 5}, 0).Claimed(150), Score(Chance),
       253 + 150 + 29},
  };
  for (const Case& c : cases) {
    const Advice advice = Ask(c.sheet);
    ASSERT_EQ(advice.Status, AdviceStatus::Ready) << c.what;
    EXPECT_EQ(advice.Best, c.best) << c.what;
    EXPECT_NEAR(advice.ExpectedFinal, c.expected, 1e-9) << c.what;
    EXPECT_FALSE(advice.Estimate) << c.what;
    EXPECT_EQ(advice.Choices.front().Choice, advice.Best) << c.what;
    EXPECT_EQ(advice.Choices.front().ExpectedFinal, advice.ExpectedFinal) << c.what;
  }
}

// The sheet reaches the engine as open categories, the uncapped upper sum, the claim and the rolls
// left; every choice is then the points on the sheet plus what the engine says is still to come.
TEST(AdviseNowTest, RegularSheetReachesTheEngineAsItStands) {
  struct Case {
    std::string what;
    Sheet sheet;
    strategy::RegularSituation engine;
  };
  std::array<bool, CategoryCount> lowerOpen{};
  for (int category = Triple; category <= FiveOfAKind; ++category) lowerOpen[category] = true;
  std::array<bool, CategoryCount> allOpen{};
  allOpen.fill(true);
  const Case cases[] = {
      {"two rolls left at the start",
       Sheet(GameMode::Regular, {3, 3, 1, 5, 3}, 2),
       {allOpen, 0, false, {3, 3, 1, 5, 3}, 2}},
      {"the upper half done at 70, bonus on the sheet, a claim made, one roll left",
       Sheet(GameMode::Regular, {6, 6, 6, 6, 6}, 1)
           .Close({{Ones, 4}, {Twos, 8}, {Threes, 12}, {Fours, 16}, {Fives, 15}, {Sixes, 15}})
           .Bonus()
           .Claimed(50),
       {lowerOpen, 70, true, {6, 6, 6, 6, 6}, 1}},
  };
  for (const Case& c : cases) {
    const Advice advice = Ask(c.sheet);
    const auto ranked = strategy::RankChoices(SharedRegularTable(), c.engine);
    const int total = c.sheet.Now().Players[0].Total;
    ASSERT_EQ(advice.Choices.size(), ranked.size()) << c.what;
    for (std::size_t i = 0; i < ranked.size(); ++i) {
      EXPECT_NEAR(advice.Choices[i].ExpectedFinal, total + ranked[i].Value, 1e-9) << c.what << " choice " << i;
      EXPECT_EQ(advice.Choices[i].Choice.Rolls(), ranked[i].Kind == strategy::ChoiceKind::RollAgain) << c.what;
    }
  }
}

// Triple: the policy's own reckoning of the sheet, so the figures are estimates. On a sheet with
// only Full House (column 3) and Chance (columns 2 and 3) open and nothing above, a full house
// counts 75 and keeps Chance's usual points; Chance would give up those of the full house.
TEST(AdviseNowTest, TripleFiguresAreThePolicysEstimates) {
  const auto& par = TripleBestKnownDefaults().Par;
  Sheet sheet(GameMode::Triple, {2, 3, 2, 3, 3}, 0);
  for (int category = Ones; category <= FiveOfAKind; ++category) sheet.Fill(category, 3, IsUpper(category) ? 0 : 1);
  sheet.Fill(FullHouse, 2, 25).Fill(Chance, 1, 20);
  const int total = 5 * (1 + 2 + 3) + 25 + 50 + 20;  // Triple..Large and Kubaro! at 1 x column
  ASSERT_EQ(sheet.Now().Players[0].Total, total);

  const Advice advice = Ask(sheet);
  ASSERT_EQ(advice.Status, AdviceStatus::Ready);
  EXPECT_TRUE(advice.Estimate);
  EXPECT_EQ(advice.Best, Score(FullHouse));
  EXPECT_NEAR(advice.ExpectedFinal, total + 75 + 2 * par[Chance][1] + 3 * par[Chance][2], 1e-9);
  ASSERT_EQ(advice.Choices.size(), 2u);
  EXPECT_EQ(advice.Choices[1].Choice, Score(Chance));
  EXPECT_NEAR(advice.Choices[1].ExpectedFinal, total + 2 * 13 + 3 * par[FullHouse][2] + 3 * par[Chance][2], 1e-9);
}

// With only the "Kubaro!" row open in column 3 and no five alike on the last roll, the button is
// the only choice and scores a zero.
TEST(AdviseNowTest, TripleKubaroButtonScoringAZero) {
  Sheet sheet(GameMode::Triple, {1, 2, 3, 4, 6}, 0);
  for (int category = Ones; category <= Chance; ++category) sheet.Fill(category, 3, 0);
  sheet.Fill(FiveOfAKind, 2, 50);
  const Advice advice = Ask(sheet);
  ASSERT_EQ(advice.Status, AdviceStatus::Ready);
  EXPECT_EQ(advice.Best, Score(FiveOfAKind));
  EXPECT_NEAR(advice.ExpectedFinal, 150, 1e-9);
  EXPECT_EQ(advice.Choices.size(), 1u);
}

TEST(AdviseNowTest, SaysWhenThereIsNothingToAdvise) {
  const Sheet midTurn(GameMode::Regular, {1, 2, 3, 4, 5}, 1);
  Sheet beforeFirstRoll(GameMode::Regular, {1, 2, 3, 4, 5}, 1);
  beforeFirstRoll.state.RollCount = 0;
  const GameState noGame;
  struct Case {
    std::string what;
    TableSituation now;
    const GameState& state;
    const strategy::RegularTable* table;
    AdviceStatus status;
  };
  const Case cases[] = {
      {"no game yet", DescribeSituation(noGame, MainViewState{}, false), noGame, &SharedRegularTable(),
       AdviceStatus::NoDecision},
      {"before the turn's first roll", beforeFirstRoll.Now(), beforeFirstRoll.state, &SharedRegularTable(),
       AdviceStatus::NoDecision},
      {"game over", DescribeSituation(midTurn.state, midTurn.view, true), midTurn.state, &SharedRegularTable(),
       AdviceStatus::NoDecision},
      {"Regular without the table", midTurn.Now(), midTurn.state, nullptr, AdviceStatus::NoTable},
  };
  for (const Case& c : cases) {
    const Advice advice = AdviseNow(c.now, c.state, c.table);
    EXPECT_EQ(advice.Status, c.status) << c.what;
    EXPECT_TRUE(advice.Choices.empty()) << c.what;
  }
  const Sheet triple(GameMode::Triple, {1, 2, 3, 4, 5}, 1);
  EXPECT_EQ(AdviseNow(triple.Now(), triple.state, nullptr).Status, AdviceStatus::Ready) << "Triple needs no table";
}

// Triple advice is the best-known policy's move at every step of whole games with every kind of
// player at the table, so it meets sheets of all sorts, columns part filled.
TEST(AdviseNowTest, TripleAdviceIsTheBestKnownPolicysMove) {
  for (unsigned seed = 1; seed <= 3; ++seed) {
    ComputerTable game(GameMode::Triple, {ComputerStrength::Easy, ComputerStrength::Good, ComputerStrength::Expert},
                       seed);
    game.Start();
    TripleBestKnownPolicy policy;
    int asked = 0;
    game.PlayToTheEnd([&](const GameTable& table) {
      const TableSituation now = table.Situation();
      const Advice advice = AdviseNow(now, table.State(), nullptr);
      if (!DecisionOpen(now)) return;
      ++asked;
      const TripleChoice choice = policy.Choose(TripleSituationOf(table.State(), now.PlayerUp, now.RollsLeft));
      const AdvisedChoice expected = choice.Scores() ? Score(choice.Category) : Roll(choice.Hold);
      ASSERT_TRUE(SameMove(advice.Best, expected, now.Faces)) << "seed " << seed << " step " << asked;
      ASSERT_GE(advice.ExpectedFinal, advice.Choices.back().ExpectedFinal);
    });
    EXPECT_GT(asked, 3 * 39) << "seed " << seed;
  }
}

}  // namespace
}  // namespace kubaro::testing_support
