// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <vector>

#include "core/game/GameState.h"
#include "core/game/TableSituation.h"
#include "core/strategy/RegularTable.h"

// What the player up would best do now, and what the game is then expected to end at.
//
//   const Advice advice = AdviseNow(table.Situation(), table.State(), &holder.Wait());
//   if (advice.Status == AdviceStatus::Ready && advice.Best.Rolls()) hold advice.Best.Keep and roll;
//
// Regular: the strategy table's best choice, and the expected final score of best play from here
// (the points on the sheet plus the table's points still to come): exact.
// Triple: the best-known policy's choice; its figures are that policy's own reckoning of the rest
// of the sheet (each open cell at its usual points, each column's bonus at its chance), so they
// are estimates and say so.
namespace kubaro {

// Roll again keeping the dice of Keep (die 1 first), or score Category (FiveOfAKind: the "Kubaro!"
// button, also when a Triple click on it scores a zero).
struct AdvisedChoice {
  enum class Kind { Roll, Score };
  Kind What = Kind::Score;
  std::array<bool, DiceTotal> Keep{};
  int Category = -1;

  bool Rolls() const { return What == Kind::Roll; }
  bool operator==(const AdvisedChoice&) const = default;
};

struct WeighedChoice {
  AdvisedChoice Choice;
  double ExpectedFinal = 0;  // the final score expected after this choice, with best play after it
};

enum class AdviceStatus {
  Ready,       // a decision is open and weighed
  NoDecision,  // no game, before the turn's first roll, or the game is over
  NoTable,     // a Regular game, and the strategy table is not there (yet)
};

struct Advice {
  AdviceStatus Status = AdviceStatus::NoDecision;
  AdvisedChoice Best;
  double ExpectedFinal = 0;            // with best play from here
  bool Estimate = false;               // true in Triple mode: the figures are the policy's estimate
  std::vector<WeighedChoice> Choices;  // every choice open now, the best first
};

// A decision is open: a game in progress, after a roll of the player up's turn.
bool DecisionOpen(const TableSituation& now);
// Two choices are the same move: the same category, or the same faces kept (whichever dice show them).
bool SameMove(const AdvisedChoice& a, const AdvisedChoice& b, const Dice& faces);
// Reads `now` and, in Triple mode, the whole sheet in `state`; changes nothing. `regular` may be
// nullptr (a Triple game needs no table). Throws std::invalid_argument for a Regular situation
// the table does not cover.
Advice AdviseNow(const TableSituation& now, const GameState& state, const strategy::RegularTable* regular);

}  // namespace kubaro
