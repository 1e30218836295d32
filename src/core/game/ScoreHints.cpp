// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScoreHints.h"

#include <string>

namespace kubaro {
namespace {

std::string ScoreHint(int score) { return "Score: " + std::to_string(score); }

}  // namespace

void ShowScoreHints(const CategoryScores& scores, int diceSum, std::array<CategoryButtonView, CategoryCount>& buttons) {
  buttons[Chance].Hint = ScoreHint(diceSum);
  // An upper category that would score nothing shows no tool-tip at all.
  for (int category = Ones; category <= Sixes; ++category) {
    const int score = scores[category];
    buttons[category].Blue = score > 0;
    buttons[category].Hint = score > 0 ? ScoreHint(score) : std::string();
  }
  for (int category = Triple; category <= FullHouse; ++category) {
    const int score = scores[category];
    buttons[category].Hint = ScoreHint(score);
    buttons[category].Blue = score > 0;
  }
}

}  // namespace kubaro
