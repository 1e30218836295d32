// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/game/GameTable.h"
#include "core/game/TableFakes.h"
#include "core/players/ComputerPlayer.h"
#include "core/players/TableDriver.h"
#include "core/strategy/SharedRegularTable.h"

// Whole games at a table with fakes around it, every seat a computer player, for the advice tests.
namespace kubaro::testing_support {

class ComputerTable {
 public:
  ComputerTable(GameMode mode, const std::vector<ComputerStrength>& seats, unsigned seed) : engine_(seed) {
    table.FormCreate();
    table.FormActivate();
    for (const ComputerStrength strength : seats)
      players_.push_back(MakeComputerPlayer(strength, seed, &SharedRegularTable()));
    effects_.setup = {static_cast<int>(seats.size()), mode, {"Ann", "Bob", "Cy", "Di"}, DialogResult::Ok};
  }

  void Start() {
    table.NewGameClick();
    table.AcceptSetup();
    table.FormActivate();
    table.ShowPlayerUp("Ann");
  }

  // One move of the player up, made with the clicks a person would make.
  void Move() {
    const TableSituation now = table.Situation();
    const ComputerMove move = players_.at(now.PlayerUp - 1)->Decide(now, table.State());
    for (const TableCall& call : CallsFor(move, now)) Perform(table, call);
  }

  // Moves until the game is over; `before` sees the table before each move.
  void PlayToTheEnd(const std::function<void(const GameTable&)>& before = {}) {
    for (int step = 0; step < 4 * 13 * 3 * 20 && !table.IsGameOver(); ++step) {
      if (before) before(table);
      Move();
    }
    ASSERT_TRUE(table.IsGameOver());
  }

  const std::vector<PlayerResult>& Results() const { return store_.recorded.at(0).players; }

 private:
  RecordingEffects effects_;
  FakeStore store_;
  std::mt19937 engine_;
  SeededRandom random_{engine_};
  std::vector<std::unique_ptr<ComputerPlayer>> players_;

 public:
  GameTable table{effects_, store_, random_};
};

}  // namespace kubaro::testing_support
