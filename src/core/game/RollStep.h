// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "GameState.h"

// The tumble of one roll, decided by the table and played by the window at its own pace:
// each step waits PauseTurns units of the pacing, then shows new faces on the dice still tumbling.
namespace kubaro {

struct RollStep {
  int PauseTurns = 0;
  OneBased<int, DiceTotal> Faces{};  // 0: the die keeps the face it shows
};

using RollSteps = std::vector<RollStep>;

}  // namespace kubaro
