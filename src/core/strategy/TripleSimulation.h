// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>

#include "TriplePolicy.h"
#include "core/game/GameState.h"

// One-player Triple games played by a policy with seeded dice and the game's own scoring, and
// paired runs of two policies: game n of a run gives both the same stream of die faces, so
// their difference is measured on the same luck.
//
//   const auto run = RunPairedTripleGames([] { return std::make_unique<GreedyPolicy>(); },
//                                         [] { return std::make_unique<TripleBestKnownPolicy>(); },
//                                         1, 1000, 2);
//   run.MeanDifference, run.StandardError
namespace kubaro {

class TripleDiceSource {
 public:
  virtual ~TripleDiceSource() = default;
  virtual int NextFace() = 0;  // 1..6
};

class TripleSeededDice : public TripleDiceSource {
 public:
  explicit TripleSeededDice(std::uint64_t seed) : engine_(seed) {}
  int NextFace() override { return faces_(engine_); }

 private:
  std::mt19937_64 engine_;
  std::uniform_int_distribution<int> faces_{1, 6};
};

// One player's Triple sheet, kept as the game table keeps it (GameState's sheet for player 1).
class TripleScoreSheet {
 public:
  TripleScoreSheet();

  // Scores the dice in the category's first free column, and the column's bonus once it is earned.
  // Throws std::logic_error for a closed category.
  void Score(int category, const Dice& dice);
  bool Finished() const;
  int Total() const;
  TripleSituation Situation(const Dice& dice, int rollsLeft) const;
  const GameState& State() const { return state_; }

 private:
  void AwardBonus(int column);

  GameState state_;
};

// Plays a whole game and answers the sheet at its end. A move the rules do not allow (a closed
// category, a roll after the third) throws std::logic_error.
TripleScoreSheet PlayTripleGame(TriplePolicy& policy, TripleDiceSource& dice);

struct TriplePairedRun {
  std::int64_t Games = 0;
  double MeanFirst = 0;
  double MeanSecond = 0;
  double MeanDifference = 0;  // second minus first
  double StandardError = 0;   // of the mean difference, from the paired differences
};

using TriplePolicyMaker = std::function<std::unique_ptr<TriplePolicy>()>;

// The seed of game `game` of a run that starts at `firstSeed`.
std::uint64_t TripleGameSeed(std::uint64_t firstSeed, std::int64_t game);
// Plays `games` paired games on `threads` threads; each thread makes its own policies.
TriplePairedRun RunPairedTripleGames(const TriplePolicyMaker& first, const TriplePolicyMaker& second,
                                     std::uint64_t firstSeed, std::int64_t games, int threads = 1);

}  // namespace kubaro
