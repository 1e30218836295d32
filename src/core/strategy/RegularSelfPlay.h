// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <random>
#include <vector>

#include "RegularAdvice.h"

// A one-player Regular game played by the first of the ranked choices, scored by the scoring
// module alone: what the engine's play scores, for the simulation test and the benchmark.
//
//   std::mt19937 random(seed);
//   const int total = PlayRegularGame(table, random);
namespace kubaro::strategy {

// Every situation met after a roll goes to `seen` when given.
int PlayRegularGame(const RegularTable& table, std::mt19937& random, std::vector<RegularSituation>* seen = nullptr);

}  // namespace kubaro::strategy
