// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of kubaro-strategy: what it reads and what it refuses.
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/strategy/StrategyCommandLine.h"

namespace kubaro::strategy {
namespace {

// Checks how a list of command line words becomes a request with a help flag, a thread count and
// an optional situation. A good list is parsed and read back field by field, while bad lists go
// through one parameterised test that wants std::invalid_argument. The last test goes the other
// way and turns a choice, together with the dice it refers to, into a sentence.
TEST(StrategyCommandLine, ReadsASituation) {
  const auto request = ParseStrategyArguments({"--open", "sixes,chance", "--upper", "60", "--claimed", "--dice",
                                               "6,6,6,2,3", "--rolls-left", "1", "--threads", "1"});
  EXPECT_FALSE(request.Help);
  EXPECT_EQ(request.Threads, 1);
  ASSERT_TRUE(request.Situation.has_value());
  const auto& s = *request.Situation;
  // Walks the closed categories too, so a parser that opened more than --open names would fail
  // here.
  for (int category = Ones; category <= Chance; ++category) {
    EXPECT_EQ(s.Open[category], category == Sixes || category == Chance) << category;
  }
  EXPECT_EQ(s.UpperSum, 60);
  EXPECT_TRUE(s.FiveOfAKindClaimed);
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(s.Dice, (Dice{6, 6, 6, 2, 3}));
  EXPECT_EQ(s.RollsLeft, 1);
}

TEST(StrategyCommandLine, WithoutASituationOnlyTheTableIsWorkedOut) {
  EXPECT_FALSE(ParseStrategyArguments({}).Situation.has_value());
  EXPECT_TRUE(ParseStrategyArguments({"--help"}).Help);
  const auto situation = ParseStrategyArguments({"--dice", "1,1,2,2,3", "--rolls-left", "0"}).Situation;
  ASSERT_TRUE(situation.has_value());
  // Leaving out --open means everything up to Chance is open; the + 1 takes Chance itself into the
  // range.
  EXPECT_TRUE(std::all_of(situation->Open.begin(), situation->Open.begin() + Chance + 1, [](bool o) { return o; }));
}

class StrategyBadArguments : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(StrategyBadArguments, AreRefused) { EXPECT_THROW(ParseStrategyArguments(GetParam()), std::invalid_argument); }

// Some finer rules are pinned here: --dice and --rolls-left need each other, a trailing comma is
// not overlooked, and a number must be digits to its end, so 12a is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, StrategyBadArguments,
    ::testing::Values(std::vector<std::string>{"--bogus"}, std::vector<std::string>{"--dice"},
                      std::vector<std::string>{"--dice", "1,2,3,4", "--rolls-left", "1"},
                      std::vector<std::string>{"--dice", "1,2,3,4,7", "--rolls-left", "1"},
                      std::vector<std::string>{"--dice", "1,2,x,4,5", "--rolls-left", "1"},
                      std::vector<std::string>{"--dice", "1,2,3,4,5,", "--rolls-left", "1"},
                      std::vector<std::string>{"--dice", "1,2,3,4,5"}, std::vector<std::string>{"--rolls-left", "1"},
                      std::vector<std::string>{"--open", "sixes,sevens", "--dice", "1,2,3,4,5", "--rolls-left", "1"},
                      std::vector<std::string>{"--upper", "12a", "--dice", "1,2,3,4,5", "--rolls-left", "1"},
                      std::vector<std::string>{"--threads", "0"}));

TEST(StrategyCommandLine, DescribesEachKindOfChoice) {
  const Dice dice = {6, 2, 6, 3, 6};
  EXPECT_EQ(DescribeChoice({ChoiceKind::Score, FullHouse, {}, 0, 0}, dice), "score Full House");
  EXPECT_EQ(DescribeChoice({ChoiceKind::ClaimFiveOfAKind, FiveOfAKind, {}, 0, 0}, dice), "claim the five of a kind");
  // The true flags sit on dice 1, 3 and 5 of 6 2 6 3 6, so the text must name three sixes.
  EXPECT_EQ(DescribeChoice({ChoiceKind::RollAgain, -1, {true, false, true, false, true}, 3, 0}, dice),
            "keep 6 6 6 and roll");
  EXPECT_EQ(DescribeChoice({ChoiceKind::RollAgain, -1, {}, 0, 0}, dice), "roll all five dice");
}

}  // namespace
}  // namespace kubaro::strategy
