// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "TableFakes.h"
#include "core/game/GameTable.h"

// A game table wired to fakes, created and activated once as at program start (no game yet).
namespace kubaro::testing_support {

using Plan = std::vector<std::pair<Dice, int>>;  // one turn: the dice of a single roll, the category

// Ann's turns score 63 in the upper section and something in every lower category:
// 3, 6, 9, 12, 15, 18 | 28, 29, 30, 40, 25, 29 (Chance).
inline const Plan AnnPlan = {
    {{1, 1, 1, 2, 3}, Ones},          {{2, 2, 2, 1, 3}, Twos},        {{3, 3, 3, 1, 2}, Threes},
    {{4, 4, 4, 1, 2}, Fours},         {{5, 5, 5, 1, 2}, Fives},       {{6, 6, 6, 1, 2}, Sixes},
    {{6, 6, 6, 5, 5}, Triple},        {{6, 6, 6, 6, 5}, FourOfAKind}, {{1, 2, 3, 4, 6}, SmallStraight},
    {{1, 2, 3, 4, 5}, LargeStraight}, {{2, 2, 2, 3, 3}, FullHouse},   {{6, 6, 6, 6, 5}, Chance}};

// Bob always throws 1, 2, 3, 5, 6: 1, 2, 3, 0, 5, 6 above, nothing below but Chance 17.
inline const Dice BobDice = {1, 2, 3, 5, 6};

class TableTest : public testing::Test {
 protected:
  TableTest() {
    table.FormCreate();
    table.FormActivate();
  }

  void StartGame(GameMode mode, int players) {
    effects.setup = {players, mode, {"Ann", "Bob", "Cy", "Di"}, DialogResult::Ok, effects.setup.Kinds};
    table.NewGameClick();
    table.AcceptSetup();
    table.FormActivate();
    table.ShowPlayerUp(effects.setup.Names[0]);
  }

  // Scripts one roll that leaves the dice that are not held showing `faces`, then rolls.
  void Roll(const Dice& faces) {
    static constexpr int Limits[] = {2, 4, 6, 8, 11};
    for (int step = 1; step <= 10; ++step) {
      random.Serve(0);
      for (int die = 1; die <= 5; ++die) {
        if (!table.State().HeldDice[die] && step < Limits[die - 1]) random.Serve(faces[die - 1]);
      }
    }
    table.RollClick();
  }

  void Turn(const Dice& faces, int category) {
    Roll(faces);
    table.CategoryClick(category);
  }

  void Play(const Plan& plan) {
    for (const auto& [faces, category] : plan) Turn(faces, category);
  }

  const GameState& State() const { return table.State(); }
  const MainViewState& View() const { return table.View(); }
  const std::string& Cell(int column, int row) const { return table.View().Grid[column][row]; }

  RecordingEffects effects;
  FakeStore store;
  ScriptedRandom random;
  GameTable table{effects, store, random};
};

}  // namespace kubaro::testing_support
