// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClockRandom.h"

#include <chrono>

namespace {
// Draws from a Mersenne twister that is seeded from the clock's tick count at construction and
// again at each Reseed.
std::mt19937::result_type ClockSeed() {
  const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  return static_cast<std::mt19937::result_type>(ticks);
}
}  // namespace

ClockRandom::ClockRandom() : generator_(ClockSeed()) {}

void ClockRandom::Reseed() { generator_.seed(ClockSeed()); }

// Both ends are included; low must not exceed high.
int ClockRandom::Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(generator_); }
