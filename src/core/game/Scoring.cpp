// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Scoring.h"

#include <algorithm>
#include <numeric>

#include "ScoreArithmetic.h"

namespace kubaro {
namespace {

using FaceCounts = std::array<int, 7>;  // index 1..6

// Faces outside 1..6 are left out of the counts, so a die still at 0 neither scores in a category
// built on counts nor indexes past the array.
FaceCounts CountFaces(const Dice& dice) {
  FaceCounts counts{};
  for (auto face : dice) {
    if (face >= 1 && face <= 6) ++counts[face];
  }
  return counts;
}

bool HasRun(const FaceCounts& counts, int first, int length) {
  for (int face = first; face < first + length; ++face) {
    if (counts[face] == 0) return false;
  }
  return true;
}

// The search starts at index 1 because slot 0 stands for no face.
int MostCommonCount(const FaceCounts& counts) { return *std::max_element(counts.begin() + 1, counts.end()); }

// Three or more of one face, and two or more of another among the dice left once those are set aside.
bool IsFullHouse(const FaceCounts& counts) {
  // Dice 4 4 4 2 2 give counts[4] = 3 and counts[2] = 2, a full house. Five equal dice are not
  // one: the pair must be of another face, and none is left.
  for (int triple = 1; triple <= 6; ++triple) {
    if (counts[triple] < 3) continue;
    for (int pair = 1; pair <= 6; ++pair) {
      if (pair != triple && counts[pair] >= 2) return true;
    }
    // Five dice cannot hold two faces three times each, so the search ends at the first triple.
    return false;
  }
  return false;
}

}  // namespace

std::int16_t DiceSum(const Dice& dice) {
  return static_cast<std::int16_t>(std::accumulate(dice.begin(), dice.end(), 0));
}

bool IsFiveOfAKind(const Dice& dice) {
  // Checking the range of die 1 is enough, since the others must equal it; five zeros are refused.
  return dice[0] >= 1 && dice[0] <= 6 && std::all_of(dice.begin(), dice.end(), [&](auto f) { return f == dice[0]; });
}

CategoryScores ComputeCategoryScores(const Dice& dice) {
  const FaceCounts counts = CountFaces(dice);
  const std::int16_t sum = DiceSum(dice);
  const int most = MostCommonCount(counts);
  CategoryScores scores{};
  // Slot face - 1 relies on the upper categories being numbered from 0 in face order. Dice 3 3 3 5
  // 1 put 9 in slot 2.
  for (int face = 1; face <= 6; ++face) scores[face - 1] = static_cast<std::int16_t>(face * counts[face]);
  scores[Triple] = most >= 3 ? sum : 0;
  scores[FourOfAKind] = most >= 4 ? sum : 0;
  scores[SmallStraight] =
      (HasRun(counts, 1, 4) || HasRun(counts, 2, 4) || HasRun(counts, 3, 4)) ? SmallStraightPoints : 0;
  // A run of five also contains a run of four, so such dice score in both straight categories.
  scores[LargeStraight] = (HasRun(counts, 2, 5) || HasRun(counts, 1, 5)) ? LargeStraightPoints : 0;
  scores[FullHouse] = IsFullHouse(counts) ? FullHousePoints : 0;
  return scores;
}

int ScoreOf(int category, const Dice& dice) {
  if (category < Ones || category > FiveOfAKind) return 0;
  // Chance and five of a kind must be answered before the last line, because CategoryScores ends
  // at FullHouse and has no slot for them.
  if (category == Chance) return DiceSum(dice);
  if (category == FiveOfAKind) return IsFiveOfAKind(dice) ? FiveOfAKindFirst : 0;
  return ComputeCategoryScores(dice)[category];
}

int ColumnMultiplier(GameMode mode, int column) { return mode == GameMode::Triple ? column : 1; }

int RegularFiveOfAKindAmount(bool claimedBefore) { return claimedBefore ? FiveOfAKindLater : FiveOfAKindFirst; }

std::int16_t TripleEntry(int points, int column) {
  // The zero is swapped for the marker before multiplying, so a scored zero never looks like an
  // empty cell: in column 3 it is stored as -3, while 12 points become 36.
  return ToScore((points == 0 ? ZeroMarker : points) * ColumnMultiplier(GameMode::Triple, column));
}

std::int16_t ScoreNow(int category, const Dice& dice, const ScoringContext& context) {
  const int points = ScoreOf(category, dice);
  if (context.Mode == GameMode::Triple) return TripleEntry(points, context.Column);
  // Without the check for 0, a claim without five equal dice would be entered as 50 or 100.
  if (category == FiveOfAKind && points != 0) return ToScore(RegularFiveOfAKindAmount(context.FiveOfAKindClaimed));
  return ToScore(points);
}

int CountedScore(std::int16_t entry) { return std::max<int>(entry, 0); }

}  // namespace kubaro
