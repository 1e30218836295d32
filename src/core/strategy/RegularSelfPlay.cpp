// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RegularSelfPlay.h"

#include <algorithm>

#include "core/game/Scoring.h"
#include "core/game/UpperBonus.h"

namespace kubaro::strategy {

// Plays one game to its end and returns the points scored, taking the first of the ranked choices
// at each decision. The situation is the only state: rolling again changes its dice and rolls
// left, while a claim or a score also starts a new turn with five fresh dice. A claim closes no
// category, so the game lasts until Ones to Chance are closed.
int PlayRegularGame(const RegularTable& table, std::mt19937& random, std::vector<RegularSituation>* seen) {
  std::uniform_int_distribution<int> die(1, 6);
  RegularSituation s;
  for (int category = Ones; category <= Chance; ++category) s.Open[category] = true;
  auto rollAll = [&] {
    for (auto& face : s.Dice) face = static_cast<std::int16_t>(die(random));
    s.RollsLeft = 2;
  };
  int total = 0;
  rollAll();
  while (std::any_of(s.Open.begin(), s.Open.begin() + Chance + 1, [](bool open) { return open; })) {
    if (seen != nullptr) seen->push_back(s);
    const RegularChoice choice = RankChoices(table, s).front();
    if (choice.Kind == ChoiceKind::RollAgain) {
      for (int d = 0; d < 5; ++d) {
        if (!choice.Hold[d]) s.Dice[d] = static_cast<std::int16_t>(die(random));
      }
      --s.RollsLeft;
      continue;
    }
    if (choice.Kind == ChoiceKind::ClaimFiveOfAKind) {
      // The flag is passed as it stood before this claim; setting it first would score a first
      // claim as a repeat.
      total += ScoreNow(FiveOfAKind, s.Dice, {GameMode::Regular, 1, s.FiveOfAKindClaimed});
      s.FiveOfAKindClaimed = true;
    } else {
      const int points = ScoreNow(choice.Category, s.Dice, {GameMode::Regular});
      const int before = s.UpperSum;
      if (IsUpper(choice.Category)) s.UpperSum += points;
      // The bonus is paid only on the score that crosses the target: from 60, two fours give 68
      // and pay it, while later upper scores start past it.
      if (before < BonusTarget && s.UpperSum >= BonusTarget) total += BonusPoints;
      total += points;
      s.Open[choice.Category] = false;
    }
    rollAll();
  }
  return total;
}

}  // namespace kubaro::strategy
