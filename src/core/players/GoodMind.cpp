// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GoodMind.h"

#include <stdexcept>

#include "core/game/UpperBonus.h"

namespace kubaro {
namespace {

// Roughly what each lower category brings in a game played with care.
constexpr std::array<double, CategoryCount> LowerPar = {0, 0, 0, 0, 0, 0, 15, 8, 20, 18, 16, 22, 0};
// Each pip above or below three dice of the face moves the bonus's chance; this is its worth a pip.
constexpr double BonusLean = 0.6;
// The points a claim brings beyond itself: the turn starts again.
constexpr double ClaimExtra = 10;

int UpperPar(int category) { return 3 * (category + 1); }

// What scoring the dice in the open category is worth to a keen player with this upper sum.
double GoodWorth(int category, const Dice& dice, int upperSum) {
  const int points = ScoreOf(category, dice);
  if (!IsUpper(category)) return points - LowerPar[category];
  const double lean = upperSum < BonusTarget ? BonusLean * (points - UpperPar(category)) : 0;
  return points + lean - UpperPar(category);
}

}  // namespace

ComputerMove GoodMind::Decide(const TableSituation& now) {
  if (now.FiveOfAKind) return {ComputerMove::Kind::Score, {}, FiveOfAKind};
  if (now.Scorings.empty()) throw std::invalid_argument("nothing to score");
  const PlayerStanding& me = now.Players.at(now.PlayerUp - 1);
  const Sheet sheet{me.Open, me.UpperSum[1], me.FiveOfAKindClaims};
  if (!plan_ || !(sheet == planned_)) PlanTurn(sheet);
  const int roll = TripleRollTable::Get().RollOf(now.Faces);
  const int keep = now.CanRoll ? plan_->BestKeep(roll, now.RollsLeft) : -1;
  if (keep >= 0)
    return {ComputerMove::Kind::Roll, TripleHoldFor(now.Faces, TripleRollTable::Get().KeepCounts(keep)), -1};
  return {ComputerMove::Kind::Score, {}, categories_[roll]};
}

void GoodMind::PlanTurn(const Sheet& sheet) {
  const TripleRollTable& rolls = TripleRollTable::Get();
  TripleRollValues endWorth{};
  categories_.fill(-1);
  for (int roll = 0; roll < TripleRollCount; ++roll) {
    const Dice& dice = rolls.SortedDice(roll);
    for (int category = Ones; category <= Chance; ++category) {
      if (!sheet.Open[category]) continue;
      const double worth = GoodWorth(category, dice, sheet.UpperSum);
      if (categories_[roll] >= 0 && worth <= endWorth[roll]) continue;
      categories_[roll] = category;
      endWorth[roll] = worth;
    }
    if (sheet.Open[FiveOfAKind] && IsFiveOfAKind(dice)) {
      endWorth[roll] = RegularFiveOfAKindAmount(sheet.Claims > 0) + ClaimExtra;
    }
  }
  plan_ = std::make_unique<TripleTurnPlan>(endWorth);
  planned_ = sheet;
}

}  // namespace kubaro
