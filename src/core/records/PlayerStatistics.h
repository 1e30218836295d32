// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "core/records/GameHistory.h"

// Figures over one player's kept games of one mode; a pure computation over what GameHistory read.
namespace kubaro {

struct CategoryFigures {
  int Category = 0;    // 0 = Ones .. 12 = five of a kind
  int Column = 1;      // 1..3; Regular only 1
  int Multiplier = 1;  // what the column multiplies by: the mean below includes it
  double MeanScore = 0;
  double ZeroShare = 0;  // of the games, those where the cell counted nothing
};

// Totals from Low up to, not including, Low + width.
struct HistogramBin {
  int Low = 0;
  int Count = 0;
};

struct TotalPoint {
  UtcSeconds Finished{};
  int Total = 0;
  double MovingMean = 0;  // of this total and those just before it, up to the window's length
};

struct LossPoint {
  UtcSeconds Finished{};
  double PointsLost = 0;
};

struct StatisticsOptions {
  int HistogramWidth = 25;
  int MovingWindow = 10;
};

struct PlayerStatistics {
  GameMode Mode = GameMode::Regular;
  int GamesPlayed = 0;  // each seat the player held ("Ann" and "ANN" in one game are two)
  // Zero while no game was played.
  double Mean = 0;
  double Median = 0;
  int Best = 0;
  int Worst = 0;
  double StandardDeviation = 0;    // of the totals as a whole population
  std::vector<int> BonusesEarned;  // per column: the games in which its upper bonus was earned
  int FiveOfAKindScorings = 0;
  double FiveOfAKindPerGame = 0;
  double FiveOfAKindPointsPerGame = 0;
  int HistogramWidth = 25;
  std::vector<HistogramBin> Histogram;      // from the worst total's bin to the best's, none left out
  std::vector<CategoryFigures> Categories;  // column by column, each in category order
  std::vector<TotalPoint> Totals;           // oldest first
  std::vector<LossPoint> PointsLost;        // oldest first, the games a review filled
};

// How often a kept five of a kind cell was scored: Triple one a filled cell, Regular 50 for the
// first claim and 100 for each later one.
int FiveOfAKindScorings(GameMode mode, int points);

PlayerStatistics ComputeStatistics(const std::vector<KeptGame>& games, const PlayerId& player, GameMode mode,
                                   const StatisticsOptions& options = {});

}  // namespace kubaro
