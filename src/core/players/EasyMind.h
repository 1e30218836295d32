// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <random>

#include "ComputerPlayer.h"

// A beginner, in either mode: it keeps the dice of its most common face (the higher face on a tie),
// stops early only on a roll worth 25 or more and then only half the time, and scores the most
// points on offer but now and then, on a whim, any offered category at all. It always claims five
// equal dice. Its whims come from its own seeded engine.
namespace kubaro {

class EasyMind {
 public:
  explicit EasyMind(std::uint32_t seed) : whims_(seed) {}
  // After the turn's first roll.
  ComputerMove Decide(const TableSituation& now);

 private:
  bool Whim(double chance) { return std::bernoulli_distribution(chance)(whims_); }
  ComputerMove Score(const TableSituation& now);

  std::mt19937 whims_;
};

}  // namespace kubaro
