// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "MainViewState.h"
#include "Scoring.h"

// The hint half of UpdateScoreHints: what each category button tells about the dice showing.
namespace kubaro {

// Sets the hint and title colour of Ones..Chance from the category scores and the dice sum.
// The five-of-a-kind button is left alone.
void ShowScoreHints(const CategoryScores& scores, int diceSum, std::array<CategoryButtonView, CategoryCount>& buttons);

}  // namespace kubaro
