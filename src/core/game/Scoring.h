// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

#include "Categories.h"

// What five dice score in each category; pure functions of the faces.
namespace kubaro {

using Dice = std::array<std::int16_t, 5>;  // faces 1..6, die 1 first

// CategoryScore in category order Ones..FullHouse (Chance and five of a kind are scored at the click).
using CategoryScores = std::array<std::int16_t, ScoredCategoryCount>;

CategoryScores ComputeCategoryScores(const Dice& dice);
std::int16_t DiceSum(const Dice& dice);
bool IsFiveOfAKind(const Dice& dice);

}  // namespace kubaro
