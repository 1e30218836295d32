// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TripleBestKnownPolicy.h"

#include <algorithm>
#include <bit>

namespace kubaro {
namespace {

// Values a scoring as the points it brings now, less what its cell usually brings, plus the shift
// it causes in the worth of its column's bonus. The constructor turns the weights into a table of
// bonus chances, and later calls only read it. For each open category the turn planner asks
// WorthsOf, which fills in points less par for each sorted roll and lets AddBonusWorthChange add
// the bonus part. That part compares the column's chance before and after the scoring, with the
// open upper categories held as a bit mask.
unsigned OpenFacesOfColumn(const TripleSituation& sheet, int column) {
  unsigned faces = 0;
  for (int category = Ones; category <= Sixes; ++category) {
    if (sheet.Filled[category] < column) faces |= 1U << category;
  }
  return faces;
}

}  // namespace

const TripleBestKnownWeights& TripleBestKnownDefaults() {
  static const TripleBestKnownWeights weights = [] {
    TripleBestKnownWeights w;
    // From bench/TripleTune.cpp (kubaro_triple_tune), on its own seeds.
    w.Par = {{
        {4.51, 6.04, 7.35},     // Ones
        {7.67, 7.39, 10.55},    // Twos
        {6.32, 9.83, 10.92},    // Threes
        {10.57, 11.40, 14.21},  // Fours
        {10.02, 15.78, 15.71},  // Fives
        {13.47, 15.28, 18.89},  // Sixes
        {23.09, 26.58, 25.85},  // Triple
        {10.65, 13.60, 17.51},  // Four of a Kind
        {29.98, 32.00, 32.00},  // Small Straight
        {30.75, 31.57, 31.25},  // Large Straight
        {19.85, 22.65, 20.98},  // Full House
        {23.68, 27.41, 28.27},  // Chance
        {18.58, 21.48, 14.80}   // Five of a kind
    }};
    w.FaceCountChances = {{{0.0593, 0.2539, 0.2994, 0.2155, 0.1712, 0.0007},
                           {0.0240, 0.1134, 0.3102, 0.3249, 0.2249, 0.0026},
                           {0.0023, 0.0209, 0.1991, 0.4738, 0.2902, 0.0138},
                           {0.0033, 0.0184, 0.1218, 0.5363, 0.2973, 0.0229},
                           {0.0038, 0.0149, 0.0963, 0.5650, 0.2881, 0.0318},
                           {0.0067, 0.0194, 0.0856, 0.5034, 0.3329, 0.0519}}};
    return w;
  }();
  return weights;
}

// The weights are copied and the table is built from them once, so the caller's object need not
// outlive the call.
TripleBestKnownPolicy::TripleBestKnownPolicy(const TripleBestKnownWeights& weights) : weights_(weights) {
  ComputeBonusChances();
}

// The face counts are taken as given up to a common factor: chances rounded for print still add to 1.
void TripleBestKnownPolicy::ComputeBonusChances() {
  auto chances = weights_.FaceCountChances;
  for (auto& face : chances) {
    double total = 0;
    for (const double chance : face) total += chance;
    // A face whose counts are all zero keeps zero chances instead of dividing by zero.
    for (double& chance : face) chance = total > 0 ? chance / total : 0;
  }
  // With nothing left to score, the bonus is certain at the cap and impossible below it.
  for (int sum = 0; sum <= SumCap; ++sum) bonusChance_[0][sum] = sum >= SumCap ? 1 : 0;
  for (unsigned faces = 1; faces < bonusChance_.size(); ++faces) {
    const int lowest = std::countr_zero(faces);
    const int face = lowest + 1;
    // Clearing a bit gives a smaller mask, so going up through the masks finds this row already
    // filled.
    const auto& without = bonusChance_[faces & ~(1U << lowest)];
    bonusChance_[faces][SumCap] = 1;  // reached already, whatever comes
    for (int sum = 0; sum < SumCap; ++sum) {
      double chance = 0;
      for (int count = 0; count <= 5; ++count) {
        // With only Sixes open and a sum of 45, three or more sixes reach 63: the default weights
        // give 0.8882 / 0.9999, about 0.888.
        chance += chances[lowest][count] * without[std::min(SumCap, sum + face * count)];
      }
      bonusChance_[faces][sum] = chance;
    }
  }
}

double TripleBestKnownPolicy::BonusChance(unsigned openFaces, int sum) const {
  return bonusChance_[openFaces & 63U][std::clamp(sum, 0, SumCap)];
}

// A scoring in an upper category moves its column's sum and closes the category there.
void TripleBestKnownPolicy::AddBonusWorthChange(const TripleSituation& sheet, int category,
                                                TripleRollValues& worths) const {
  const int column = TripleNextColumn(sheet, category);
  // The sheet's sum includes the multiplier, so 108 in column 3 is a raw 36.
  const int sum = sheet.UpperSums[column - 1] / column;
  if (!IsUpper(category) || sum >= SumCap) return;
  const unsigned open = OpenFacesOfColumn(sheet, column);
  const double before = BonusChance(open, sum);
  const double bonusWorth = weights_.BonusWeight * BonusPoints * column;
  for (int roll = 0; roll < TripleRollCount; ++roll) {
    // In that example in column 3, at full bonus weight, three sixes add 105 x (1 - 0.888), about
    // 11.7, while two sixes lose about 93. Sums past 63 are clamped by BonusChance.
    const double after = BonusChance(open & ~(1U << category), sum + TriplePoints(category, roll));
    worths[roll] += bonusWorth * (after - before);
  }
}

void TripleBestKnownPolicy::WorthsOf(const TripleSituation& sheet, int category, TripleRollValues& worths) const {
  const int column = TripleNextColumn(sheet, category);
  // For Sixes in column 3 this is 3 x 18.89 = 56.67, so four sixes (72 points) are worth 15.33
  // before the bonus part.
  const double parGivenUp = column * weights_.Par[category][column - 1];
  const auto& points = TriplePointsNow(sheet, category);
  for (int roll = 0; roll < TripleRollCount; ++roll) worths[roll] = points[roll] - parGivenUp;
  AddBonusWorthChange(sheet, category, worths);
}

}  // namespace kubaro
