// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "GameState.h"
#include "MainViewState.h"

// Where the game stands and what the player up may do now: the question a computer player or an
// advisor asks before each move. Read-only: asking changes nothing.
//
//   const TableSituation now = table.Situation();
//   if (now.CanRoll) table.RollClick();
//   else table.CategoryClick(now.Scorings.front().Category);
namespace kubaro {

// A category the player up may score now: the column it would fill and the points it would count.
struct ScoringOption {
  int Category = 0;
  int Column = 1;  // 1 in Regular mode; the first free column (1..3) in Triple mode
  int Points = 0;  // as counted: a Triple zero marker counts 0
};

struct PlayerStanding {
  std::string Name;
  std::array<bool, CategoryCount> Open{};
  OneBased<int, TripleColumns> UpperSum{};  // Regular mode uses column 1 only
  OneBased<bool, TripleColumns> Bonus{};
  int FiveOfAKindClaims = 0;  // five-of-a-kinds that scored points
  int Total = 0;
};

struct TableSituation {
  bool InProgress = false;  // a game has started and is not over
  bool GameOver = false;
  GameMode Mode = GameMode::Regular;
  int PlayerUp = 0;  // 1..PlayerCount; 0 before the first game
  int RollsLeft = 0;
  bool CanRoll = false;
  Dice Faces{};
  OneBased<bool, DiceTotal> Kept{};
  OneBased<bool, DiceTotal> CanKeep{};
  std::vector<ScoringOption> Scorings;       // every open category but the five of a kind, in category order
  std::optional<ScoringOption> FiveOfAKind;  // the claim or the Triple button, when it can be clicked now
  std::vector<PlayerStanding> Players;       // in seat order
};

TableSituation DescribeSituation(const GameState& state, const MainViewState& view, bool gameOver);

}  // namespace kubaro
