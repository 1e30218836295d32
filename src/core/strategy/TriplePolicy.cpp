// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TriplePolicy.h"

#include <algorithm>
#include <stdexcept>

#include "core/game/UpperBonus.h"

namespace kubaro {
namespace {

using PointsTable = std::array<std::array<int, TripleRollCount>, CategoryCount>;

// The points of each category for each sorted roll, before any multiplier.
PointsTable ScoreEveryRoll() {
  const TripleRollTable& rolls = TripleRollTable::Get();
  PointsTable points{};
  for (int category = Ones; category <= FiveOfAKind; ++category) {
    for (int roll = 0; roll < TripleRollCount; ++roll)
      points[category][roll] = ScoreOf(category, rolls.SortedDice(roll));
  }
  return points;
}

// What each scoring counts on the sheet in each column: the multiplier, and a zero as nothing.
std::array<PointsTable, TripleColumns> EnterEveryRoll() {
  const TripleRollTable& rolls = TripleRollTable::Get();
  std::array<PointsTable, TripleColumns> entries{};
  for (int column = 1; column <= TripleColumns; ++column) {
    for (int category = Ones; category <= FiveOfAKind; ++category) {
      for (int roll = 0; roll < TripleRollCount; ++roll) {
        // The column goes into the context so that ScoreNow applies its multiplier. The result is
        // in the form the sheet stores, which CountedScore turns into points that can be added up.
        const ScoringContext context{GameMode::Triple, column};
        entries[column - 1][category][roll] = CountedScore(ScoreNow(category, rolls.SortedDice(roll), context));
      }
    }
  }
  return entries;
}

// Built on the first call and kept. Initialising a local static is thread-safe, so policies on
// several threads can share it.
const PointsTable& PointsOfEveryRoll() {
  static const PointsTable points = ScoreEveryRoll();
  return points;
}

const std::array<PointsTable, TripleColumns>& EntriesOfEveryRoll() {
  static const auto entries = EnterEveryRoll();
  return entries;
}

// Guards the table lookups that follow: faces and filled counts become array indexes. At least one
// category must be open, or PlanTurn would leave -1 for each roll and Choose would return that as
// a hold.
void CheckSituation(const TripleSituation& situation) {
  if (situation.RollsLeft < 0 || situation.RollsLeft >= RollsPerTurn)
    throw std::invalid_argument("rolls left out of range");
  if (std::any_of(situation.Dice.begin(), situation.Dice.end(), [](auto face) { return face < 1 || face > 6; })) {
    throw std::invalid_argument("a die shows no face");
  }
  if (std::any_of(situation.Filled.begin(), situation.Filled.end(), [](int n) { return n < 0 || n > TripleColumns; })) {
    throw std::invalid_argument("a category with more columns than the sheet has");
  }
  for (int category = Ones; category <= FiveOfAKind; ++category) {
    if (TripleCategoryOpen(situation, category)) return;
  }
  throw std::invalid_argument("every category is closed");
}

}  // namespace

int TriplePoints(int category, int roll) { return PointsOfEveryRoll()[category][roll]; }

bool TripleCategoryOpen(const TripleSituation& sheet, int category) { return sheet.Filled[category] < TripleColumns; }

const std::array<int, TripleRollCount>& TriplePointsNow(const TripleSituation& sheet, int category) {
  // Only for an open category: with three columns filled, the index would be 3, one past the last
  // table.
  return EntriesOfEveryRoll()[TripleNextColumn(sheet, category) - 1][category];
}

TripleSituation TripleSituationOf(const GameState& state, int player, int rollsLeft) {
  TripleSituation situation;
  for (int category = Ones; category <= FiveOfAKind; ++category) {
    // Columns fill from 1 upwards and 0 marks an empty cell, so the count stops at the first empty
    // one.
    int filled = 0;
    while (filled < TripleColumns && state.ScoreSheet[player][filled + 1][SheetRowOf(category)] != 0) ++filled;
    situation.Filled[category] = filled;
  }
  for (int column = 1; column <= TripleColumns; ++column)
    situation.UpperSums[column - 1] = UpperSum(state, player, column);
  situation.Dice = state.CurrentDice();
  situation.RollsLeft = rollsLeft;
  return situation;
}

TripleChoice TripleTurnPolicy::Choose(const TripleSituation& situation) {
  CheckSituation(situation);
  const int roll = TripleRollTable::Get().RollOf(situation.Dice);
  // Asked before any planning, so a claimed roll is scored even when no plan exists yet.
  if (const int category = ScoreAtOnce(situation, roll); category >= 0) return {category, {}};
  // One plan covers all rolls and both remaining throws, so the later rolls of a turn reuse it.
  if (!plan_ || !SameSheet(situation)) PlanTurn(situation);
  // BestKeep needs 1 or 2 rolls left, as it indexes by rollsLeft - 1. After the last roll, scoring
  // is the only choice.
  const int keep = situation.RollsLeft > 0 ? plan_->BestKeep(roll, situation.RollsLeft) : -1;
  if (keep < 0) return {categories_[roll], {}};
  return {-1, TripleHoldFor(situation.Dice, TripleRollTable::Get().KeepCounts(keep))};
}

int TripleTurnPolicy::ScoreAtOnce(const TripleSituation&, int) const { return -1; }

void TripleTurnPolicy::PlanTurn(const TripleSituation& sheet) {
  std::array<TripleRollValues, CategoryCount> worths{};
  TripleRollValues endWorth{};
  // -1 marks a roll with no category yet. Worths can be negative, so comparing with the initial 0
  // alone could reject each open category.
  categories_.fill(-1);
  for (int category = Ones; category <= FiveOfAKind; ++category) {
    if (!TripleCategoryOpen(sheet, category)) continue;
    WorthsOf(sheet, category, worths[category]);
    for (int roll = 0; roll < TripleRollCount; ++roll) {
      // A later category must be strictly better, which leaves ties with the lowest.
      if (categories_[roll] >= 0 && worths[category][roll] <= endWorth[roll]) continue;
      categories_[roll] = category;
      endWorth[roll] = worths[category][roll];
    }
  }
  // Claims replace the best category after the comparison, so the plan values a roll by what
  // Choose will really do with it. A claim must name an open category, since the worths of closed
  // ones were left at zero.
  for (int roll = 0; roll < TripleRollCount; ++roll) {
    const int claim = ScoreAtOnce(sheet, roll);
    if (claim < 0) continue;
    categories_[roll] = claim;
    endWorth[roll] = worths[claim][roll];
  }
  plan_ = std::make_unique<TripleTurnPlan>(endWorth);
  plannedSheet_ = sheet;
}

// Dice and RollsLeft are left out because they change within a turn. A policy whose worths
// depended on them would therefore get a stale plan.
bool TripleTurnPolicy::SameSheet(const TripleSituation& sheet) const {
  return sheet.Filled == plannedSheet_.Filled && sheet.UpperSums == plannedSheet_.UpperSums;
}

}  // namespace kubaro
