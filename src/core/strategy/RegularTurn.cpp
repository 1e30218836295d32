// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RegularTurn.h"

#include <algorithm>
#include <limits>

#include "core/game/Scoring.h"

namespace kubaro::strategy {
namespace {

// What each closing category scores on each roll, and which rolls are five equal dice.
struct RollScores {
  std::array<std::array<int, RollCount>, ClosingCategoryCount> Points{};
  std::array<std::array<std::uint8_t, RollCount>, UpperCategoryCount> DiceShowing{};  // face of each upper category
  std::array<bool, RollCount> FiveEqual{};
};

RollScores MakeRollScores() {
  RollScores scores;
  const auto& sets = DiceMultisets::Instance();
  for (int roll = 0; roll < RollCount; ++roll) {
    const Dice dice = sets.DiceOfRoll(roll);
    for (int category = Ones; category < ClosingCategoryCount; ++category) {
      scores.Points[category][roll] = ScoreOf(category, dice);
    }
    for (int category = Ones; category <= Sixes; ++category) {
      // Dividing by the face turns points back into a count: three fours score 12, and 12 / 4 = 3.
      scores.DiceShowing[category][roll] = static_cast<std::uint8_t>(scores.Points[category][roll] / (category + 1));
    }
    scores.FiveEqual[roll] = ScoreOf(FiveOfAKind, dice) != 0;
  }
  return scores;
}

// Built on the first call and shared read-only afterwards. The language makes this initialisation
// run once even when several solver threads arrive together.
const RollScores& Scores() {
  static const RollScores scores = MakeRollScores();
  return scores;
}

}  // namespace

// Must run before Play, which takes its scoring values from bestScore_. Only the rows of open
// categories are rewritten in score_, so a closed category's row may still hold values of an
// earlier situation.
void RegularTurn::SetSituation(const BetweenTurns& situation) {
  situation_ = situation;
  bestScore_.fill(-std::numeric_limits<double>::infinity());
  for (int category = Ones; category < ClosingCategoryCount; ++category) {
    if ((situation.Open & OpenBit(category)) == 0) continue;
    if (IsUpper(category)) {
      SetUpperScores(category);
    } else {
      SetLowerScores(category);
    }
  }
}

// An upper category's points are its face times the dice showing it: six outcomes to look up.
void RegularTurn::SetUpperScores(int category) {
  const auto& showing = Scores().DiceShowing[category];
  const int upper = situation_.UpperSum;
  const unsigned after = situation_.Open & ~OpenBit(category);
  std::array<double, DiceInRoll + 1> byCount{};
  for (int count = 0; count <= DiceInRoll; ++count) {
    const int gained = (category + 1) * count;
    // The table has no entry above the cap, so the sum is cut for the lookup while the points
    // count in full: from 58, three threes gain 9, look up 63 rather than 67, and earn the bonus.
    const int upperAfter = std::min(UpperSumCap, upper + gained);
    // A sum already at the target fails the first test, so the bonus is not counted a second time.
    const int bonus = upper < BonusTarget && upperAfter >= BonusTarget ? BonusPoints : 0;
    byCount[count] = gained + bonus + table_[RegularTable::IndexOf(after, situation_.Claimed, upperAfter)];
  }
  for (int roll = 0; roll < RollCount; ++roll) {
    score_[category][roll] = byCount[showing[roll]];
    bestScore_[roll] = std::max(bestScore_[roll], byCount[showing[roll]]);
  }
}

void RegularTurn::SetLowerScores(int category) {
  const auto& points = Scores().Points[category];
  // A lower category leaves the upper sum alone, so one following situation serves every roll.
  const double after =
      table_[RegularTable::IndexOf(situation_.Open & ~OpenBit(category), situation_.Claimed, situation_.UpperSum)];
  for (int roll = 0; roll < RollCount; ++roll) {
    score_[category][roll] = points[roll] + after;
    bestScore_[roll] = std::max(bestScore_[roll], score_[category][roll]);
  }
}

// Meaningful only for a category open in the situation last set.
double RegularTurn::ScoreValue(int category, int roll) const { return score_[category][roll]; }

// Sets what each roll is worth if the turn ends on it. A score does not depend on claimFuture and
// has slope 0; a claim moves with it one for one and has slope 1. On a tie the score is kept.
void RegularTurn::SetEnds(double claimFuture) {
  const double claim = RegularFiveOfAKindAmount(situation_.Claimed) + claimFuture;
  const auto& fiveEqual = Scores().FiveEqual;
  for (int roll = 0; roll < RollCount; ++roll) {
    end_[roll] = bestScore_[roll];
    endSlope_[roll] = 0;
    if (!fiveEqual[roll]) continue;
    // Compared before end_ is overwritten, while it still holds the best score. With a claim worth
    // 60 and a score worth 55, the choice swaps after a move of 5, so the margin becomes at most
    // 5.
    Watch(claim, 1, end_[roll], 0);
    if (claim > end_[roll]) {
      end_[roll] = claim;
      endSlope_[roll] = 1;
    }
  }
}

// May be called repeatedly with different claimFuture values after one SetSituation, as Newton's
// steps do. The margin starts unlimited and must be reset before SetEnds, which already narrows
// it. Slope and Margin are to be used only when trackSlope is true.
RegularTurn::Result RegularTurn::Play(double claimFuture, bool trackSlope) {
  margin_ = std::numeric_limits<double>::infinity();
  SetEnds(claimFuture);
  return trackSlope ? PlayTracked<true>() : PlayTracked<false>();
}

// Works backwards from the last roll. now_ starts as the values with no rolls left; each round
// averages them into keeps_[rollsAfter], then replaces them with the values for one more roll
// left. The order matters, since each round reads the now_ of the one before.
template <bool TrackSlope>
RegularTurn::Result RegularTurn::PlayTracked() {
  now_ = end_;
  nowSlope_ = endSlope_;
  for (int rollsAfter = 0; rollsAfter + 1 < RollsPerTurn; ++rollsAfter) {
    Expect<TrackSlope>(now_, nowSlope_, keeps_[rollsAfter]);
    BestAfterRoll<TrackSlope>(keeps_[rollsAfter]);
  }
  return FirstRoll<TrackSlope>();
}

// The turn's first roll keeps nothing: its value is the mean over the 252 rolls by their chance.
template <bool TrackSlope>
RegularTurn::Result RegularTurn::FirstRoll() const {
  const auto& sets = DiceMultisets::Instance();
  Result result;
  for (int roll = 0; roll < RollCount; ++roll) {
    const double chance = sets.At(sets.MultisetOfRoll(roll)).Probability;
    result.Value += chance * now_[roll];
    if constexpr (TrackSlope) result.Slope += chance * nowSlope_[roll];
  }
  result.Margin = margin_;
  return result;
}

// A keep's value is the mean over one more die of the keep with that die added, down from five dice.
template <bool TrackSlope>
void RegularTurn::Expect(const std::array<double, RollCount>& value, const std::array<double, RollCount>& slope,
                         Track& out) {
  const auto& sets = DiceMultisets::Instance();
  // Multisets of five dice come last in the numbering and are complete rolls, so their values are
  // copied directly.
  for (int keep = sets.FirstOfSize(DiceInRoll); keep < MultisetCount; ++keep) {
    const int roll = sets.At(keep).Roll;
    out.Value[keep] = value[roll];
    if constexpr (TrackSlope) out.Slope[keep] = slope[roll];
  }
  // Runs downwards because adding a die leads to a multiset with a higher number, whose value must
  // be ready first.
  for (int keep = sets.FirstOfSize(DiceInRoll) - 1; keep >= 0; --keep) {
    const auto& add = sets.At(keep).Add;
    double sum = 0;
    double slopeSum = 0;
    for (int face = 0; face < Faces; ++face) {
      sum += out.Value[add[face]];
      if constexpr (TrackSlope) slopeSum += out.Slope[add[face]];
    }
    // Dice are added one at a time with each face equally likely, so no orderings need counting:
    // follow-ups worth 10, 10, 10, 10, 10 and 40 average 90 / 6 = 15.
    out.Value[keep] = sum / Faces;
    if constexpr (TrackSlope) out.Slope[keep] = slopeSum / Faces;
  }
}

// After a roll with rolls left: the better of ending the turn now and the best keep among the
// roll's sub-multisets, each the best of itself and of every multiset one die smaller.
template <bool TrackSlope>
void RegularTurn::BestAfterRoll(const Track& keeps) {
  const auto& sets = DiceMultisets::Instance();
  // Runs upwards so that the smaller multisets already hold this round's best; otherwise values
  // from the previous round would be read.
  for (int keep = 0; keep < MultisetCount; ++keep) {
    const auto& set = sets.At(keep);
    double best = keeps.Value[keep];
    if constexpr (TrackSlope) {
      double bestSlope = keeps.Slope[keep];
      for (int i = 0; i < set.SmallerCount; ++i) {
        const int smaller = set.Smaller[i];
        // Watched before the better one is taken, because the comparison needs the running best
        // that may be replaced.
        Watch(best, bestSlope, best_.Value[smaller], best_.Slope[smaller]);
        // The strict test lets the larger keep win a tie.
        const bool better = best_.Value[smaller] > best;
        best = better ? best_.Value[smaller] : best;
        bestSlope = better ? best_.Slope[smaller] : bestSlope;
      }
      best_.Slope[keep] = bestSlope;
    } else {
      for (int i = 0; i < set.SmallerCount; ++i) best = std::max(best, best_.Value[set.Smaller[i]]);
    }
    best_.Value[keep] = best;
  }
  for (int roll = 0; roll < RollCount; ++roll) {
    const int keep = sets.MultisetOfRoll(roll);
    // On equal values the turn ends instead of rolling on.
    const bool rollOn = best_.Value[keep] > end_[roll];
    now_[roll] = rollOn ? best_.Value[keep] : end_[roll];
    if constexpr (TrackSlope) {
      Watch(best_.Value[keep], best_.Slope[keep], end_[roll], endSlope_[roll]);
      nowSlope_[roll] = rollOn ? best_.Slope[keep] : endSlope_[roll];
    }
  }
}

}  // namespace kubaro::strategy
