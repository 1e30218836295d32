// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GreedyPolicy.h"

#include <algorithm>

namespace kubaro {

// Values a Triple roll by the points it scores now: WorthsOf copies them for a category, and
// ScoreAtOnce answers FiveOfAKind when it is open and pays, otherwise -1.
int GreedyPolicy::ScoreAtOnce(const TripleSituation& sheet, int roll) const {
  const bool claimable = TripleCategoryOpen(sheet, FiveOfAKind) && TriplePoints(FiveOfAKind, roll) > 0;
  return claimable ? FiveOfAKind : -1;
}

void GreedyPolicy::WorthsOf(const TripleSituation& sheet, int category, TripleRollValues& worths) const {
  const auto& points = TriplePointsNow(sheet, category);
  std::copy(points.begin(), points.end(), worths.begin());
}

}  // namespace kubaro
