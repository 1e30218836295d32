// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
// The Regular table against a plain recursive evaluator of the game with one or two categories open.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "core/game/Scoring.h"
#include "core/game/UpperBonus.h"
#include "core/strategy/RegularAdvice.h"
#include "core/strategy/RegularTable.h"

namespace kubaro::strategy {
namespace {

// Every ordered outcome of `count` dice, each handed over with the kept dice added.
void ForEachOutcome(std::vector<int> dice, int count, const std::function<void(const std::vector<int>&)>& visit) {
  if (count == 0) {
    visit(dice);
    return;
  }
  for (int face = 1; face <= 6; ++face) {
    dice.push_back(face);
    ForEachOutcome(dice, count - 1, visit);
    dice.pop_back();
  }
}

Dice ToDice(const std::vector<int>& faces) {
  Dice dice{};
  for (int die = 0; die < 5; ++die) dice[die] = static_cast<std::int16_t>(faces[die]);
  return dice;
}

// The game played by the book: every ordered roll, every subset of dice kept, memoised only on
// identical situations (the real upper sum, the sorted dice, the claims still allowed).
//
// It allows at most `claimsAllowed` claims. Cutting there loses at most the points best play makes
// from the next claim on. With q the best chance of ending a turn with five equal dice (below 0.05,
// checked below) and at most two turns that close a category, k claims need k successful turns
// among at most k + 2, so P(at least k claims) <= C(k + 2, 2) q^k, and what play can still make
// then is at most 100 for that claim, 95 from Sixes, Chance and the bonus, and 100 for each later
// claim (expected number at most sum_j C(j + 2, 2) q^j < 0.2). With 10 claims allowed the loss is
// at most C(13, 2) 0.05^11 (100 + 95 + 20) < 1e-10.
class ReferenceGame {
 public:
  explicit ReferenceGame(int claimsAllowed) : claimsAllowed_(claimsAllowed) {}

  double BetweenTurns(unsigned open, int upper, bool claimed) {
    return Between({open, upper, claimed, claimsAllowed_});
  }

  double AfterRoll(unsigned open, int upper, bool claimed, std::vector<int> dice, int rollsLeft) {
    std::sort(dice.begin(), dice.end());
    return AfterRollOf({open, upper, claimed, claimsAllowed_}, dice, rollsLeft);
  }

 private:
  struct Where {
    unsigned Open;
    int Upper;
    bool Claimed;
    int ClaimsLeft;
  };

  static std::uint64_t Key(const Where& where, int kind, const std::vector<int>& dice, int rolls) {
    std::uint64_t key = where.Open;
    key = key * 256 + static_cast<std::uint64_t>(where.Upper);
    key = key * 2 + (where.Claimed ? 1 : 0);
    key = key * 16 + static_cast<std::uint64_t>(where.ClaimsLeft);
    key = key * 4 + static_cast<std::uint64_t>(kind);
    key = key * 4 + static_cast<std::uint64_t>(rolls);
    for (int face : dice) key = key * 7 + static_cast<std::uint64_t>(face);
    key = key * 8 + dice.size();
    return key;
  }

  double Between(const Where& where) {
    if (where.Open == 0) return 0;
    return Roll(where, {}, 2);
  }

  // The mean over every ordered outcome of the dice not kept.
  double Roll(const Where& where, const std::vector<int>& kept, int rollsAfter) {
    const auto key = Key(where, 0, kept, rollsAfter);
    if (const auto found = memo_.find(key); found != memo_.end()) return found->second;
    double sum = 0;
    int outcomes = 0;
    ForEachOutcome(kept, 5 - static_cast<int>(kept.size()), [&](const std::vector<int>& dice) {
      std::vector<int> sorted = dice;
      std::sort(sorted.begin(), sorted.end());
      sum += AfterRollOf(where, sorted, rollsAfter);
      ++outcomes;
    });
    return memo_[key] = sum / outcomes;
  }

  double AfterRollOf(const Where& where, const std::vector<int>& dice, int rollsLeft) {
    const auto key = Key(where, 1, dice, rollsLeft);
    if (const auto found = memo_.find(key); found != memo_.end()) return found->second;
    double best = -1e300;
    for (int category = Ones; category <= Chance; ++category) {
      if ((where.Open & (1u << category)) != 0) best = std::max(best, Scored(where, category, dice));
    }
    if (IsFiveOfAKind(ToDice(dice)) && where.ClaimsLeft > 0) {
      const Where again{where.Open, where.Upper, true, where.ClaimsLeft - 1};
      best = std::max(best, RegularFiveOfAKindAmount(where.Claimed) + Between(again));
    }
    for (unsigned mask = 0; rollsLeft > 0 && mask < 32; ++mask) {
      std::vector<int> kept;
      for (int die = 0; die < 5; ++die) {
        if ((mask >> die & 1u) != 0) kept.push_back(dice[die]);
      }
      best = std::max(best, Roll(where, kept, rollsLeft - 1));
    }
    return memo_[key] = best;
  }

