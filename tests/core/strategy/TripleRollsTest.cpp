// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/strategy/TripleRolls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <vector>

namespace kubaro {
namespace {

// Checks the table of sorted rolls and keeps, and the turn plan built on it, against answers
// worked out by brute force or by formula. The helpers build ordered rolls, face counts and
// outcome chances without the table's own probabilities, using it only to look up indices. The
// tests then go from single rolls to the outcomes of a keep, the keeps a roll offers, the dice a
// keep holds, and finally the best play of a turn. This helper reads n as five base-6 digits, die
// 1 lowest, so 0 to 7775 gives each ordered roll once.
Dice OrderedRoll(int n) {
  Dice dice{};
  for (int die = 0; die < 5; ++die, n /= 6) dice[die] = static_cast<std::int16_t>(n % 6 + 1);
  return dice;
}

Dice Sorted(Dice dice) {
  std::sort(dice.begin(), dice.end());
  return dice;
}

// Face f is counted at index f - 1: the faces 5, 5, 5, 2 give a 3 at index 4 and a 1 at index 1.
TripleFaceCounts CountsOf(std::initializer_list<int> faces) {
  TripleFaceCounts counts{};
  for (const int face : faces) ++counts[face - 1];
  return counts;
}

TEST(TripleRolls, EveryOrderedRollFoldsIntoItsSortedRollWithTheRightWeight) {
  const TripleRollTable& table = TripleRollTable::Get();
  std::vector<int> seen(TripleRollCount, 0);
  for (int n = 0; n < 7776; ++n) {
    const Dice dice = OrderedRoll(n);
    const int roll = table.RollOf(dice);
    ASSERT_GE(roll, 0);
    ASSERT_LT(roll, TripleRollCount);
    // Together with the range check this ties the index to the dice themselves: two different
    // sorted rolls cannot share an index and both pass.
    EXPECT_EQ(table.SortedDice(roll), Sorted(dice));
    ++seen[roll];
  }
  // The chance of a sorted roll from five fresh dice is how many ordered rolls fold into it.
  const int emptyKeep = table.KeepsOf(0)[0];
  // The sums below hold only for a throw of all five dice, so the test first makes sure that the
  // first keep of roll 0 is the empty one.
  ASSERT_EQ(table.KeepSize(emptyKeep), 0);
  for (const TripleOutcome& outcome : table.Outcomes(emptyKeep)) {
    // Five ones come from a single ordered roll, giving 1/7776; four ones and a two come from
    // five, giving 5/7776.
    EXPECT_NEAR(outcome.Probability, seen[outcome.Roll] / 7776.0, 1e-12);
  }
  EXPECT_EQ(table.Outcomes(emptyKeep).size(), static_cast<std::size_t>(TripleRollCount));
}

// The outcomes of a keep, counted by throwing the other dice every way they can land.
std::map<int, double> ThrownOutcomes(const TripleFaceCounts& kept) {
  const TripleRollTable& table = TripleRollTable::Get();
  Dice base{};
  int die = 0;
  for (int face = 1; face <= 6; ++face) {
    // Kept dice fill the front of the array, which leaves die as the index of the first die to
    // throw.
    for (int n = 0; n < kept[face - 1]; ++n) base[die++] = static_cast<std::int16_t>(face);
  }
  const int thrown = 5 - die;
  // Keeping one die throws four, so there are 6^4 = 1296 ways. Keeping all five leaves one way,
  // and the loop below still runs once and gives that roll the chance 1.
  int ways = 1;
  for (int n = 0; n < thrown; ++n) ways *= 6;
  std::map<int, double> outcomes;
  for (int n = 0; n < ways; ++n) {
    Dice dice = base;
    for (int k = 0, rest = n; k < thrown; ++k, rest /= 6) dice[die + k] = static_cast<std::int16_t>(rest % 6 + 1);
    outcomes[table.RollOf(dice)] += 1.0 / ways;
  }
  return outcomes;
}

// Searches the rolls in turn and returns the first keep with these counts, or -1 if no roll offers
// it. Comparing the result with a keep found through another roll relies on equal keeps having the
// same index in both.
int KeepIndexOf(const TripleFaceCounts& kept) {
  const TripleRollTable& table = TripleRollTable::Get();
  for (int roll = 0; roll < TripleRollCount; ++roll) {
    for (const auto keep : table.KeepsOf(roll)) {
      if (table.KeepCounts(keep) == kept) return keep;
    }
  }
  return -1;
}

TEST(TripleRolls, AKeepEndsInTheRollsItsThrownDiceMakeWithTheirChances) {
  const TripleRollTable& table = TripleRollTable::Get();
  for (const auto& kept : {CountsOf({}), CountsOf({6}), CountsOf({1, 1}), CountsOf({2, 3, 4}), CountsOf({5, 5, 5, 2}),
                           CountsOf({1, 2, 3, 4, 5})}) {
    const int keep = KeepIndexOf(kept);
    ASSERT_GE(keep, 0);
    const std::map<int, double> expected = ThrownOutcomes(kept);
    std::map<int, double> actual;
    for (const TripleOutcome& outcome : table.Outcomes(keep)) actual[outcome.Roll] += outcome.Probability;
    // The expected map holds just the rolls that can happen, so an extra outcome, even one of
    // chance zero, shows up as a difference in size.
    ASSERT_EQ(actual.size(), expected.size());
    for (const auto& [roll, chance] : expected) EXPECT_NEAR(actual[roll], chance, 1e-12);
  }
}

TEST(TripleRolls, ARollOffersEachDistinctKeepOnceAndOnlyWhatItHolds) {
  const TripleRollTable& table = TripleRollTable::Get();
  for (int roll = 0; roll < TripleRollCount; ++roll) {
    const TripleFaceCounts& whole = table.RollCounts(roll);
    // From a face that shows c times, 0 to c dice can be kept, so the choices multiply: 6 6 6 2 3
    // offers 4 x 2 x 2 = 16 keeps.
    int expected = 1;
    for (const auto count : whole) expected *= count + 1;
    std::vector<TripleFaceCounts> keeps;
    for (const auto keep : table.KeepsOf(roll)) {
      const TripleFaceCounts& kept = table.KeepCounts(keep);
      for (int face = 0; face < 6; ++face) ASSERT_LE(kept[face], whole[face]);
      keeps.push_back(kept);
    }
    std::sort(keeps.begin(), keeps.end());
    // std::unique finds only neighbouring duplicates, hence the sort before it.
    EXPECT_EQ(std::unique(keeps.begin(), keeps.end()), keeps.end());
    EXPECT_EQ(static_cast<int>(keeps.size()), expected);
  }
}

TEST(TripleRolls, TheHoldKeepsExactlyTheKeepsFaces) {
  struct Case {
    Dice dice;
    TripleFaceCounts keep;
    TripleHold hold;
  };
  // When a face shows more often than it is kept, the earlier die is held: of the two fours in 3 4
  // 5 4 2, die 2 stays and die 4 is thrown.
  const Case cases[] = {
      {{6, 1, 6, 2, 6}, CountsOf({6, 6}), {true, false, true, false, false}},
      {{3, 4, 5, 4, 2}, CountsOf({2, 3, 4, 5}), {true, true, true, false, true}},
      {{1, 1, 1, 1, 1}, CountsOf({}), {}},
      {{2, 5, 2, 5, 2}, CountsOf({2, 2, 2, 5, 5}), {true, true, true, true, true}},
  };
  for (const Case& c : cases) EXPECT_EQ(TripleHoldFor(c.dice, c.keep), c.hold);
}

// Chasing sixes, each die is a six at the end with chance 1 - (5/6)^throws, so the count of sixes
// at the end of a turn is worth 5 x that: the plan must find it and hold exactly the sixes.
TEST(TripleTurnPlan, FindsTheBestPlayOfATurnForTheWorthItIsGiven) {
  const TripleRollTable& table = TripleRollTable::Get();
  TripleRollValues sixes{};
  // A final roll is worth its number of sixes, which stand at index 5 of the counts.
  for (int roll = 0; roll < TripleRollCount; ++roll) sixes[roll] = table.RollCounts(roll)[5];
  const TripleTurnPlan plan(sixes);
  // One throw gives 5 x 1/6 = 0.833 sixes, two give 5 x 11/36 = 1.528 and three give 5 x 91/216 =
  // 2.106.
  const auto expectedSixes = [](int throws) {
    double miss = 1;
    for (int n = 0; n < throws; ++n) miss *= 5.0 / 6.0;
    return 5 * (1 - miss);
  };
  const int emptyKeep = KeepIndexOf(CountsOf({}));
  // The second argument counts the throws still to come, including the one that follows this keep.
  EXPECT_NEAR(plan.KeepWorth(emptyKeep, 1), expectedSixes(1), 1e-12);
  EXPECT_NEAR(plan.KeepWorth(emptyKeep, 2), expectedSixes(2), 1e-12);
  double beforeTheTurn = 0;
  // The opening throw is averaged by hand with two throws left after it, which makes three in all.
  for (const TripleOutcome& outcome : table.Outcomes(emptyKeep))
    beforeTheTurn += outcome.Probability * plan.Worth(outcome.Roll, 2);
  EXPECT_NEAR(beforeTheTurn, expectedSixes(3), 1e-12);

  const int twoSixes = table.RollOf({6, 1, 6, 2, 3});
  // The two sixes are certain and each of the other three dice adds 1/6, so the worth is 2.5.
  EXPECT_NEAR(plan.Worth(twoSixes, 1), 2 + 3 * expectedSixes(1) / 5, 1e-12);
  EXPECT_EQ(plan.BestKeep(twoSixes, 1), KeepIndexOf(CountsOf({6, 6})));
  // A best keep of -1 means stopping with the roll as it stands.
  EXPECT_EQ(plan.BestKeep(table.RollOf({6, 6, 6, 6, 6}), 2), -1) << "nothing beats five sixes now";
}

}  // namespace
}  // namespace kubaro
