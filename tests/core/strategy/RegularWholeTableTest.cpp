// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
// The whole Regular table, worked out once: every situation satisfies its Bellman equation, and games
// played by the ranked choices score the table's optimum on average.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <future>
#include <map>
#include <random>
#include <vector>

#include "core/game/Scoring.h"
#include "core/game/UpperBonus.h"
#include "core/strategy/RegularAdvice.h"
#include "core/strategy/RegularSelfPlay.h"
#include "core/strategy/RegularTableHolder.h"

namespace kubaro::strategy {
namespace {

using Faces = std::vector<int>;

Dice ToDice(const Faces& faces) {
  Dice dice{};
  for (int die = 0; die < 5; ++die) dice[die] = static_cast<std::int16_t>(faces[die]);
  return dice;
}

// Sorted rolls and keeps, and where rolling from each keep leads, by plain enumeration.
class TurnShapes {
 public:
  // The order matters: the later passes look rolls and keeps up in the indexes that CollectSorted
  // fills, and each pass appends, so it has to visit its items in index order. Sizes 0 to 5 give 1
  // + 6 + 21 + 56 + 126 + 252 = 462 keeps, the last 252 of which are also the rolls.
  TurnShapes() {
    for (int size = 0; size <= 5; ++size) CollectSorted({}, 1, size);
    for (std::size_t keep = 0; keep < keeps_.size(); ++keep) AddOutcomes(keep);
    for (std::size_t roll = 0; roll < rolls_.size(); ++roll) AddSubKeeps(roll);
    for (const auto& roll : rolls_) AddPoints(roll);
  }

  const std::vector<Faces>& Rolls() const { return rolls_; }
  // (roll, chance) for every roll the keep can lead to.
  const std::vector<std::pair<int, double>>& Outcomes(int keep) const { return outcomes_[keep]; }
  const std::vector<int>& SubKeeps(int roll) const { return subKeeps_[roll]; }
  int EmptyKeep() const { return keepIndex_.at({}); }
  int KeepCount() const { return static_cast<int>(keeps_.size()); }
  // What the scoring module gives each roll in each category, the five of a kind included.
  int Points(int category, int roll) const { return points_[roll][category]; }

 private:
  // No face is lower than the one before it, so a set of dice turns up once: {3, 5} is collected
  // and {5, 3} is not. A set of five gets two numbers, one as a keep and one as a roll; five ones
  // are keep 210 and roll 0.
  void CollectSorted(Faces faces, int lowest, int size) {
    if (static_cast<int>(faces.size()) == size) {
      keepIndex_[faces] = static_cast<int>(keeps_.size());
      keeps_.push_back(faces);
      if (size == 5) {
        rollIndex_[faces] = static_cast<int>(rolls_.size());
        rolls_.push_back(faces);
      }
      return;
    }
    for (int face = lowest; face <= 6; ++face) {
      faces.push_back(face);
      CollectSorted(faces, face, size);
      faces.pop_back();
    }
  }

  // Walks all 6^rolled ordered outcomes and merges those that sort to the same roll. From {6, 6,
  // 6} there are 36, and {1, 2, 6, 6, 6} comes up twice, so its chance is 2/36. Five kept dice
  // leave one outcome with chance 1.
  void AddOutcomes(std::size_t keep) {
    std::map<int, double> chance;
    const int rolled = 5 - static_cast<int>(keeps_[keep].size());
    const double each = 1.0 / std::pow(6.0, rolled);
    std::function<void(Faces)> visit = [&](Faces faces) {
      if (faces.size() == 5) {
        std::sort(faces.begin(), faces.end());
        chance[rollIndex_.at(faces)] += each;
        return;
      }
      for (int face = 1; face <= 6; ++face) {
        Faces more = faces;
        more.push_back(face);
        visit(more);
      }
    };
    visit(keeps_[keep]);
    outcomes_.emplace_back(chance.begin(), chance.end());
  }

  void AddSubKeeps(std::size_t roll) {
    std::vector<int> subs;
    for (unsigned mask = 0; mask < 32; ++mask) {
      Faces kept;
      for (int die = 0; die < 5; ++die) {
        if ((mask >> die & 1u) != 0) kept.push_back(rolls_[roll][die]);
      }
      // The roll is sorted and its dice are picked in order, so the kept ones are sorted too and
      // at() finds them.
      subs.push_back(keepIndex_.at(kept));
    }
    // Equal dice make different masks give the same keep: for five sixes the 32 masks come down to
    // 6 keeps.
    std::sort(subs.begin(), subs.end());
    subs.erase(std::unique(subs.begin(), subs.end()), subs.end());
    subKeeps_.push_back(subs);
  }

  void AddPoints(const Faces& roll) {
    std::array<int, CategoryCount> points{};
    for (int category = Ones; category < CategoryCount; ++category) points[category] = ScoreOf(category, ToDice(roll));
    points_.push_back(points);
  }

  std::vector<std::array<int, CategoryCount>> points_;
  std::vector<Faces> keeps_;
  std::vector<Faces> rolls_;
  std::map<Faces, int> keepIndex_;
  std::map<Faces, int> rollIndex_;
  std::vector<std::vector<std::pair<int, double>>> outcomes_;
  std::vector<std::vector<int>> subKeeps_;
};

// The right-hand side of the Bellman equation: the best of each choice's points plus the table's
// value of what follows, through three rolls.
// What scoring a category for some points leads to, each looked up in the table once.
class ScoredValues {
 public:
  ScoredValues(const RegularTable& table, const BetweenTurns& s) : table_(table), s_(s) {
    // NaN marks an entry not looked up yet; the zeros from the initializer would pass for known
    // values.
    for (auto& row : known_) row.fill(std::nan(""));
  }

