// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/strategy/TripleBestKnownPolicy.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

namespace kubaro {
namespace {

constexpr unsigned Face(int face) { return 1U << (face - 1); }

TEST(TripleBestKnownPolicy, BonusChanceFollowsTheFaceCountsStillToCome) {
  const TripleBestKnownPolicy policy;
  // The weights' chances as the policy reads them: scaled to add up to 1.
  const auto normalised = [](std::array<double, 6> chances) {
    double total = 0;
    for (const double chance : chances) total += chance;
    for (double& chance : chances) chance /= total;
    return chances;
  };
  const auto sixes = normalised(TripleBestKnownDefaults().FaceCountChances[Sixes]);
  const auto fives = normalised(TripleBestKnownDefaults().FaceCountChances[Fives]);
  EXPECT_EQ(policy.BonusChance(0, 62), 0);
  EXPECT_EQ(policy.BonusChance(0, 63), 1);
  EXPECT_EQ(policy.BonusChance(Face(1) | Face(6), 63), 1);
  // 51 with only Sixes open: two sixes or more.
  EXPECT_NEAR(policy.BonusChance(Face(6), 51), sixes[2] + sixes[3] + sixes[4] + sixes[5], 1e-12);
  // 53 with Fives and Sixes open: every pair of counts worth ten or more.
  double chance = 0;
  for (int f = 0; f <= 5; ++f) {
    for (int s = 0; s <= 5; ++s) chance += (5 * f + 6 * s >= 10 ? fives[f] * sixes[s] : 0);
  }
  EXPECT_NEAR(policy.BonusChance(Face(5) | Face(6), 53), chance, 1e-12);
  // More points already, or more categories to come, never make the bonus less likely.
  for (unsigned faces = 0; faces < 64; ++faces) {
    for (int sum = 1; sum <= 63; ++sum)
      EXPECT_LE(policy.BonusChance(faces, sum - 1), policy.BonusChance(faces, sum) + 1e-12);
    for (int face = 1; face <= 6; ++face) {
      if ((faces & Face(face)) == 0) {
        EXPECT_LE(policy.BonusChance(faces, 40), policy.BonusChance(faces | Face(face), 40) + 1e-12);
      }
    }
  }
}

TripleSituation Sheet(std::initializer_list<std::pair<int, int>> filled, Dice dice, int rollsLeft) {
  TripleSituation situation;
  for (const auto& [category, columns] : filled) situation.Filled[category] = columns;
  situation.Dice = dice;
  situation.RollsLeft = rollsLeft;
  return situation;
}

TEST(TripleBestKnownPolicy, WeighsWhatAScoringGivesUpAgainstWhatItBrings) {
  struct Case {
    const char* what;
    TripleSituation situation;
    int expected;
  };
  const Case cases[] = {
      // Greedy would take Chance x3 (90 points) but for its claim rule; the five of a kind x1 and the column's cell are
      // worth more.
      {"five sixes at the end of the turn", Sheet({{Chance, 2}, {Sixes, 3}}, {6, 6, 6, 6, 6}, 0), FiveOfAKind},
      // A roll that scores little anywhere goes where a zero costs least, not into Large Straight x3.
      {"a poor roll",
       Sheet({{LargeStraight, 2},
              {Ones, 3},
              {Twos, 3},
              {Threes, 3},
              {Fours, 3},
              {Fives, 3},
              {Sixes, 3},
              {Triple, 3},
              {FourOfAKind, 3},
              {SmallStraight, 3},
              {FullHouse, 3},
              {Chance, 3}},
             {1, 1, 2, 3, 5}, 0),
       FiveOfAKind},
      {"a large straight for its x3 cell", Sheet({{LargeStraight, 2}}, {2, 3, 4, 5, 6}, 0), LargeStraight},
  };
  for (const Case& c : cases) {
    TripleBestKnownPolicy policy;
    EXPECT_EQ(policy.Choose(c.situation).Category, c.expected) << c.what;
  }
}

TEST(TripleBestKnownPolicy, RollsOnWhenTheTurnPromisesMore) {
  TripleBestKnownPolicy policy;
  const TripleChoice choice = policy.Choose(Sheet({}, {6, 6, 6, 1, 2}, 2));
  ASSERT_FALSE(choice.Scores());
  EXPECT_EQ(choice.Hold, (TripleHold{true, true, true, false, false}));
}

TEST(TripleBestKnownPolicy, RefusesASheetWithNothingOpen) {
  TripleSituation situation = Sheet({}, {1, 2, 3, 4, 5}, 0);
  situation.Filled.fill(3);
  TripleBestKnownPolicy policy;
  EXPECT_THROW(policy.Choose(situation), std::invalid_argument);
}

}  // namespace
}  // namespace kubaro
