// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <random>

#include "core/game/TableSeams.h"

// The program's dice: a Mersenne twister seeded from the clock at every roll.
class ClockRandom : public kubaro::RandomSource {
 public:
  ClockRandom();
  void Reseed() override;
  int Uniform(int low, int high) override;

 private:
  std::mt19937 generator_;
};
