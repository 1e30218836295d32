// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChoiceWeighing.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "core/game/UpperBonus.h"
#include "core/strategy/RegularAdvice.h"
#include "core/strategy/TripleBestKnownPolicy.h"
#include "core/strategy/TriplePolicy.h"
#include "core/strategy/TripleRolls.h"

namespace kubaro {
namespace {

AdvisedChoice FromRegular(const strategy::RegularChoice& choice) {
  if (choice.Kind == strategy::ChoiceKind::RollAgain) return {AdvisedChoice::Kind::Roll, choice.Hold, -1};
  return {AdvisedChoice::Kind::Score, {}, choice.Category};
}

int SheetTotal(const GameState& state, int player) {
  int total = 0;
  for (int column = 1; column <= TripleColumns; ++column) {
    for (int row = 1; row <= SheetRowCount; ++row) total += CountedScore(state.ScoreSheet[player][column][row]);
  }
  return total;
}

// The upper faces still to be scored in the column (bit f-1 for face f), as the policy counts them.
unsigned OpenFacesOfColumn(const TripleSituation& sheet, int column) {
  unsigned faces = 0;
  for (int category = Ones; category <= Sixes; ++category) {
    if (sheet.Filled[category] < column) faces |= 1U << category;
  }
  return faces;
}

// The best first, then the rest by their figures, highest first.
void PutBestFirst(std::vector<WeighedChoice>& choices, const AdvisedChoice& best, const Dice& faces) {
  const auto found = std::find_if(choices.begin(), choices.end(),
                                  [&](const WeighedChoice& c) { return SameMove(c.Choice, best, faces); });
  if (found == choices.end()) throw std::logic_error("the best choice is not among the choices");
  std::rotate(choices.begin(), found, found + 1);
  std::stable_sort(choices.begin() + 1, choices.end(),
                   [](const WeighedChoice& a, const WeighedChoice& b) { return a.ExpectedFinal > b.ExpectedFinal; });
}

}  // namespace

Weighing WeighRegular(const TableSituation& now, const strategy::RegularTable& table) {
  const int total = now.Players.at(now.PlayerUp - 1).Total;
  Weighing weighing;
  for (const strategy::RegularChoice& choice : strategy::RankChoices(table, strategy::RegularSituationOf(now))) {
    weighing.Choices.push_back({FromRegular(choice), total + choice.Value});
  }
  return weighing;
}

double RegularTurnStart(const PlayerStanding& standing, const strategy::RegularTable& table) {
  const strategy::BetweenTurns between{strategy::OpenSetOf(standing.Open),
                                       std::min(standing.UpperSum[1], strategy::UpperSumCap),
                                       standing.FiveOfAKindClaims > 0};
  return standing.Total + table.ValueOf(between);
}

// The best-known policy's turn, worked out the way the policy works it out, with the worth of
// every choice kept instead of the choice alone. The policy's worths are the points a scoring
// counts now less the usual points of the cell it fills, plus the change in its column's bonus
// chance; the sheet's worth (its points, every open cell at its usual points, every column's
// bonus at its chance) plus a choice's worth is that choice's estimated final score.
class TripleWeigher::Planner : public TripleBestKnownPolicy {
 public:
  Weighing Weigh(const TripleSituation& situation, int total) {
    if (!planned_ || !SamePlan(situation)) Plan(situation);
    const TripleRollTable& rolls = TripleRollTable::Get();
    const int roll = rolls.RollOf(situation.Dice);
    const double sheetWorth = SheetWorth(situation, total);
    Weighing weighing{{}, true};
    for (int category = Ones; category <= FiveOfAKind; ++category) {
      if (!TripleCategoryOpen(situation, category)) continue;
      weighing.Choices.push_back({{AdvisedChoice::Kind::Score, {}, category}, sheetWorth + worths_[category][roll]});
    }
    if (situation.RollsLeft > 0) {
      for (const int keep : rolls.KeepsOf(roll)) {
        const TripleHold hold = TripleHoldFor(situation.Dice, rolls.KeepCounts(keep));
        weighing.Choices.push_back(
            {{AdvisedChoice::Kind::Roll, hold, -1}, sheetWorth + plan_->KeepWorth(keep, situation.RollsLeft)});
      }
    }
    PutBestFirst(weighing.Choices, BestOf(situation, roll), situation.Dice);
    return weighing;
  }

  double SheetWorth(const TripleSituation& sheet, int total) const {
    const TripleBestKnownWeights& weights = TripleBestKnownDefaults();
    double worth = total;
    for (int category = Ones; category <= FiveOfAKind; ++category) {
      for (int column = sheet.Filled[category] + 1; column <= TripleColumns; ++column) {
        worth += column * weights.Par[category][column - 1];
      }
    }
    for (int column = 1; column <= TripleColumns; ++column) {
      const int sum = sheet.UpperSums[column - 1] / column;
      if (sum >= BonusTarget) continue;  // the bonus is on the sheet already
      worth += weights.BonusWeight * BonusPoints * column * BonusChance(OpenFacesOfColumn(sheet, column), sum);
    }
    return worth;
  }

 private:
  // As the policy plans a turn: each roll at the turn's end goes to the open category it is
  // worth most in, the lowest category on a tie.
  void Plan(const TripleSituation& sheet) {
    TripleRollValues endWorth{};
    categories_.fill(-1);
    for (int category = Ones; category <= FiveOfAKind; ++category) {
      if (!TripleCategoryOpen(sheet, category)) continue;
      WorthsOf(sheet, category, worths_[category]);
      for (int roll = 0; roll < TripleRollCount; ++roll) {
        if (categories_[roll] >= 0 && worths_[category][roll] <= endWorth[roll]) continue;
        categories_[roll] = category;
        endWorth[roll] = worths_[category][roll];
      }
    }
    plan_ = std::make_unique<TripleTurnPlan>(endWorth);
    planned_ = sheet;
  }

  bool SamePlan(const TripleSituation& sheet) const {
    return sheet.Filled == planned_->Filled && sheet.UpperSums == planned_->UpperSums;
  }

  AdvisedChoice BestOf(const TripleSituation& situation, int roll) const {
    const int keep = situation.RollsLeft > 0 ? plan_->BestKeep(roll, situation.RollsLeft) : -1;
    if (keep < 0) return {AdvisedChoice::Kind::Score, {}, categories_[roll]};
    return {AdvisedChoice::Kind::Roll, TripleHoldFor(situation.Dice, TripleRollTable::Get().KeepCounts(keep)), -1};
  }

  std::array<TripleRollValues, CategoryCount> worths_{};
  std::array<int, TripleRollCount> categories_{};
  std::unique_ptr<TripleTurnPlan> plan_;
  std::optional<TripleSituation> planned_;
};

TripleWeigher::TripleWeigher() : planner_(std::make_unique<Planner>()) {}

TripleWeigher::~TripleWeigher() = default;

Weighing TripleWeigher::Weigh(const TableSituation& now, const GameState& state) {
  if (now.RollsLeft < 0 || now.RollsLeft >= RollsPerTurn) throw std::invalid_argument("no roll to weigh");
  TripleSituation situation = TripleSituationOf(state, now.PlayerUp, now.RollsLeft);
  situation.Dice = now.Faces;
  return planner_->Weigh(situation, now.Players.at(now.PlayerUp - 1).Total);
}

double TripleWeigher::TurnStart(const GameState& state, int player) const {
  return planner_->SheetWorth(TripleSituationOf(state, player, 0), SheetTotal(state, player));
}

}  // namespace kubaro
