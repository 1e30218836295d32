// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "EasyMind.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace kubaro {
namespace {

// Plays like a beginner: claims five of a kind at once, sometimes stops early on a good score, and
// otherwise rolls for its most common face. When it stops or cannot roll, Score takes the most
// points or, on a careless whim, a random offer.
constexpr int PleasingPoints = 25;
constexpr double StopChance = 0.5;
constexpr double CarelessChance = 0.3;

std::vector<ScoringOption> Offers(const TableSituation& now) {
  std::vector<ScoringOption> offers = now.Scorings;
  if (now.FiveOfAKind) offers.push_back(*now.FiveOfAKind);
  return offers;
}

// Needs at least one offer. On equal points the earliest wins, so the five-of-a-kind offer,
// appended last, loses ties.
const ScoringOption& MostPoints(const std::vector<ScoringOption>& offers) {
  return *std::max_element(offers.begin(), offers.end(),
                           [](const ScoringOption& a, const ScoringOption& b) { return a.Points < b.Points; });
}

std::array<bool, DiceTotal> KeepMostCommonFace(const Dice& dice) {
  std::array<int, 7> counts{};
  for (const auto face : dice) ++counts[face];
  // Counting down with a strict comparison gives ties to the higher face: 2 2 5 5 1 keeps the
  // fives.
  int best = 6;
  for (int face = 6; face >= 1; --face) {
    if (counts[face] > counts[best]) best = face;
  }
  std::array<bool, DiceTotal> keep{};
  for (int die = 0; die < DiceTotal; ++die) keep[die] = dice[die] == best;
  return keep;
}

}  // namespace

ComputerMove EasyMind::Decide(const TableSituation& now) {
  if (now.FiveOfAKind && IsFiveOfAKind(now.Faces)) return {ComputerMove::Kind::Score, {}, FiveOfAKind};
  const std::vector<ScoringOption> offers = Offers(now);
  if (offers.empty()) throw std::invalid_argument("nothing to score");
  // The whim is drawn just when the points suffice, so the situations met also shape the random
  // sequence.
  const bool pleased = MostPoints(offers).Points >= PleasingPoints && Whim(StopChance);
  if (now.CanRoll && !pleased) return {ComputerMove::Kind::Roll, KeepMostCommonFace(now.Faces), -1};
  return Score(now);
}

ComputerMove EasyMind::Score(const TableSituation& now) {
  const std::vector<ScoringOption> offers = Offers(now);
  if (Whim(CarelessChance)) {
    // Decide has already refused an empty list, for which size() - 1 would wrap around.
    const auto pick = std::uniform_int_distribution<std::size_t>(0, offers.size() - 1)(whims_);
    return {ComputerMove::Kind::Score, {}, offers[pick].Category};
  }
  return {ComputerMove::Kind::Score, {}, MostPoints(offers).Category};
}

}  // namespace kubaro
