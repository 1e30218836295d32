// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Advice.h"

#include <algorithm>
#include <vector>

#include "ChoiceWeighing.h"

namespace kubaro {
namespace {

// Sorting drops which die showed which face: with 3 5 3 1 2 on the table, keeping dice 1 and 2 or
// dice 2 and 3 both give 3 5.
std::vector<int> KeptFaces(const AdvisedChoice& choice, const Dice& faces) {
  std::vector<int> kept;
  for (int die = 0; die < DiceTotal; ++die) {
    if (choice.Keep[die]) kept.push_back(faces[die]);
  }
  std::sort(kept.begin(), kept.end());
  return kept;
}

Advice FromWeighing(Weighing weighing) {
  Advice advice;
  advice.Status = AdviceStatus::Ready;
  // front() needs at least one choice, and both reads of it have to come before Choices is moved
  // out below.
  advice.Best = weighing.Choices.front().Choice;
  advice.ExpectedFinal = weighing.Choices.front().ExpectedFinal;
  advice.Estimate = weighing.Estimate;
  advice.Choices = std::move(weighing.Choices);
  return advice;
}

}  // namespace

// With RollsLeft equal to RollsPerTurn the turn has not been rolled yet; at 0 the decision is
// still open, but only scoring is left.
bool DecisionOpen(const TableSituation& now) {
  return now.InProgress && !now.GameOver && now.PlayerUp >= 1 && now.RollsLeft >= 0 && now.RollsLeft < RollsPerTurn;
}

bool SameMove(const AdvisedChoice& a, const AdvisedChoice& b, const Dice& faces) {
  if (a.What != b.What) return false;
  if (!a.Rolls()) return a.Category == b.Category;
  return KeptFaces(a, faces) == KeptFaces(b, faces);
}

Advice AdviseNow(const TableSituation& now, const GameState& state, const strategy::RegularTable* regular) {
  if (!DecisionOpen(now)) return {};
  if (now.Mode == GameMode::Triple) {
    TripleWeigher weigher;
    return FromWeighing(weigher.Weigh(now, state));
  }
  if (regular == nullptr) {
    Advice none;
    none.Status = AdviceStatus::NoTable;
    return none;
  }
  return FromWeighing(WeighRegular(now, *regular));
}

}  // namespace kubaro
