// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/records/PlayerStatistics.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/game/Scoring.h"
#include "core/game/UpperBonus.h"

namespace kubaro {
namespace {

// The player's row of each game, oldest game first.
struct Played {
  UtcSeconds Finished{};
  // Points into the caller's games vector, so a Played must not outlive it.
  const KeptPlayer* Player = nullptr;
};

// Adds one entry for each matching seat, so a game can appear twice. The entries refer to the
// seats rather than copying them.
std::vector<Played> GamesOf(const std::vector<KeptGame>& games, const PlayerId& player, GameMode mode) {
  std::vector<Played> played;
  for (const auto& game : games) {
    if (game.Mode != mode) continue;
    for (const auto& seat : game.Players) {
      if (IsPlayer(player, seat.Name, seat.Kind)) played.push_back({game.Finished, &seat});
    }
  }
  // The moving mean depends on this order. A stable sort keeps games finished in the same second
  // as the caller listed them, so equal input gives equal figures.
  std::stable_sort(played.begin(), played.end(),
                   [](const Played& a, const Played& b) { return a.Finished < b.Finished; });
  return played;
}

// Takes a copy because it sorts. The totals must not be empty, or middle - 1 would wrap round. For
// 180, 200, 230, 250 middle is 2 and the result is (200 + 230) / 2.0 = 215.
double Median(std::vector<int> totals) {
  std::sort(totals.begin(), totals.end());
  const std::size_t middle = totals.size() / 2;
  if (totals.size() % 2 == 1) return totals[middle];
  return (totals[middle - 1] + totals[middle]) / 2.0;
}

// Divides by the number of games, not one less: totals 200 and 240 with mean 220 give sqrt(800 /
// 2) = 20. A single game gives 0.
double StandardDeviation(const std::vector<int>& totals, double mean) {
  double squares = 0;
  for (const int total : totals) squares += (total - mean) * (total - mean);
  return std::sqrt(squares / static_cast<double>(totals.size()));
}

// The largest multiple of width not above value. Division truncates towards zero, so a negative
// value with a remainder needs one step more: -30 by 25 has quotient -1 and remainder -5, which
// becomes -2 and gives -50.
int FloorTo(int value, int width) {
  const int quotient = value / width - (value % width < 0 ? 1 : 0);
  return quotient * width;
}

// Needs at least one total and a positive width. Totals 180 and 237 at width 25 make bins 175, 200
// and 225; 237 falls in bin (237 - 175) / 25 = 2, and the empty bin 200 stays.
std::vector<HistogramBin> Histogram(const std::vector<int>& totals, int width) {
  const auto [worst, best] = std::minmax_element(totals.begin(), totals.end());
  const int first = FloorTo(*worst, width);
  std::vector<HistogramBin> bins;
  for (int low = first; low <= *best; low += width) bins.push_back({low, 0});
  for (const int total : totals) ++bins[static_cast<std::size_t>((total - first) / width)].Count;
  return bins;
}

// Keeps a running sum instead of adding up each window again. With window 3 and totals 100, 200,
// 300, 400, the last point has 1000 - 100 = 900 and a mean of 300.
std::vector<TotalPoint> TotalsOverTime(const std::vector<Played>& played, int window) {
  std::vector<TotalPoint> points;
  double sum = 0;
  for (std::size_t at = 0; at < played.size(); ++at) {
    sum += played[at].Player->Total;
    if (at >= static_cast<std::size_t>(window)) sum -= played[at - static_cast<std::size_t>(window)].Player->Total;
    // The first points have fewer games behind them than the window holds, so they are divided by
    // those there are.
    const auto counted = std::min(at + 1, static_cast<std::size_t>(window));
    points.push_back({played[at].Finished, played[at].Player->Total, sum / static_cast<double>(counted)});
  }
  return points;
}

std::vector<LossPoint> LossesOverTime(const std::vector<Played>& played) {
  std::vector<LossPoint> points;
  for (const auto& game : played) {
    // A game without the figure is left out, not counted as zero, so these points need not match
    // Totals index by index.
    if (game.Player->PointsLost) points.push_back({game.Finished, *game.Player->PointsLost});
  }
  return points;
}

int UpperSumOf(const KeptPlayer& player, int column) {
  int sum = 0;
  for (int category = Ones; category <= Sixes; ++category) sum += player.Score(category, column);
  return sum;
}

std::vector<int> BonusesEarned(const std::vector<Played>& played, GameMode mode) {
  std::vector<int> earned(static_cast<std::size_t>(ColumnsOf(mode)), 0);
  for (const auto& game : played) {
    for (int column = 1; column <= ColumnsOf(mode); ++column) {
      // Reaching the threshold exactly earns the bonus. Columns count from 1, the vector from 0.
      if (UpperSumOf(*game.Player, column) >= BonusThreshold(mode, column))
        ++earned[static_cast<std::size_t>(column - 1)];
    }
  }
  return earned;
}

// Needs at least one game, as both figures divide by the count. Scores 0, 25, 25, 0 give a mean of
// 12.5 and a zero share of 0.5.
CategoryFigures FiguresOf(const std::vector<Played>& played, GameMode mode, int category, int column) {
  double sum = 0;
  int zeros = 0;
  for (const auto& game : played) {
    const int score = game.Player->Score(category, column);
    sum += score;
    if (score == 0) ++zeros;
  }
  const auto games = static_cast<double>(played.size());
  return {category, column, ColumnMultiplier(mode, column), sum / games, zeros / games};
}

std::vector<CategoryFigures> Categories(const std::vector<Played>& played, GameMode mode) {
  std::vector<CategoryFigures> figures;
  for (int column = 1; column <= ColumnsOf(mode); ++column) {
    for (int category = Ones; category <= FiveOfAKind; ++category) {
      figures.push_back(FiguresOf(played, mode, category, column));
    }
  }
  return figures;
}

void CountFivesOfAKind(const std::vector<Played>& played, GameMode mode, PlayerStatistics& statistics) {
  int points = 0;
  for (const auto& game : played) {
    for (int column = 1; column <= ColumnsOf(mode); ++column) {
      const int cell = game.Player->Score(FiveOfAKind, column);
      points += cell;
      // Counted cell by cell, because the first claim in a cell is worth a different amount from
      // the later ones; the sum of several cells could not be split up again.
      statistics.FiveOfAKindScorings += FiveOfAKindScorings(mode, cell);
    }
  }
  const auto games = static_cast<double>(played.size());
  statistics.FiveOfAKindPerGame = statistics.FiveOfAKindScorings / games;
  statistics.FiveOfAKindPointsPerGame = points / games;
}

}  // namespace

int FiveOfAKindScorings(GameMode mode, int points) {
  if (points <= 0) return 0;
  if (mode == GameMode::Triple) return 1;
  // A Regular cell of 250 gives 1 + (250 - 50) / 100 = 3.
  return points < FiveOfAKindFirst ? 1 : 1 + (points - FiveOfAKindFirst) / FiveOfAKindLater;
}

PlayerStatistics ComputeStatistics(const std::vector<KeptGame>& games, const PlayerId& player, GameMode mode,
                                   const StatisticsOptions& options) {
  PlayerStatistics statistics;
  statistics.Mode = mode;
  // A width of 0 would divide by zero in FloorTo and leave Histogram's loop without progress. The
  // width kept here is the one the bins are made with.
  statistics.HistogramWidth = std::max(1, options.HistogramWidth);
  const auto played = GamesOf(games, player, mode);
  statistics.GamesPlayed = static_cast<int>(played.size());
  // Everything below divides by the number of games or reads the best and worst total, so it needs
  // at least one. Without games the vectors stay empty, BonusesEarned too.
  if (played.empty()) return statistics;
  std::vector<int> totals;
  for (const auto& game : played) totals.push_back(game.Player->Total);
  statistics.Mean = std::accumulate(totals.begin(), totals.end(), 0.0) / static_cast<double>(totals.size());
  statistics.Median = Median(totals);
  statistics.Best = *std::max_element(totals.begin(), totals.end());
  statistics.Worst = *std::min_element(totals.begin(), totals.end());
  statistics.StandardDeviation = StandardDeviation(totals, statistics.Mean);
  statistics.BonusesEarned = BonusesEarned(played, mode);
  CountFivesOfAKind(played, mode, statistics);
  statistics.Histogram = Histogram(totals, statistics.HistogramWidth);
  statistics.Categories = Categories(played, mode);
  // A window of 0 would take away each total just added and divide by zero.
  statistics.Totals = TotalsOverTime(played, std::max(1, options.MovingWindow));
  statistics.PointsLost = LossesOverTime(played);
  return statistics;
}

}  // namespace kubaro
