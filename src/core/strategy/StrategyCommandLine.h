// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "RegularAdvice.h"

// The command line of kubaro-strategy: work out the Regular table and, when a situation is given,
// rank its choices.
//
//   kubaro-strategy --open sixes,chance --upper 60 --dice 6,6,6,2,3 --rolls-left 1
namespace kubaro::strategy {

struct StrategyRequest {
  bool Help = false;
  int Threads = 2;
  std::optional<RegularSituation> Situation;  // when any of --dice, --rolls-left, --open, ... is given
};

// Throws std::invalid_argument with a message fit for the user.
StrategyRequest ParseStrategyArguments(const std::vector<std::string>& arguments);
std::string StrategyUsage();
// "score Chance", "claim the five of a kind", "keep 6 6 and roll", "roll all five dice".
std::string DescribeChoice(const RegularChoice& choice, const kubaro::Dice& dice);

}  // namespace kubaro::strategy
