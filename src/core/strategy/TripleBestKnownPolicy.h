// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "TriplePolicy.h"
#include "core/game/UpperBonus.h"

// The best-known Triple player: the strongest policy built here so far, not a proven best one.
//
// An exact policy would need the worth of every sheet: thirteen categories with 0..3 columns
// filled (4^13, some 67 million) times each column's upper sum towards its bonus (64^3) is far
// too many states to tabulate. So each turn is still played exactly as a dynamic program over its
// rolls, but the dice at its end are worth the points scored now plus an estimate of how that
// scoring changes what the rest of the sheet will bring:
//   - every open cell is worth its column's multiplier times the points that cell usually brings
//     (its par), so filling a cell gives up that par, and a poor roll costs least in column x1;
//   - each column's bonus is worth 35 x its multiplier times the chance of reaching 63 with the
//     upper categories still open in it, from how many dice of its face such a category usually
//     gets; a scoring moves the column's sum and closes one of them.
// The pars and the face-count chances were measured on games of this policy itself and tuned on
// seeds apart from those the benchmark reports.
namespace kubaro {

struct TripleBestKnownWeights {
  // Points a cell of the category usually brings, by column (before the multiplier).
  std::array<std::array<double, TripleColumns>, CategoryCount> Par{};
  // For each upper face, the chances that its category is scored with 0..5 dice of that face
  // (scaled to add up to 1).
  std::array<std::array<double, 6>, UpperCategoryCount> FaceCountChances{};
  // How much of the bonus's estimated worth counts.
  double BonusWeight = 1;
};

const TripleBestKnownWeights& TripleBestKnownDefaults();

class TripleBestKnownPolicy : public TripleTurnPolicy {
 public:
  explicit TripleBestKnownPolicy(const TripleBestKnownWeights& weights = TripleBestKnownDefaults());

  // The chance of a column with raw upper sum `sum` (0..63) reaching 63 when exactly the upper
  // categories in `openFaces` (bit f-1 for face f) are still to be scored in it.
  double BonusChance(unsigned openFaces, int sum) const;

 protected:
  void WorthsOf(const TripleSituation& sheet, int category, TripleRollValues& worths) const override;

 private:
  static constexpr int SumCap = BonusTarget;
  void ComputeBonusChances();
  void AddBonusWorthChange(const TripleSituation& sheet, int category, TripleRollValues& worths) const;

  TripleBestKnownWeights weights_;
  std::array<std::array<double, SumCap + 1>, 64> bonusChance_{};
};

}  // namespace kubaro
