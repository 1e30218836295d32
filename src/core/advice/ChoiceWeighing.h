// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <vector>

#include "Advice.h"
#include "core/game/GameState.h"
#include "core/game/TableSituation.h"
#include "core/strategy/RegularTable.h"

// Every choice of an open decision with the final score it is expected to lead to, the best first:
// the one engine behind AdviseNow and the game review.
namespace kubaro {

struct Weighing {
  std::vector<WeighedChoice> Choices;  // the best first
  bool Estimate = false;
};

// Regular: exact, from the strategy table. Throws std::invalid_argument for a situation it does not cover.
Weighing WeighRegular(const TableSituation& now, const strategy::RegularTable& table);
// Regular: the expected final score of the player between two turns, as `standing` stands.
double RegularTurnStart(const PlayerStanding& standing, const strategy::RegularTable& table);

// Triple: the best-known policy's choice first, every figure its estimate. Keeps the plan of the
// last sheet it was asked about, so the rolls of one turn cost one plan.
class TripleWeigher {
 public:
  TripleWeigher();
  ~TripleWeigher();
  TripleWeigher(const TripleWeigher&) = delete;
  TripleWeigher& operator=(const TripleWeigher&) = delete;

  Weighing Weigh(const TableSituation& now, const GameState& state);
  // The estimated final score of `player` between two turns, from the sheet in `state`.
  double TurnStart(const GameState& state, int player) const;

 private:
  class Planner;
  std::unique_ptr<Planner> planner_;
};

}  // namespace kubaro
