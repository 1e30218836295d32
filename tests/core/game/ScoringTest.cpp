// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game/Scoring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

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

INSTANTIATE_TEST_SUITE_P(Dice, ScoringTable,
                         testing::Values(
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
                             // Four in a row with a pair is a small straight only.
                             ScoringCase{{2, 3, 4, 5, 5}, {0, 2, 3, 4, 10, 0, 0, 0, 30, 0, 0}},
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

// Every distinct roll (multiset of five faces), sorted ascending.
std::vector<Dice> DistinctRolls() {
  std::vector<Dice> rolls;
  Dice dice{1, 1, 1, 1, 1};
  // Count up like an odometer whose digits never fall below the one before them.
  while (true) {
    rolls.push_back(dice);
    int die = 4;
    while (die >= 0 && dice[die] == 6) --die;
    if (die < 0) return rolls;
    ++dice[die];
    for (int later = die + 1; later < 5; ++later) dice[later] = dice[die];
  }
}

// The categories described afresh from how often each face shows, without the module's helpers.
struct Reference {
  explicit Reference(const Dice& dice) {
    for (int face : dice) {
      ++count[face];
      sum += face;
    }
    shape.assign(count.begin() + 1, count.end());
    std::sort(shape.begin(), shape.end(), std::greater<>());
    int run = 0;
    for (int face = 1; face <= 6; ++face) {
      run = count[face] > 0 ? run + 1 : 0;
      longestRun = std::max(longestRun, run);
    }
  }

  int Points(int category) const {
    if (IsUpper(category)) return (category + 1) * count[category + 1];
    switch (category) {
      case Triple: return shape[0] >= 3 ? sum : 0;
      case FourOfAKind: return shape[0] >= 4 ? sum : 0;
      case SmallStraight: return longestRun >= 4 ? 30 : 0;
      case LargeStraight: return longestRun == 5 ? 40 : 0;
      case FullHouse: return shape[0] == 3 && shape[1] == 2 ? 25 : 0;
      case Chance: return sum;
      default: return shape[0] == 5 ? 50 : 0;  // five of a kind
    }
  }

  std::array<int, 7> count{};
  std::vector<int> shape;  // counts of the six faces, largest first
  int sum = 0;
  int longestRun = 0;
};

std::string Describe(const Dice& dice, int category) {
  std::string text;
  for (int face : dice) text += std::to_string(face);
  return text + " " + std::string(CategoryTitles[category]);
}

TEST(ScoringProperty, EveryDistinctRollInEveryOrderScoresAsDescribed) {
  const auto rolls = DistinctRolls();
  ASSERT_EQ(rolls.size(), 252u);
  for (const Dice& sorted : rolls) {
    const Reference reference(sorted);
    Dice dice = sorted;
    do {
      const CategoryScores scores = ComputeCategoryScores(dice);
      for (int category = Ones; category <= FiveOfAKind; ++category) {
        const int points = reference.Points(category);
        ASSERT_EQ(ScoreOf(category, dice), points) << Describe(dice, category);
        if (category <= FullHouse) {
          ASSERT_EQ(scores[category], points) << Describe(dice, category);
        }
      }
      ASSERT_EQ(DiceSum(dice), reference.sum) << Describe(dice, Chance);
      ASSERT_EQ(IsFiveOfAKind(dice), reference.shape[0] == 5) << Describe(dice, FiveOfAKind);
    } while (std::next_permutation(dice.begin(), dice.end()));
  }
}

// What a click enters: Regular keeps the points, but five of a kind is 50 the first time and 100
// later; Triple multiplies by the column and stores a zero as the marker times the column.
TEST(ScoringProperty, EveryDistinctRollEntersByModeAndColumn) {
  for (const Dice& dice : DistinctRolls()) {
    const Reference reference(dice);
    for (int category = Ones; category <= FiveOfAKind; ++category) {
      const int points = reference.Points(category);
      const bool laterFive = category == FiveOfAKind && points != 0;
      ASSERT_EQ(ScoreNow(category, dice, {GameMode::Regular, 1, false}), points) << Describe(dice, category);
      ASSERT_EQ(ScoreNow(category, dice, {GameMode::Regular, 1, true}), laterFive ? 100 : points)
          << Describe(dice, category);
      for (int column = 1; column <= 3; ++column) {
        const std::int16_t entry = ScoreNow(category, dice, {GameMode::Triple, column, true});
        ASSERT_EQ(entry, points == 0 ? -column : points * column) << Describe(dice, category) << " x" << column;
        ASSERT_EQ(CountedScore(entry), points * column) << Describe(dice, category) << " x" << column;
      }
    }
  }
}

TEST(Scoring, TripleEntriesStopAtTheLargestSixteenBitScore) {
  EXPECT_EQ(TripleEntry(20000, 2), 32767);
  EXPECT_EQ(TripleEntry(0, 3), -3);
}

}  // namespace
}  // namespace kubaro
