// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/strategy/GreedyPolicy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <stdexcept>
#include <string>

namespace kubaro {
namespace {

// A sheet where every category is open in column 1 but those named here.
TripleSituation SheetWith(std::initializer_list<std::pair<int, int>> filled, Dice dice, int rollsLeft) {
  TripleSituation situation;
  // The number counts the columns already used: 0 leaves the category open at x1, 2 at x3, and 3
  // closes it.
  for (const auto& [category, columns] : filled) situation.Filled[category] = columns;
  situation.Dice = dice;
  situation.RollsLeft = rollsLeft;
  return situation;
}

TEST(GreedyPolicy, ScoresTheMostPointsNowWithTiesToTheLowestCategory) {
  struct Case {
    const char* what;
    TripleSituation situation;
    int expected;
  };
  // The dice 2, 2, 2, 5, 5 add up to 16 for Triple and Chance alike, and the tie goes to Triple.
  // Three sixes are 18, so Sixes in its second column brings 36: more than a full house at x1,
  // less than one at x2. In the last case FullHouse and LargeStraight are open and neither scores,
  // so the lower of the two is taken.
  const Case cases[] = {
      {"Triple and Chance tie at 16", SheetWith({{FullHouse, 3}}, {2, 2, 2, 5, 5}, 0), Triple},
      {"full house over the sum", SheetWith({}, {2, 2, 2, 5, 5}, 0), FullHouse},
      {"Sixes x2 beats a full house x1", SheetWith({{Sixes, 1}}, {6, 6, 1, 6, 1}, 0), Sixes},
      {"a full house x2 beats Sixes x2", SheetWith({{Sixes, 1}, {FullHouse, 1}}, {6, 6, 1, 6, 1}, 0), FullHouse},
      {"five ones everywhere at 5: Ones", SheetWith({{FiveOfAKind, 3}}, {1, 1, 1, 1, 1}, 0), Ones},
      {"nothing scores: the lowest open",
       SheetWith({{Ones, 3},
                  {Twos, 3},
                  {Threes, 3},
                  {Fours, 3},
                  {Fives, 3},
                  {Sixes, 3},
                  {Triple, 3},
                  {FourOfAKind, 3},
                  {SmallStraight, 3},
                  {Chance, 3},
                  {FiveOfAKind, 3}},
                 {1, 1, 2, 3, 6}, 0),
       LargeStraight},
  };
  for (const Case& c : cases) {
    // A new policy for each case, so no earlier choice can influence this one.
    GreedyPolicy greedy;
    const TripleChoice choice = greedy.Choose(c.situation);
    EXPECT_EQ(choice.Category, c.expected) << c.what;
  }
}

TEST(GreedyPolicy, ClaimsFiveOfAKindWheneverItCan) {
  struct Case {
    const char* what;
    TripleSituation situation;
    int expected;
  };
  // Claiming five of a kind goes before counting points: five sixes in the third column of Chance
  // would be 30 * 3 = 90, and still the claim is expected. It also ends the turn early, with two
  // rolls left.
  const Case cases[] = {
      {"first roll of the turn", SheetWith({}, {4, 4, 4, 4, 4}, 2), FiveOfAKind},
      {"Chance x3 would bring 90 to its 50", SheetWith({{Chance, 2}}, {6, 6, 6, 6, 6}, 0), FiveOfAKind},
      {"its last column", SheetWith({{FiveOfAKind, 2}}, {1, 1, 1, 1, 1}, 1), FiveOfAKind},
      {"button closed: the best other score", SheetWith({{FiveOfAKind, 3}, {Sixes, 2}}, {6, 6, 6, 6, 6}, 0), Sixes},
  };
  for (const Case& c : cases) {
    GreedyPolicy greedy;
    EXPECT_EQ(greedy.Choose(c.situation).Category, c.expected) << c.what;
  }
}

// Greedy's worth of five dice, worked out here from the sheet alone.
int BestNow(const TripleSituation& sheet, const Dice& dice) {
  const int fiveColumn = sheet.Filled[FiveOfAKind] + 1;
  // Stands before the search for the maximum because an open five of a kind is claimed even when
  // another category would bring more. With two columns used it is worth three times
  // FiveOfAKindFirst.
  if (sheet.Filled[FiveOfAKind] < 3 && IsFiveOfAKind(dice)) return FiveOfAKindFirst * fiveColumn;
  int best = 0;
  for (int category = Ones; category <= FiveOfAKind; ++category) {
    if (sheet.Filled[category] < 3) best = std::max(best, ScoreOf(category, dice) * (sheet.Filled[category] + 1));
  }
  return best;
}

// The expected best score after holding `hold` and throwing the rest once, over every landing.
// `bestOfSorted` remembers BestNow of the sorted dice: their order does not change what they score.
double ExpectedAfterOneThrow(const TripleSituation& sheet, const TripleHold& hold, std::map<Dice, int>& bestOfSorted) {
  const int thrown = static_cast<int>(std::count(hold.begin(), hold.end(), false));
  int ways = 1;
  // Each thrown die multiplies the landings by six: three dice give 216, and none gives 1.
  for (int n = 0; n < thrown; ++n) ways *= 6;
  double total = 0;
  for (int n = 0; n < ways; ++n) {
    Dice dice = sheet.Dice;
    // Reads n as a number in base 6 whose digits are the thrown faces, lowest first. With two dice
    // thrown, n = 8 gives 8 % 6 + 1 = 3 and then 1 + 1 = 2, so the loop meets each landing exactly
    // once.
    int rest = n;
    for (int die = 0; die < 5; ++die) {
      if (hold[die]) continue;
      dice[die] = static_cast<std::int16_t>(rest % 6 + 1);
      rest /= 6;
    }
    std::sort(dice.begin(), dice.end());
    // The map holds for one sheet only, since BestNow depends on the filled columns; the caller
    // starts a new one for each sheet. Sorted, five dice have only 252 different results, against
    // 7776 landings.
    const auto known = bestOfSorted.find(dice);
    total += known != bestOfSorted.end() ? known->second : (bestOfSorted[dice] = BestNow(sheet, dice));
  }
  return total / ways;
}

TripleSituation RandomSheet(std::mt19937& engine, int rollsLeft) {
  TripleSituation situation;
  std::uniform_int_distribution<int> columns(0, 3);
  std::uniform_int_distribution<int> face(1, 6);
  for (auto& filled : situation.Filled) filled = columns(engine);
  // Comes after the random fill, which could close each category, and the policy refuses such a
  // sheet.
  situation.Filled[std::uniform_int_distribution<int>(Ones, FiveOfAKind)(engine)] = 2;  // one open at least
  for (auto& die : situation.Dice) die = static_cast<std::int16_t>(face(engine));
  situation.RollsLeft = rollsLeft;
  return situation;
}

TEST(GreedyPolicy, WithOneRollLeftHoldsWhatPromisesTheMostPointsNow) {
  // The fixed seed repeats the same sheets on each run with the same standard library, and the
  // trace names the one that failed.
  std::mt19937 engine(2024);
  for (int n = 0; n < 24; ++n) {
    const TripleSituation sheet = RandomSheet(engine, 1);
    SCOPED_TRACE("sheet " + std::to_string(n));
    std::map<Dice, int> bestOfSorted;
    double best = BestNow(sheet, sheet.Dice);
    for (int mask = 0; mask < 31; ++mask) {  // 31 holds all five: that is scoring now
      TripleHold hold{};
      // Bit number die of the mask tells whether that die is held: mask 5 holds the first and the
      // third.
      for (int die = 0; die < 5; ++die) hold[die] = (mask >> die & 1) != 0;
      best = std::max(best, ExpectedAfterOneThrow(sheet, hold, bestOfSorted));
    }
    GreedyPolicy greedy;
    const TripleChoice choice = greedy.Choose(sheet);
    // Compares what the choice is worth and not the choice itself, since several holds can promise
    // the same.
    const double chosen =
        choice.Scores() ? BestNow(sheet, sheet.Dice) : ExpectedAfterOneThrow(sheet, choice.Hold, bestOfSorted);
    EXPECT_NEAR(chosen, best, 1e-9);
    if (choice.Scores()) {
      // The value above took the best category for granted; this checks that the chosen one really
      // reaches it.
      EXPECT_EQ(ScoreOf(choice.Category, sheet.Dice) * (sheet.Filled[choice.Category] + 1), BestNow(sheet, sheet.Dice));
    }
  }
}

TEST(GreedyPolicy, WithTwoRollsLeftChasesTheOnlyOpenCategory) {
  struct Case {
    int open;
    Dice dice;
    TripleHold hold;
  };
  const Case cases[] = {
      {Sixes, {6, 1, 6, 2, 3}, {true, false, true, false, false}},
      {Ones, {2, 3, 4, 5, 1}, {false, false, false, false, true}},
      {FourOfAKind, {5, 5, 1, 5, 2}, {true, true, false, true, false}},
  };
  for (const Case& c : cases) {
    TripleSituation sheet;
    // Closing the rest leaves a single goal, so the right hold is plain without working out two
    // throws.
    sheet.Filled.fill(3);
    sheet.Filled[c.open] = 0;
    sheet.Dice = c.dice;
    sheet.RollsLeft = 2;
    GreedyPolicy greedy;
    const TripleChoice choice = greedy.Choose(sheet);
    EXPECT_FALSE(choice.Scores()) << CategoryTitles[c.open];
    EXPECT_EQ(choice.Hold, c.hold) << CategoryTitles[c.open];
  }
}

TEST(GreedyPolicy, RefusesASituationNoTurnCanBeIn) {
  // Each function spoils one field of a situation that is valid otherwise, so the exception can
  // come only from that field. The values lie just outside the accepted ranges: faces 1 to 6,
  // rolls 0 to 2, columns up to 3.
  const std::pair<const char*, std::function<void(TripleSituation&)>> cases[] = {
      {"a die without a face", [](TripleSituation& s) { s.Dice[2] = 0; }},
      {"a seventh face", [](TripleSituation& s) { s.Dice[4] = 7; }},
      {"three rolls left", [](TripleSituation& s) { s.RollsLeft = 3; }},
      {"negative rolls left", [](TripleSituation& s) { s.RollsLeft = -1; }},
      {"a fourth column", [](TripleSituation& s) { s.Filled[Chance] = 4; }},
      {"every category closed", [](TripleSituation& s) { s.Filled.fill(3); }},
  };
  for (const auto& [what, spoil] : cases) {
    TripleSituation situation = SheetWith({}, {1, 2, 3, 4, 5}, 1);
    spoil(situation);
    GreedyPolicy greedy;
    EXPECT_THROW(greedy.Choose(situation), std::invalid_argument) << what;
  }
}

}  // namespace
}  // namespace kubaro
