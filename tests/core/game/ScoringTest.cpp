// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game/Scoring.h"

#include <gtest/gtest.h>

namespace kubaro {
namespace {

struct ScoringCase {
  Dice dice;
  CategoryScores expected;  // Ones..Sixes, Triple, Four of a Kind, Small, Large, Full House
};

class ScoringTable : public testing::TestWithParam<ScoringCase> {};

TEST_P(ScoringTable, ScoresEveryCategory) {
  const auto& c = GetParam();
  EXPECT_EQ(ComputeCategoryScores(c.dice), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Dice, ScoringTable, testing::Values(
    // Full house with a triple of twos.
    ScoringCase{{2, 2, 2, 5, 5}, {0, 6, 0, 0, 10, 0, 16, 0, 0, 0, 25}},
    // Five of a kind is a triple and four of a kind, never a full house.
    ScoringCase{{4, 4, 4, 4, 4}, {0, 0, 0, 20, 0, 0, 20, 20, 0, 0, 0}},
    // Four of a kind plus one other die is no full house.
    ScoringCase{{3, 3, 3, 3, 5}, {0, 0, 12, 0, 5, 0, 17, 17, 0, 0, 0}},
    // Both straights.
    ScoringCase{{1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 0, 0, 0, 30, 40, 0}},
    ScoringCase{{6, 5, 4, 3, 2}, {0, 2, 3, 4, 5, 6, 0, 0, 30, 40, 0}},
    // Small straights only, at either end.
    ScoringCase{{1, 2, 3, 4, 6}, {1, 2, 3, 4, 0, 6, 0, 0, 30, 0, 0}},
    ScoringCase{{1, 3, 4, 5, 6}, {1, 0, 3, 4, 5, 6, 0, 0, 30, 0, 0}},
    ScoringCase{{3, 4, 4, 5, 6}, {0, 0, 3, 8, 5, 6, 0, 0, 30, 0, 0}},
    // A gap breaks every straight.
    ScoringCase{{1, 2, 4, 5, 6}, {1, 2, 0, 4, 5, 6, 0, 0, 0, 0, 0}},
    // Two pairs score nothing below.
    ScoringCase{{6, 6, 1, 1, 3}, {2, 0, 3, 0, 0, 12, 0, 0, 0, 0, 0}}));

TEST(Scoring, SumsAndFiveOfAKind) {
  EXPECT_EQ(DiceSum({6, 6, 6, 6, 6}), 30);
  EXPECT_EQ(DiceSum({2, 2, 2, 5, 5}), 16);
  EXPECT_TRUE(IsFiveOfAKind({4, 4, 4, 4, 4}));
  EXPECT_FALSE(IsFiveOfAKind({4, 4, 4, 4, 3}));
  EXPECT_FALSE(IsFiveOfAKind({0, 0, 0, 0, 0}));  // dice not rolled yet
}

}  // namespace
}  // namespace kubaro
