// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "TableFixture.h"

// What the table answers when asked where the game stands and what the player up may do.
namespace kubaro::testing_support {
namespace {

// Asks the table for its situation at chosen points of play and checks the answer: who is up, the
// rolls left, which dice may be kept, what the open categories would score and how the players
// stand. The tests drive the table with the fixture's scripted rolls and clicks, and call Now
// again after a move because an earlier result is a snapshot. Scorings covers Ones to Chance; five
// of a kind is reported in a field of its own.
class Situation : public TableTest {
 protected:
  TableSituation Now() const { return table.Situation(); }

  // Gives each category from Ones to Chance one slot, so 0 means offered for no points, unlike -1.
  // Scorings must hold nothing beyond Chance, which would fall outside the vector.
  static std::vector<int> PointsOf(const TableSituation& now) {
    std::vector<int> points(CategoryCount - 1, -1);  // -1: not offered
    for (const ScoringOption& option : now.Scorings) points[option.Category] = option.Points;
    return points;
  }

  // Null when the category is not among the offers. The pointer leads into now.Scorings, so it
  // must not be used once that situation is assigned anew or destroyed.
  static const ScoringOption* Offered(const TableSituation& now, int category) {
    const auto found = std::find_if(now.Scorings.begin(), now.Scorings.end(),
                                    [category](const ScoringOption& option) { return option.Category == category; });
    return found == now.Scorings.end() ? nullptr : &*found;
  }
};

TEST_F(Situation, BeforeAnyGameNothingIsOpen) {
  const TableSituation now = Now();
  EXPECT_FALSE(now.InProgress);
  EXPECT_FALSE(now.GameOver);
  EXPECT_EQ(now.PlayerUp, 0);
  EXPECT_FALSE(now.CanRoll);
  EXPECT_TRUE(now.Scorings.empty());
  EXPECT_FALSE(now.FiveOfAKind);
  EXPECT_TRUE(now.Players.empty());
}

TEST_F(Situation, ATurnOffersRollsThenKeepsAndScorings) {
  StartGame(GameMode::Regular, 2);
  TableSituation now = Now();
  EXPECT_TRUE(now.InProgress);
  EXPECT_EQ(now.PlayerUp, 1);
  EXPECT_EQ(now.RollsLeft, 3);
  EXPECT_TRUE(now.CanRoll);
  EXPECT_EQ(now.CanKeep, (OneBased<bool, DiceTotal>{}));
  EXPECT_TRUE(now.Scorings.empty()) << "nothing is scored before the first roll";
  ASSERT_EQ(now.Players.size(), 2u);
  EXPECT_EQ(now.Players[1].Name, "Bob");

  Roll({2, 3, 4, 5, 5});
  // Holds die 4. Index 0 of a OneBased array is unused, so the fifth value in the Kept list below
  // stands for this die.
  table.Dice4Click();
  now = Now();
  EXPECT_EQ(now.RollsLeft, 2);
  EXPECT_EQ(now.Faces, (Dice{2, 3, 4, 5, 5}));
  EXPECT_EQ(now.Kept, (OneBased<bool, DiceTotal>{false, false, false, false, true, false}));
  EXPECT_EQ(now.CanKeep, (OneBased<bool, DiceTotal>{false, true, true, true, true, true}));
  //                                Ones Twos Thr Fou Fiv Six Tri 4oK SmS LgS FuH Cha
  EXPECT_EQ(PointsOf(now), (std::vector<int>{0, 2, 3, 4, 10, 0, 0, 0, 30, 0, 0, 19}));
  for (const ScoringOption& option : now.Scorings) EXPECT_EQ(option.Column, 1);
  EXPECT_FALSE(now.FiveOfAKind) << "no claim without five equal dice";

  // Together with the first roll these two use up the three rolls of the turn.
  Roll({2, 3, 4, 5, 5});
  Roll({2, 3, 4, 5, 5});
  EXPECT_EQ(Now().RollsLeft, 0);
  EXPECT_FALSE(Now().CanRoll);
}

TEST_F(Situation, ScoredCategoriesCloseAndTheStandingsFollow) {
  StartGame(GameMode::Regular, 2);
  Turn({4, 4, 4, 1, 2}, Fours);
  Turn(BobDice, Chance);
  Roll({1, 1, 1, 1, 2});
  const TableSituation now = Now();
  EXPECT_EQ(now.PlayerUp, 1);
  EXPECT_EQ(Offered(now, Fours), nullptr);
  // Fives is still open, so it is offered although 11112 would give it 0 points.
  EXPECT_NE(Offered(now, Fives), nullptr);
  // PlayerUp counts from 1 but Players from 0, so Ann is player 1 above and entry 0 here.
  EXPECT_FALSE(now.Players[0].Open[Fours]);
  EXPECT_EQ(now.Players[0].UpperSum[1], 12);
  EXPECT_EQ(now.Players[0].Total, 12);
  EXPECT_FALSE(now.Players[1].Open[Chance]);
  EXPECT_EQ(now.Players[1].UpperSum[1], 0);
  EXPECT_EQ(now.Players[1].Total, 17);
}

TEST_F(Situation, TheRegularClaimGivesFiftyThenAHundred) {
  StartGame(GameMode::Regular, 1);
  Roll({3, 3, 3, 3, 3});
  // ASSERT, because the next line reads through FiveOfAKind, which is empty when there is no claim
  // to make.
  ASSERT_TRUE(Now().FiveOfAKind);
  EXPECT_EQ(Now().FiveOfAKind->Points, 50);
  table.KubaroButtonClick();
  EXPECT_EQ(Now().RollsLeft, 3) << "the same player starts the turn afresh";
  EXPECT_FALSE(Now().FiveOfAKind);
  EXPECT_EQ(Now().Players[0].FiveOfAKindClaims, 1);

  Roll({6, 6, 6, 6, 6});
  ASSERT_TRUE(Now().FiveOfAKind);
  EXPECT_EQ(Now().FiveOfAKind->Points, 100);
  table.KubaroButtonClick();
  EXPECT_EQ(Now().Players[0].FiveOfAKindClaims, 2);
  EXPECT_EQ(Now().Players[0].Total, 150);
}

TEST_F(Situation, TripleOffersTheFirstFreeColumnAtItsMultiplier) {
  StartGame(GameMode::Triple, 1);
  Turn({4, 4, 4, 1, 2}, Fours);  // x1: 12
  Roll({4, 4, 1, 1, 1});
  TableSituation now = Now();
  const ScoringOption* fours = Offered(now, Fours);
  ASSERT_NE(fours, nullptr);
  EXPECT_EQ(fours->Column, 2);
  // Two fours make 8, doubled for column 2.
  EXPECT_EQ(fours->Points, 16);
  EXPECT_EQ(Offered(now, LargeStraight)->Points, 0) << "a zero marker counts nothing";
  ASSERT_TRUE(now.FiveOfAKind) << "the Triple button scores a zero without five equal dice";
  EXPECT_EQ(now.FiveOfAKind->Column, 1);
  EXPECT_EQ(now.FiveOfAKind->Points, 0);
  table.CategoryClick(Fours);

  // Four fours make 16, times 3 for the last column: the 48 in UpperSum below.
  Turn({4, 4, 4, 4, 1}, Fours);  // x3 closes Fours
  Roll({5, 5, 5, 5, 5});
  now = Now();
  EXPECT_EQ(Offered(now, Fours), nullptr);
  EXPECT_FALSE(now.Players[0].Open[Fours]);
  EXPECT_EQ(now.Players[0].UpperSum, (OneBased<int, TripleColumns>{0, 12, 16, 48}));
  ASSERT_TRUE(now.FiveOfAKind);
  EXPECT_EQ(now.FiveOfAKind->Points, 50);
  table.KubaroButtonClick();
  Roll({5, 5, 5, 5, 5});
  EXPECT_EQ(Now().FiveOfAKind->Column, 2);
  EXPECT_EQ(Now().FiveOfAKind->Points, 100);
  // The second five of a kind is only offered, not yet entered, so one claim counts.
  EXPECT_EQ(Now().Players[0].FiveOfAKindClaims, 1);
}

TEST_F(Situation, AtGameOverOnlyTheStandingsRemain) {
  StartGame(GameMode::Regular, 1);
  Play(AnnPlan);
  ASSERT_TRUE(table.IsGameOver());
  const TableSituation now = Now();
  EXPECT_FALSE(now.InProgress);
  EXPECT_TRUE(now.GameOver);
  EXPECT_FALSE(now.CanRoll);
  EXPECT_TRUE(now.Scorings.empty());
  EXPECT_FALSE(now.FiveOfAKind);
  ASSERT_EQ(now.Players.size(), 1u);
  EXPECT_TRUE(now.Players[0].Bonus[1]);
  // The fake store appends each recorded game, so the last is this one; its score must agree with
  // the standings, 279 for Ann's plan.
  EXPECT_EQ(now.Players[0].Total, store.recorded.back().players[0].Score);
}

}  // namespace
}  // namespace kubaro::testing_support