  // The bonus is paid only on the step that reaches the target. From 60, three sixes make 78,
  // which is cut to the target and earns the bonus; from the target itself nothing more is added.
  double Of(int category, int points) {
    double& value = known_[category][points];
    if (!std::isnan(value)) return value;
    const int upper = IsUpper(category) ? std::min(BonusTarget, s_.UpperSum + points) : s_.UpperSum;
    const int bonus = s_.UpperSum < BonusTarget && upper >= BonusTarget ? BonusPoints : 0;
    return value = points + bonus + table_.ValueOf({s_.Open & ~(1u << category), upper, s_.Claimed});
  }

 private:
  const RegularTable& table_;
  BetweenTurns s_;
  // The second index is the points, so a score has to lie from 0 to 40.
  std::array<std::array<double, 41>, Chance + 1> known_{};
};

// The right-hand side of the Bellman equation: the best of each choice's points plus the table's
// value of what follows, through three rolls.
double BestOverChoices(const RegularTable& table, const TurnShapes& shapes, const BetweenTurns& s) {
  const auto& rolls = shapes.Rolls();
  ScoredValues scored(table, s);
  // Once a claim has been made, this looks up the value of s itself, so the equation refers to its
  // own left side. That is enough to check a finished table, but it could not work one out.
  const double claim = RegularFiveOfAKindAmount(s.Claimed) + table.ValueOf({s.Open, s.UpperSum, true});
  std::vector<double> end(rolls.size(), -1e300);
  for (std::size_t roll = 0; roll < rolls.size(); ++roll) {
    const int at = static_cast<int>(roll);
    for (int category = Ones; category <= Chance; ++category) {
      if ((s.Open & (1u << category)) == 0) continue;
      end[roll] = std::max(end[roll], scored.Of(category, shapes.Points(category, at)));
    }
    if (shapes.Points(FiveOfAKind, at) != 0) end[roll] = std::max(end[roll], claim);
  }
  std::vector<double> now = end;
  std::vector<double> keepMean(shapes.KeepCount());
  // Works backwards from no rolls left. All the keep means must be done before any entry of now
  // changes, since they average over the values with one roll fewer.
  for (int rollsLeft = 1; rollsLeft <= 2; ++rollsLeft) {
    for (int keep = 0; keep < shapes.KeepCount(); ++keep) {
      keepMean[keep] = 0;
      for (const auto& [to, chance] : shapes.Outcomes(keep)) keepMean[keep] += chance * now[to];
    }
    for (std::size_t roll = 0; roll < rolls.size(); ++roll) {
      now[roll] = end[roll];
      for (int keep : shapes.SubKeeps(static_cast<int>(roll))) now[roll] = std::max(now[roll], keepMean[keep]);
    }
  }
  double value = 0;
  for (const auto& [to, chance] : shapes.Outcomes(shapes.EmptyKeep())) value += chance * now[to];
  return value;
}

struct Deviation {
  double Largest = 0;
  BetweenTurns Where{};
  long Checked = 0;
};

// Starting at 1 and at 2 with a step of 2 splits the open sets into odd and even numbers, so two
// calls can share the work without overlap. The empty set has no turn to play and is left out.
Deviation CheckOpenSets(const RegularTable& table, const TurnShapes& shapes, unsigned first, unsigned step) {
  Deviation deviation;
  for (unsigned open = first; open <= AllOpen; open += step) {
    for (int upper = 0; upper <= UpperSumCap; ++upper) {
      for (bool claimed : {false, true}) {
        const BetweenTurns s{open, upper, claimed};
        if (!table.Covers(s)) continue;
        const double off = std::abs(table.ValueOf(s) - BestOverChoices(table, shapes, s));
        ++deviation.Checked;
        // Comparing with NaN gives false, so it needs its own check; 1e300 then makes the test
        // fail. Checked is handed on so that the count survives the assignment.
        if (std::isnan(off) || off > deviation.Largest) {
          deviation = {std::isnan(off) ? 1e300 : off, s, deviation.Checked};
        }
      }
    }
  }
  return deviation;
}

TEST(StrategyRegularWholeTable, HoldsItsBellmanEquationsAndItsOptimumIsWhatPlayScores) {
  RegularTableHolder holder;
  holder.Start();
  const RegularTable& table = holder.Wait();
  EXPECT_TRUE(holder.Ready());

  const TurnShapes shapes;
  // The other thread uses table and shapes by reference, which works because both are only read
  // and half is waited for before they are destroyed.
  auto half = std::async(std::launch::async, [&] { return CheckOpenSets(table, shapes, 1, 2); });
  const Deviation even = CheckOpenSets(table, shapes, 2, 2);
  const Deviation odd = half.get();
  for (const auto& d : {even, odd}) {
    EXPECT_LT(d.Largest, 1e-9) << "open " << d.Where.Open << ", upper " << d.Where.UpperSum << ", claimed "
                               << d.Where.Claimed;
  }
  EXPECT_GT(even.Checked + odd.Checked, 100000);  // the reachable situations, not a few of them

  std::mt19937 random(20261214);
  constexpr int Games = 3000;
  double sum = 0;
  double squares = 0;
  for (int game = 0; game < Games; ++game) {
    const double score = PlayRegularGame(table, random);
    sum += score;
    squares += score * score;
  }
  const double mean = sum / Games;
  // Dividing by Games - 1 gives the estimated variance of the mean, not of a single score. If
  // scores spread by 60 points, say, the standard error is 60 / sqrt(2999), about 1.1, and the
  // mean may be off by 4.4.
  const double standardError = std::sqrt((squares / Games - mean * mean) / (Games - 1));
  EXPECT_NEAR(mean, table.Optimum(), 4 * standardError) << "standard error " << standardError;
}

}  // namespace
}  // namespace kubaro::strategy
