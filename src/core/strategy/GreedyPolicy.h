// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TriplePolicy.h"

// The greedy Triple player: it looks no further than the turn it is in. Its dice are worth the most
// points they could score now in an open category, multiplier included; it keeps what makes that
// worth's expectation largest, scores the most points (ties to the lowest category) and claims the
// five of a kind whenever five equal dice meet an open button. The yardstick for other policies.
namespace kubaro {

class GreedyPolicy : public TripleTurnPolicy {
 protected:
  void WorthsOf(const TripleSituation& sheet, int category, TripleRollValues& worths) const override;
  int ScoreAtOnce(const TripleSituation& sheet, int roll) const override;
};

}  // namespace kubaro
