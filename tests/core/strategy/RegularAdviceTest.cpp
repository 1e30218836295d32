// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
// The ranked choices of a Regular situation: their order, their ties and the situations refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "core/strategy/RegularAdvice.h"
#include "core/strategy/RegularTableHolder.h"

namespace kubaro::strategy {
namespace {

// Orders hand-built choices with OrderChoices, then ranks situations with RankChoices on small
// tables, where the expected order can be reasoned out by hand. The refusal cases each spoil one
// valid situation made by Situation and expect the matching reason. The last test compares a
// RegularTableHolder's table with one computed directly. In this constant die i shows face i + 2,
// so a hold pattern in the order cases reads as the faces kept.
constexpr Dice Spread = {2, 3, 4, 5, 6};

RegularChoice Score(int category, double value) { return {ChoiceKind::Score, category, {}, 0, value}; }
RegularChoice Claim(double value) { return {ChoiceKind::ClaimFiveOfAKind, FiveOfAKind, {}, 0, value}; }
RegularChoice Keep(std::array<bool, 5> hold, double value) {
  return {ChoiceKind::RollAgain, -1, hold, static_cast<int>(std::count(hold.begin(), hold.end(), true)), value};
}

// Value is compared exactly: choices that tie may differ by 1e-10, and each must come out with the
// value it went in with.
bool Same(const RegularChoice& a, const RegularChoice& b) {
  return a.Kind == b.Kind && a.Category == b.Category && a.Hold == b.Hold && a.Value == b.Value;
}

struct OrderCase {
  const char* Name;
  std::vector<RegularChoice> Expected;  // best first
};

void PrintTo(const OrderCase& c, std::ostream* out) { *out << c.Name; }

class StrategyChoiceOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(StrategyChoiceOrder, IsTheSameWhateverOrderTheChoicesCameIn) {
  const auto& expected = GetParam().Expected;
  std::vector<RegularChoice> input = expected;
  // Tries each rotation of the list, then each rotation of its reverse. Three choices A B C come
  // in as BCA, CAB, ABC, BAC, ACB and CBA, which is all six orders.
  for (std::size_t turn = 0; turn < 2 * input.size(); ++turn) {
    if (turn == input.size()) std::reverse(input.begin(), input.end());
    std::rotate(input.begin(), input.begin() + 1, input.end());
    std::vector<RegularChoice> ordered = input;
    OrderChoices(ordered, Spread);
    ASSERT_EQ(ordered.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_TRUE(Same(ordered[i], expected[i])) << "place " << i;
  }
}

// Values within a tolerance tie and the other rules decide. The cases pin it between 9e-10, where
// two dice kept still come before one with the higher value, and 2e-9, where a roll stays ahead of
// a score that would win a tie.
INSTANTIATE_TEST_SUITE_P(
    Cases, StrategyChoiceOrder,
    ::testing::Values(
        OrderCase{"HigherValueFirstWhateverTheKind", {Keep({true}, 10.0), Score(Chance, 9.0), Claim(8.0)}},
        OrderCase{"ScoringBeforeRollingOnATie",
                  {Score(Chance, 10.0), Keep({true, true, true, true, true}, 10.0 + 5e-10)}},
        OrderCase{"LowerCategoryFirstAndTheClaimAfterTheCategories",
                  {Score(Ones, 10.0), Score(Chance, 10.0 + 1e-10), Claim(10.0 - 1e-10)}},
        OrderCase{"MoreDiceKeptFirst", {Keep({true, true}, 7.0), Keep({true}, 7.0 + 9e-10), Keep({}, 7.0)}},
        OrderCase{"LowerFacesFirstAmongKeepsOfAsManyDice",
                  {Keep({true}, 5.0), Keep({false, true}, 5.0), Keep({false, false, false, false, true}, 5.0)}},
        OrderCase{"ValuesFartherApartThanTheToleranceKeepTheirOrder", {Keep({}, 5.0 + 2e-9), Score(Ones, 5.0)}}),
    [](const auto& info) { return std::string(info.param.Name); });

RegularSituation Situation(std::initializer_list<int> open, int upper, Dice dice, int rollsLeft, bool claimed = false) {
  RegularSituation s;
  for (int category : open) s.Open[category] = true;
  s.UpperSum = upper;
  s.FiveOfAKindClaimed = claimed;
  s.Dice = dice;
  s.RollsLeft = rollsLeft;
  return s;
}

// Gives choices.size() when nothing matches, so the place has to be checked before it is used as
// an index.
std::size_t PlaceOf(const std::vector<RegularChoice>& choices, const std::function<bool(const RegularChoice&)>& is) {
  return static_cast<std::size_t>(std::find_if(choices.begin(), choices.end(), is) - choices.begin());
}

TEST(StrategyRegularChoices, ScoringNowTiesKeepingAllFiveAndComesFirst) {
  const RegularTable table = RegularTable::Compute(OpenBit(Chance), 1);
  const auto choices = RankChoices(table, Situation({Chance}, 0, {6, 6, 6, 6, 5}, 1));
  // Keeping the four sixes beats the 29 in hand; keeping all five is the same as scoring 29.
  EXPECT_EQ(choices.front().Kind, ChoiceKind::RollAgain);
  // With 1 to 5 on the last die Chance scores 27 on average, which adds 5/6 x 27 = 22.5. A fifth
  // six allows a first claim of 50 with Chance still open, adding at least 50/6, about 8.3.
  // Together that is over 30 against 29.
  EXPECT_EQ(choices.front().Hold, (std::array<bool, 5>{true, true, true, true, false}));
  const auto score = PlaceOf(choices, [](const auto& c) { return c.Kind == ChoiceKind::Score; });
  const auto all = PlaceOf(choices, [](const auto& c) { return c.KeptCount == 5; });
  ASSERT_LT(all, choices.size());
  EXPECT_EQ(all, score + 1);
  EXPECT_DOUBLE_EQ(choices[score].Value, 29.0);
  EXPECT_DOUBLE_EQ(choices[all].Value, 29.0);
}

TEST(StrategyRegularChoices, KeepsOfOneUselessDieTieAndComeInFaceOrder) {
  const RegularTable table = RegularTable::Compute(OpenBit(Ones), 1);
  // No die shows a one, so rolling all five brings 5/6 of a point on average and rolling four
  // brings 4/6, while the chance of five equal dice is 1/1296 either way. Keeping nothing
  // therefore leads. The dice are out of face order, which tells sorting by face from sorting by
  // position.
  const auto choices = RankChoices(table, Situation({Ones}, 0, {6, 2, 5, 3, 4}, 1));
  EXPECT_EQ(choices.front().KeptCount, 0);
  const std::vector<int> dieOfFace = {1, 3, 4, 2, 0};  // faces 2, 3, 4, 5, 6
  for (int face = 0; face < 5; ++face) {
    const auto& keep = choices[1 + static_cast<std::size_t>(face)];
    ASSERT_EQ(keep.KeptCount, 1);
    EXPECT_TRUE(keep.Hold[dieOfFace[face]]) << "face " << face + 2;
    EXPECT_NEAR(keep.Value, choices[1].Value, 1e-12);
  }
  // Ones with no one scores nothing, as does keeping all five and then scoring them.
  const auto& last = choices[choices.size() - 1];
  const auto& beforeLast = choices[choices.size() - 2];
  EXPECT_EQ(beforeLast.Kind, ChoiceKind::Score);
  EXPECT_EQ(last.KeptCount, 5);
  EXPECT_EQ(beforeLast.Value, 0.0);
  EXPECT_EQ(last.Value, 0.0);
}

TEST(StrategyRegularChoices, TheClaimIsWorthItsAmountAndTheSameSituationAgain) {
  const RegularTable table = RegularTable::Compute(OpenBit(Chance), 1);
  const double again = table.ValueOf({OpenBit(Chance), 0, true});
  for (const bool claimed : {false, true}) {
    const auto choices = RankChoices(table, Situation({Chance}, 0, {6, 6, 6, 6, 6}, 0, claimed));
    ASSERT_EQ(choices.size(), 2U);  // no roll left: the claim and Chance
    EXPECT_EQ(choices[0].Kind, ChoiceKind::ClaimFiveOfAKind);
    // A claim leaves Chance open and the upper sum at 0, so what follows is worth the same in both
    // passes; the amount alone changes, from 50 for the first claim to 100 for a later one.
    EXPECT_DOUBLE_EQ(choices[0].Value, (claimed ? 100 : 50) + again);
    EXPECT_EQ(choices[1].Category, Chance);
    EXPECT_DOUBLE_EQ(choices[1].Value, 30.0);
  }
}

struct BadCase {
  const char* Name;
  std::function<void(RegularSituation&)> Spoil;
  const char* Message;
};

void PrintTo(const BadCase& c, std::ostream* out) { *out << c.Name; }

class StrategyBadSituation : public ::testing::TestWithParam<BadCase> {};

TEST_P(StrategyBadSituation, IsRefusedWithItsReason) {
  static const RegularTable table = RegularTable::Compute(OpenBit(Sixes) | OpenBit(Chance), 1);
  RegularSituation s = Situation({Sixes, Chance}, 60, {1, 2, 3, 4, 5}, 2);
  // The unspoiled situation has to be accepted first, otherwise the error below might not come
  // from the case's own change.
  ASSERT_FALSE(SituationError(table, s).has_value());
  GetParam().Spoil(s);
  const auto error = SituationError(table, s);
  ASSERT_TRUE(error.has_value());
  EXPECT_NE(error->find(GetParam().Message), std::string::npos) << *error;
  EXPECT_THROW(RankChoices(table, s), std::invalid_argument);
}

// Sixes and Chance are open, so Ones to Fives can hold at most 5 x (1 + 2 + 3 + 4 + 5) = 75
// points: 60 is possible and 76 is one too many.
INSTANTIATE_TEST_SUITE_P(
    Cases, StrategyBadSituation,
    ::testing::Values(BadCase{"ThreeRollsLeft", [](auto& s) { s.RollsLeft = 3; }, "rolls left"},
                      BadCase{"NegativeRollsLeft", [](auto& s) { s.RollsLeft = -1; }, "rolls left"},
                      BadCase{"DieShowsZero", [](auto& s) { s.Dice[4] = 0; }, "face"},
                      BadCase{"DieShowsSeven", [](auto& s) { s.Dice[0] = 7; }, "face"},
                      BadCase{"NothingOpen", [](auto& s) { s.Open = {}; }, "game is over"},
                      BadCase{"UpperSumBeyondTheClosedCategories", [](auto& s) { s.UpperSum = 76; }, "add up"},
                      BadCase{"NegativeUpperSum", [](auto& s) { s.UpperSum = -1; }, "add up"},
                      BadCase{"UpperSumWithNoUpperCategoryClosed",
                              [](auto& s) {
                                s.Open.fill(true);
                                s.UpperSum = 3;
                              },
                              "add up"},
                      BadCase{"CategoryOutsideTheTable",
                              [](auto& s) {
                                s.Open[Ones] = true;
                                // Twos to Fives can still give 59, their limit being 5 x 14 = 70,
                                // so the sum is acceptable and the refusal has to come from Ones,
                                // which the table was not computed for.
                                s.UpperSum = 59;
                              },
                              "not worked out"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(StrategyRegularTableHolder, WorksTheTableOutOnItsOwnThreadWhenFirstWanted) {
  const unsigned limit = OpenBit(Sixes) | OpenBit(Chance);
  RegularTableHolder holder(limit, 2);
  EXPECT_FALSE(holder.Ready());
  holder.Start();
  const RegularTable& held = holder.Wait();
  EXPECT_TRUE(holder.Ready());
  const RegularTable direct = RegularTable::Compute(limit, 1);
  for (const int upper : {0, 18, 60, 63}) {
    for (const bool claimed : {false, true}) {
      EXPECT_EQ(held.ValueOf({limit, upper, claimed}), direct.ValueOf({limit, upper, claimed}));
    }
  }
  // AllOpen includes categories beyond the limit, and looking them up must throw rather than
  // return a number.
  EXPECT_THROW(held.ValueOf({AllOpen, 0, false}), std::out_of_range);
}

}  // namespace
}  // namespace kubaro::strategy
