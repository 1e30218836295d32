// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <memory>

#include "TripleRolls.h"
#include "core/game/Categories.h"
#include "core/game/GameState.h"

// What a Triple-mode player decides after each roll, and the machinery the policies share.
//
//   GreedyPolicy greedy;
//   const TripleChoice choice = greedy.Choose(TripleSituationOf(state, player, 3 - state.RollCount));
//   if (choice.Scores()) table.CategoryClick(choice.Category); else hold choice.Hold and roll.
namespace kubaro {

// Where the player up stands after a roll.
struct TripleSituation {
  // Columns already scored in each category (0..3): the next score goes to column Filled + 1.
  std::array<int, CategoryCount> Filled{};
  // Each column's upper sum as the sheet counts it (UpperSum): the multiplier included, zeros as 0.
  std::array<int, TripleColumns> UpperSums{};
  kubaro::Dice Dice{};
  int RollsLeft = 0;  // 0, 1 or 2
};

// Score `Category` now, or (Category < 0) hold the dice of `Hold` and roll the others.
struct TripleChoice {
  int Category = -1;
  TripleHold Hold{};

  bool Scores() const { return Category >= 0; }
};

class TriplePolicy {
 public:
  virtual ~TriplePolicy() = default;
  virtual TripleChoice Choose(const TripleSituation& situation) = 0;
};

// The situation of `player` on the table's sheet, with the dice it shows.
TripleSituation TripleSituationOf(const GameState& state, int player, int rollsLeft);

// A policy that plays each turn as a dynamic program over the rolls left, for a worth it gives every
// open category and every roll at the turn's end; the dice at the end go to the category they are
// worth most in (ties to the lowest). The plan of a turn is worked out once, at its first roll, and
// kept while the sheet stays the same.
class TripleTurnPolicy : public TriplePolicy {
 public:
  TripleChoice Choose(const TripleSituation& situation) final;

 protected:
  // What scoring each roll in the open category is worth to this policy.
  virtual void WorthsOf(const TripleSituation& sheet, int category, TripleRollValues& worths) const = 0;
  // A category this policy scores the roll in at once, whatever its worths say; -1 for none.
  virtual int ScoreAtOnce(const TripleSituation& sheet, int roll) const;

 private:
  void PlanTurn(const TripleSituation& sheet);
  bool SameSheet(const TripleSituation& sheet) const;

  std::unique_ptr<TripleTurnPlan> plan_;
  TripleSituation plannedSheet_{};
  std::array<int, TripleRollCount> categories_{};
};

// The points of each category for each sorted roll, as the scoring module gives them (no multiplier).
int TriplePoints(int category, int roll);
bool TripleCategoryOpen(const TripleSituation& sheet, int category);
// The column (1..3) the category's next score goes to.
inline int TripleNextColumn(const TripleSituation& sheet, int category) { return sheet.Filled[category] + 1; }
// The points a Triple scoring of the category counts now for each sorted roll, the multiplier included.
const std::array<int, TripleRollCount>& TriplePointsNow(const TripleSituation& sheet, int category);

}  // namespace kubaro
