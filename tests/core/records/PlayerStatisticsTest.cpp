// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/records/PlayerStatistics.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kubaro {
namespace {

using namespace std::chrono_literals;

// Checks ComputeStatistics and FiveOfAKindScorings against figures worked out by hand, without a
// store. Seat is a short way to write a player's result, and Game turns a list of them into the
// KeptGame that the computation reads. Totals are given apart from the cells and need not be their
// sum, so figures drawn from totals and from cells can be chosen independently. Finishing times
// count in hours from one fixed start, which makes the expected order easy to follow.
constexpr UtcSeconds Start = std::chrono::sys_days(std::chrono::year(2026) / 12 / 1);

// The constructor lets a seat be written as a braced list with the points lost left out. Seats
// without that figure are the ones expected to be missing from PointsLost.
struct Seat {
  Seat(std::string name, PlayerKind kind, int total, std::vector<std::array<int, 3>> cells,
       std::optional<double> pointsLost = std::nullopt)
      : Name(std::move(name)), Kind(kind), Total(total), Cells(std::move(cells)), PointsLost(pointsLost) {}

  std::string Name;
  PlayerKind Kind;
  int Total;
  std::vector<std::array<int, 3>> Cells;  // (category, column, points) of the cells that are not 0
  std::optional<double> PointsLost;
};

KeptGame Game(std::int64_t id, GameMode mode, UtcSeconds finished, const std::vector<Seat>& seats) {
  KeptGame game{id, finished, mode, {}};
  for (const Seat& seat : seats) {
    KeptPlayer player;
    // Seats are numbered from 1 in the order given.
    player.Seat = static_cast<int>(game.Players.size()) + 1;
    player.Name = seat.Name;
    player.Kind = seat.Kind;
    player.Total = seat.Total;
    player.PointsLost = seat.PointsLost;
    for (const auto& [category, column, points] : seat.Cells) {
      // Columns count from 1 in the tests but from 0 in Scores: {Sixes, 3, 189} lands in
      // Scores[2][Sixes]. Cells not listed keep the value a new KeptPlayer has.
      player.Scores[static_cast<std::size_t>(column - 1)][static_cast<std::size_t>(category)] = points;
    }
    game.Players.push_back(player);
  }
  return game;
}

// Ann's four Regular games, given out of order among games that are not hers or not of the mode.
std::vector<KeptGame> RegularGames() {
  // Games 1 to 4 count, with totals 100, 200, 300 and 250 in order of finishing. Bob's 999, the
  // Easy player's 5 and the Triple game's 7 lie outside that range, so letting one in would shift
  // Best or Worst.
  return {
      Game(3, GameMode::Regular, Start + 2h,
           {{"Bob", PlayerKind::Person, 999, {}},
            {"ann", PlayerKind::Person, 300, {{Ones, 1, 4}, {Sixes, 1, 80}, {FiveOfAKind, 1, 150}}}}),
      Game(1, GameMode::Regular, Start, {{"Ann", PlayerKind::Person, 100, {{Ones, 1, 3}, {Sixes, 1, 60}}}}),
      Game(4, GameMode::Regular, Start + 3h,
           {{"ANN", PlayerKind::Person, 250, {{Ones, 1, 1}, {Sixes, 1, 20}, {FiveOfAKind, 1, 250}}, 2.0}}),
      Game(5, GameMode::Regular, Start + 4h, {{"Ann", PlayerKind::Easy, 5, {}}}),
      Game(6, GameMode::Triple, Start + 5h, {{"Ann", PlayerKind::Person, 7, {}}}),
      Game(2, GameMode::Regular, Start + 1h,
           {{"Ann", PlayerKind::Person, 200, {{Sixes, 1, 40}, {FiveOfAKind, 1, 50}}, 7.5}}),
  };
}

TEST(PlayerStatistics, RegularFiguresOfOnePlayersGames) {
  // A moving window of 2 is shorter than the four games, so the oldest ones must drop out of the
  // mean.
  const auto figures = ComputeStatistics(RegularGames(), {"Ann", PlayerKind::Person}, GameMode::Regular,
                                         {.HistogramWidth = 100, .MovingWindow = 2});

  EXPECT_EQ(figures.GamesPlayed, 4);
  EXPECT_DOUBLE_EQ(figures.Mean, 212.5);
  // With an even count the median is the mean of the middle two: 200 and 250 of 100, 200, 250,
  // 300.
  EXPECT_DOUBLE_EQ(figures.Median, 225);
  EXPECT_EQ(figures.Best, 300);
  EXPECT_EQ(figures.Worst, 100);
  // deviations -112.5, -12.5, 87.5, 37.5: squares 21,875 over 4 games
  EXPECT_DOUBLE_EQ(figures.StandardDeviation, std::sqrt(5468.75));
  // An upper sum of exactly 63 earns the bonus.
  EXPECT_EQ(figures.BonusesEarned, std::vector<int>{2}) << "upper sums 63 and 84 of 63, 40 and 21";
  // In game order the cells give 0, 1, 2 and 3 scorings, 6 in all. Their points add up to 450, or
  // 112.5 a game.
  EXPECT_EQ(figures.FiveOfAKindScorings, 6) << "0, 50, 150 and 250 points";
  EXPECT_DOUBLE_EQ(figures.FiveOfAKindPerGame, 1.5);
  EXPECT_DOUBLE_EQ(figures.FiveOfAKindPointsPerGame, 112.5);
  ASSERT_EQ(figures.Histogram.size(), 3u);
  EXPECT_EQ((std::array{figures.Histogram[0].Low, figures.Histogram[1].Low, figures.Histogram[2].Low}),
            (std::array{100, 200, 300}));
  // Totals 200 and 250 share the bin that starts at 200; a total on a bin's lower edge belongs to
  // that bin.
  EXPECT_EQ((std::array{figures.Histogram[0].Count, figures.Histogram[1].Count, figures.Histogram[2].Count}),
            (std::array{1, 2, 1}));

  ASSERT_EQ(figures.Categories.size(), static_cast<std::size_t>(CategoryCount));
  const auto& ones = figures.Categories[Ones];
  EXPECT_EQ(ones.Category, Ones);
  EXPECT_EQ(ones.Multiplier, 1);
  // Ones scored 3, 0, 4 and 1. The 0 counts in the mean and is the one zero in four games.
  EXPECT_DOUBLE_EQ(ones.MeanScore, 2.0);
  EXPECT_DOUBLE_EQ(ones.ZeroShare, 0.25);
  EXPECT_DOUBLE_EQ(figures.Categories[Chance].ZeroShare, 1.0);
  EXPECT_DOUBLE_EQ(figures.Categories[FiveOfAKind].ZeroShare, 0.25);

  ASSERT_EQ(figures.Totals.size(), 4u);
  const std::array<int, 4> totals = {100, 200, 300, 250};
  // The first game has only itself to average; after that each mean takes two: (100 + 200) / 2,
  // (200 + 300) / 2, (300 + 250) / 2.
  const std::array<double, 4> moving = {100, 150, 250, 275};
  for (std::size_t at = 0; at < 4; ++at) {
    EXPECT_EQ(figures.Totals[at].Finished, Start + std::chrono::hours(at));
    EXPECT_EQ(figures.Totals[at].Total, totals[at]);
    EXPECT_DOUBLE_EQ(figures.Totals[at].MovingMean, moving[at]);
  }
  // Only games 2 and 4 carry this figure. The others are left out rather than counted as 0, and
  // the order is by finishing time although game 4 was given first.
  ASSERT_EQ(figures.PointsLost.size(), 2u);
  EXPECT_EQ(figures.PointsLost[0].Finished, Start + 1h);
  EXPECT_DOUBLE_EQ(figures.PointsLost[0].PointsLost, 7.5);
  EXPECT_EQ(figures.PointsLost[1].Finished, Start + 3h);
  EXPECT_DOUBLE_EQ(figures.PointsLost[1].PointsLost, 2.0);
}

// Each column's bonus has its own threshold, 63 times the column; each column's cells carry its
// multiplier.
TEST(PlayerStatistics, TripleFiguresColumnByColumn) {
  const std::vector<KeptGame> games = {
      Game(1, GameMode::Triple, Start,
           {{"Ann",
             PlayerKind::Person,
             1500,
             {{Sixes, 1, 63},
              {Sixes, 2, 120},
              {Sixes, 3, 189},
              {Chance, 3, 69},
              {FiveOfAKind, 1, 50},
              {FiveOfAKind, 3, 150}}}}),
      Game(2, GameMode::Triple, Start + 1h,
           {{"Ann", PlayerKind::Person, 1300, {{Sixes, 1, 62}, {Sixes, 2, 126}, {Chance, 1, 20}}}}),
  };
  const auto figures = ComputeStatistics(games, {"Ann", PlayerKind::Person}, GameMode::Triple);

  EXPECT_EQ(figures.GamesPlayed, 2);
  // Game 1 earns the first and third bonuses with exactly 63 and 189, but its 120 misses the
  // second column's 126. Game 2 has 62 in the first column, one short, and exactly 126 in the
  // second.
  EXPECT_EQ(figures.BonusesEarned, (std::vector<int>{1, 1, 1}));
  // The 50 in the first column and the 150 in the third are one scoring each: in Triple mode the
  // larger figure comes from the multiplier, not from repeated scorings.
  EXPECT_EQ(figures.FiveOfAKindScorings, 2);
  EXPECT_DOUBLE_EQ(figures.FiveOfAKindPerGame, 1.0);
  EXPECT_DOUBLE_EQ(figures.FiveOfAKindPointsPerGame, 100.0);
  ASSERT_EQ(figures.Categories.size(), static_cast<std::size_t>(3 * CategoryCount));
  // Categories run column by column, so an entry's index is (column - 1) * CategoryCount +
  // category.
  const auto& chanceThird = figures.Categories[2 * CategoryCount + Chance];
  EXPECT_EQ(chanceThird.Category, Chance);
  EXPECT_EQ(chanceThird.Column, 3);
  EXPECT_EQ(chanceThird.Multiplier, 3);
  // The third column's Chance is 69 in game 1 and 0 in game 2, which gives a mean of 34.5 and a
  // zero share of one half.
  EXPECT_DOUBLE_EQ(chanceThird.MeanScore, 34.5);
  EXPECT_DOUBLE_EQ(chanceThird.ZeroShare, 0.5);
  EXPECT_EQ(figures.Categories[CategoryCount + Sixes].Multiplier, 2);
  EXPECT_DOUBLE_EQ(figures.Categories[CategoryCount + Sixes].MeanScore, 123);
  EXPECT_TRUE(figures.PointsLost.empty());
}

TEST(PlayerStatistics, TheHistogramLeavesNoBinOutAndNoGamesGiveNoFigures) {
  // 149 and 150 lie on either side of a bin's edge, and nothing falls between 200 and 299.
  const std::vector<KeptGame> games = {
      Game(1, GameMode::Regular, Start, {{"Ann", PlayerKind::Person, 149, {}}}),
      Game(2, GameMode::Regular, Start + 1h, {{"Ann", PlayerKind::Person, 300, {}}}),
      Game(3, GameMode::Regular, Start + 2h, {{"Ann", PlayerKind::Person, 150, {}}}),
  };
  const auto figures = ComputeStatistics(games, {"Ann", PlayerKind::Person}, GameMode::Regular, {.HistogramWidth = 50});
  std::vector<std::pair<int, int>> bins;
  for (const auto& bin : figures.Histogram) bins.emplace_back(bin.Low, bin.Count);
  // Bins start at the multiple of the width at or below the lowest total, here 100 for 149. The
  // empty bins 200 and 250 stay in with a count of 0.
  EXPECT_EQ(bins, (std::vector<std::pair<int, int>>{{100, 1}, {150, 1}, {200, 0}, {250, 0}, {300, 1}}));
  EXPECT_DOUBLE_EQ(figures.Median, 150);
  // No window is given here, and the default reaches over all three games: 149 + 300 + 150 = 599.
  EXPECT_DOUBLE_EQ(figures.Totals.back().MovingMean, 599.0 / 3);

  // The same games asked for in the other mode leave nothing to count. The mean must then be 0 and
  // not the result of a division by zero.
  const auto none = ComputeStatistics(games, {"Ann", PlayerKind::Person}, GameMode::Triple);
  EXPECT_EQ(none.GamesPlayed, 0);
  EXPECT_TRUE(none.Histogram.empty());
  EXPECT_TRUE(none.Categories.empty());
  EXPECT_TRUE(none.Totals.empty());
  EXPECT_DOUBLE_EQ(none.Mean, 0);
}

TEST(PlayerStatistics, FiveOfAKindScoringsFromAKeptCell) {
  struct Case {
    GameMode Mode;
    int Points;
    int Scorings;
  };
  // In Regular mode the first scoring is worth 50 and each further one adds 100 to the same cell,
  // so 350 is 1 + 3 scorings. In Triple mode 150 is a single scoring.
  for (const Case& each :
       {Case{GameMode::Regular, 0, 0}, Case{GameMode::Regular, 50, 1}, Case{GameMode::Regular, 150, 2},
        Case{GameMode::Regular, 350, 4}, Case{GameMode::Triple, 0, 0}, Case{GameMode::Triple, 150, 1}}) {
    EXPECT_EQ(FiveOfAKindScorings(each.Mode, each.Points), each.Scorings) << each.Points;
  }
}

}  // namespace
}  // namespace kubaro
