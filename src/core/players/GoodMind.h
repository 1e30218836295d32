// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <memory>

#include "ComputerPlayer.h"
#include "core/strategy/TripleRolls.h"

// A keen player's Regular game. Each turn is played for the best worth of the dice at its end, where
// scoring a roll in an open category is worth its points less what that category usually brings (its
// par): a poor roll goes where it gives up least, so Chance or Four of a Kind are not spent on it while
// Ones is free. Upper categories also count how far the roll puts the bonus ahead of or behind three
// dice of the face, while the bonus is still to be earned. Five equal dice are always claimed.
namespace kubaro {

class GoodMind {
 public:
  // After the turn's first roll, in a Regular game.
  ComputerMove Decide(const TableSituation& now);

 private:
  struct Sheet {
    std::array<bool, CategoryCount> Open{};
    int UpperSum = 0;
    int Claims = 0;
    bool operator==(const Sheet&) const = default;
  };

  void PlanTurn(const Sheet& sheet);

  std::unique_ptr<TripleTurnPlan> plan_;
  Sheet planned_{};
  std::array<int, TripleRollCount> categories_{};
};

}  // namespace kubaro