  double Scored(const Where& where, int category, const std::vector<int>& dice) {
    const int points = ScoreOf(category, ToDice(dice));
    const int upper = IsUpper(category) ? where.Upper + points : where.Upper;
    const int bonus = where.Upper < BonusTarget && upper >= BonusTarget ? BonusPoints : 0;
    return points + bonus + Between({where.Open & ~(1u << category), upper, where.Claimed, where.ClaimsLeft});
  }

  int claimsAllowed_;
  std::unordered_map<std::uint64_t, double> memo_;
};

// The best chance of ending a turn with five equal dice, by the same enumeration.
double ChanceOfFiveEqual(const std::vector<int>& kept, int rollsAfter, std::unordered_map<int, double>& memo) {
  const int key = [&] {
    int k = rollsAfter;
    for (int face : kept) k = k * 7 + face;
    return k * 8 + static_cast<int>(kept.size());
  }();
  if (const auto found = memo.find(key); found != memo.end()) return found->second;
  double sum = 0;
  int outcomes = 0;
  ForEachOutcome(kept, 5 - static_cast<int>(kept.size()), [&](const std::vector<int>& rolled) {
    std::vector<int> dice = rolled;
    std::sort(dice.begin(), dice.end());
    double best = IsFiveOfAKind(ToDice(dice)) ? 1 : 0;
    for (unsigned mask = 0; rollsAfter > 0 && mask < 32; ++mask) {
      std::vector<int> keep;
      for (int die = 0; die < 5; ++die) {
        if ((mask >> die & 1u) != 0) keep.push_back(dice[die]);
      }
      best = std::max(best, ChanceOfFiveEqual(keep, rollsAfter - 1, memo));
    }
    sum += best;
    ++outcomes;
  });
  return memo[key] = sum / outcomes;
}

TEST(StrategyRegularReference, FiveEqualDiceEndFewerThanOneTurnInTwenty) {
  std::unordered_map<int, double> memo;
  const double chance = ChanceOfFiveEqual({}, 2, memo);
  EXPECT_GT(chance, 0.01);  // five equal dice are within reach, so the claim is played at all
  EXPECT_LT(chance, 0.05);  // the bound the evaluator's cut rests on
}

struct ReferenceCase {
  const char* Name;
  unsigned Open;
  int Upper;
  bool Claimed;
};

void PrintTo(const ReferenceCase& c, std::ostream* out) { *out << c.Name; }

class StrategyRegularAgreesWithReference : public ::testing::TestWithParam<ReferenceCase> {};

TEST_P(StrategyRegularAgreesWithReference, BetweenTurnsAndAfterARoll) {
  const ReferenceCase& c = GetParam();
  const RegularTable table = RegularTable::Compute(c.Open, 1);
  ReferenceGame reference(10);
  EXPECT_NEAR(table.ValueOf({c.Open, std::min(c.Upper, UpperSumCap), c.Claimed}),
              reference.BetweenTurns(c.Open, c.Upper, c.Claimed), 1e-9);
  // Mid-turn: the best choice of a few rolls, with one and two rolls left.
  const std::vector<std::vector<int>> rolls = {{6, 6, 6, 6, 6}, {6, 6, 6, 2, 1}, {1, 2, 3, 4, 5}, {3, 3, 5, 5, 1}};
  for (const auto& dice : rolls) {
    for (int rollsLeft : {0, 1, 2}) {
      RegularSituation situation;
      for (int category = Ones; category <= Chance; ++category) {
        situation.Open[category] = (c.Open >> category & 1u) != 0;
      }
      situation.UpperSum = c.Upper;
      situation.FiveOfAKindClaimed = c.Claimed;
      situation.Dice = ToDice(dice);
      situation.RollsLeft = rollsLeft;
      EXPECT_NEAR(RankChoices(table, situation).front().Value,
                  reference.AfterRoll(c.Open, c.Upper, c.Claimed, dice, rollsLeft), 1e-9)
          << dice[0] << dice[1] << dice[2] << dice[3] << dice[4] << " with " << rollsLeft << " rolls left";
    }
  }
}

constexpr unsigned SixesAndChance = OpenBit(Sixes) | OpenBit(Chance);

INSTANTIATE_TEST_SUITE_P(Cases, StrategyRegularAgreesWithReference,
                         ::testing::Values(ReferenceCase{"ChanceOnly", OpenBit(Chance), 0, false},
                                           ReferenceCase{"ChanceOnlyClaimed", OpenBit(Chance), 0, true},
                                           ReferenceCase{"SixesOnly", OpenBit(Sixes), 0, false},
                                           ReferenceCase{"SixesOnlyBonusInReachClaimed", OpenBit(Sixes), 45, true},
                                           ReferenceCase{"OnesOnlyOneShortOfTheBonus", OpenBit(Ones), 62, false},
                                           ReferenceCase{"SixesChanceAt60", SixesAndChance, 60, false},
                                           ReferenceCase{"SixesChanceAt62Claimed", SixesAndChance, 62, true},
                                           ReferenceCase{"SixesChanceBonusEarned", SixesAndChance, 70, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace kubaro::strategy
