// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// Scores are 16-bit signed. Sums that would leave that range stop at its ends instead of wrapping,
// so a long run of five-of-a-kinds can never turn a total negative.
namespace kubaro {

constexpr std::int16_t ToScore(int value) {
  return static_cast<std::int16_t>(
      std::clamp<int>(value, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

constexpr std::int16_t AddScore(std::int16_t score, int points) { return ToScore(score + points); }

}  // namespace kubaro
