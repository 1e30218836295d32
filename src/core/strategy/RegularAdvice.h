// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "RegularTable.h"
#include "core/game/Categories.h"
#include "core/game/Scoring.h"
#include "core/game/TableSituation.h"

// Every choice open to a Regular player after a roll, with the expected points still to come
// (the upper bonus included) of each, best first.
//
//   RegularSituation situation;
//   situation.Open = state.CategoryOpen[player];
//   situation.UpperSum = UpperSum(state, player, 1);
//   situation.FiveOfAKindClaimed = state.KubaroTotal[player] != 0;
//   situation.Dice = state.CurrentDice();
//   situation.RollsLeft = RollsPerTurn - state.RollCount;
//   const auto choices = RankChoices(table, situation);   // choices.front() is the best
namespace kubaro::strategy {

// Values this close are equal; the order among them is fixed by the kind of choice.
inline constexpr double ValueTolerance = 1e-9;

struct RegularSituation {
  std::array<bool, CategoryCount> Open{};  // as GameState::CategoryOpen; the five-of-a-kind entry is not read
  int UpperSum = 0;                        // Ones..Sixes so far, uncapped
  bool FiveOfAKindClaimed = false;
  kubaro::Dice Dice{};  // faces 1..6, die 1 first
  int RollsLeft = 0;    // 2 after the turn's first roll, then 1, then 0
};

enum class ChoiceKind { Score, ClaimFiveOfAKind, RollAgain };

struct RegularChoice {
  ChoiceKind Kind = ChoiceKind::Score;
  int Category = -1;           // Score: the category; ClaimFiveOfAKind: FiveOfAKind; RollAgain: -1
  std::array<bool, 5> Hold{};  // RollAgain: the dice to keep, die 1 first (GameState::HeldDice[1..5])
  int KeptCount = 0;           // RollAgain: how many dice are kept
  double Value = 0;            // the expected points still to come, bonus included
};

// The player up's situation as the table asks it: open categories, upper sum, claim, dice, rolls left.
RegularSituation RegularSituationOf(const TableSituation& now);
// What is wrong with the situation, or nothing when the table can answer it.
std::optional<std::string> SituationError(const RegularTable& table, const RegularSituation& situation);
// Every choice of the situation, best first; throws std::invalid_argument for a bad situation.
std::vector<RegularChoice> RankChoices(const RegularTable& table, const RegularSituation& situation);
// Best first: a higher value, and among values within ValueTolerance scoring before rolling again,
// the lower category first, the keep of more dice first, then the keep of lower faces first.
void OrderChoices(std::vector<RegularChoice>& choices, const kubaro::Dice& dice);
// The open set of a situation as the table numbers it.
unsigned OpenSetOf(const std::array<bool, CategoryCount>& open);

}  // namespace kubaro::strategy
