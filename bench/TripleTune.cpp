// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
// Tunes the best-known Triple policy's weights on seeds the benchmark never uses, in two steps:
//   measure: plays games with the current weights and takes the face-count chances (how many dice
//            of its face each upper category was scored with) and, as a start, the pars (the points
//            each cell brought on average) from what the games showed;
//   search:  moves one par at a time (then the bonus's weight) up or down, keeping a move only when
//            the mean over the same games (the same dice for every trial) rises.
// Prints the means as it goes and the final weights as C++ for TripleBestKnownDefaults.
// Usage: kubaro_triple_tune [MEASURED_GAMES=20000] [SEARCH_GAMES=3000] [SWEEPS=2]
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "core/strategy/TripleBestKnownPolicy.h"
#include "core/strategy/TripleSimulation.h"

namespace kubaro {
namespace {

constexpr std::uint64_t TuningSeed = 0x7475'6E65'2D73'6565ULL;  // apart from the benchmark's seeds

struct CellTally {
  std::array<std::array<double, TripleColumns>, CategoryCount> Points{};
  std::array<std::array<double, 6>, UpperCategoryCount> FaceCounts{};
  double Total = 0;
  std::int64_t Games = 0;

  void Add(const TripleScoreSheet& sheet) {
    const auto& columns = sheet.State().ScoreSheet[1];
    for (int category = Ones; category <= FiveOfAKind; ++category) {
      for (int column = 1; column <= TripleColumns; ++column) {
        const int points = CountedScore(columns[column][SheetRowOf(category)]) / column;
        Points[category][column - 1] += points;
        if (IsUpper(category)) FaceCounts[category][points / (category + 1)] += 1;
      }
    }
    Total += sheet.Total();
    ++Games;
  }
  void Add(const CellTally& other) {
    for (int category = 0; category < CategoryCount; ++category) {
      for (int column = 0; column < TripleColumns; ++column) Points[category][column] += other.Points[category][column];
    }
    for (int face = 0; face < UpperCategoryCount; ++face) {
      for (int count = 0; count < 6; ++count) FaceCounts[face][count] += other.FaceCounts[face][count];
    }
    Total += other.Total;
    Games += other.Games;
  }
};

CellTally PlayShare(const TripleBestKnownWeights& weights, std::int64_t begin, std::int64_t end) {
  TripleBestKnownPolicy policy(weights);
  CellTally tally;
  for (std::int64_t game = begin; game < end; ++game) {
    TripleSeededDice dice(TripleGameSeed(TuningSeed, game));
    tally.Add(PlayTripleGame(policy, dice));
  }
  return tally;
}

CellTally PlayRound(const TripleBestKnownWeights& weights, std::int64_t firstGame, std::int64_t games) {
  CellTally halves[2];
  std::thread second([&] { halves[1] = PlayShare(weights, firstGame + games / 2, firstGame + games); });
  halves[0] = PlayShare(weights, firstGame, firstGame + games / 2);
  second.join();
  halves[0].Add(halves[1]);
  return halves[0];
}

TripleBestKnownWeights WeightsFrom(const CellTally& tally, const TripleBestKnownWeights& before) {
  TripleBestKnownWeights weights = before;
  const double games = static_cast<double>(tally.Games);
  for (int category = 0; category < CategoryCount; ++category) {
    for (int column = 0; column < TripleColumns; ++column)
      weights.Par[category][column] = tally.Points[category][column] / games;
  }
  for (int face = 0; face < UpperCategoryCount; ++face) {
    for (int count = 0; count < 6; ++count) {
      weights.FaceCountChances[face][count] = tally.FaceCounts[face][count] / (games * TripleColumns);
    }
  }
  return weights;
}

void PrintWeights(const TripleBestKnownWeights& weights) {
  std::printf("Par:\n");
  for (const auto& par : weights.Par) std::printf("  {%.2f, %.2f, %.2f},\n", par[0], par[1], par[2]);
  std::printf("BonusWeight: %.2f\nFaceCountChances:\n", weights.BonusWeight);
  for (const auto& chances : weights.FaceCountChances) {
    std::printf("  {%.4f, %.4f, %.4f, %.4f, %.4f, %.4f},\n", chances[0], chances[1], chances[2], chances[3], chances[4],
                chances[5]);
  }
}

double MeanOver(const TripleBestKnownWeights& weights, std::int64_t firstGame, std::int64_t games) {
  const CellTally tally = PlayRound(weights, firstGame, games);
  return tally.Total / static_cast<double>(tally.Games);
}

// One sweep of the search: each par in turn, then the bonus's weight, a step up or down if that helps.
TripleBestKnownWeights Sweep(TripleBestKnownWeights weights, double& mean, double step, std::int64_t firstGame,
                             std::int64_t games) {
  for (auto& pars : weights.Par) {
    for (auto& par : pars) {
      for (const double move : {step, -step}) {
        const double kept = par;
        par = kept + move;
        const double trial = MeanOver(weights, firstGame, games);
        if (trial > mean) {
          mean = trial;
          std::printf("  par %.2f -> %.2f: %.2f\n", kept, par, mean);
          break;
        }
        par = kept;
      }
    }
  }
  for (const double move : {step / 20, -step / 20}) {
    const double kept = weights.BonusWeight;
    weights.BonusWeight = kept + move;
    const double trial = MeanOver(weights, firstGame, games);
    if (trial > mean) {
      mean = trial;
      std::printf("  bonus weight %.2f -> %.2f: %.2f\n", kept, weights.BonusWeight, mean);
      break;
    }
    weights.BonusWeight = kept;
  }
  return weights;
}

}  // namespace
}  // namespace kubaro

int main(int argc, char** argv) {
  using namespace kubaro;
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // progress shows as it comes, even into a file
  const std::int64_t measured = argc > 1 ? std::atoll(argv[1]) : 20000;
  const std::int64_t searched = argc > 2 ? std::atoll(argv[2]) : 3000;
  const int sweeps = argc > 3 ? std::atoi(argv[3]) : 2;
  const TripleBestKnownWeights& start = TripleBestKnownDefaults();
  const CellTally tally = PlayRound(start, 0, measured);
  std::printf("measured: best-known mean %.2f over %lld games\n", tally.Total / tally.Games,
              static_cast<long long>(tally.Games));
  const TripleBestKnownWeights measuredWeights = WeightsFrom(tally, start);
  TripleBestKnownWeights weights = start;
  weights.FaceCountChances = measuredWeights.FaceCountChances;
  const std::int64_t firstSearchGame = measured;
  double mean = MeanOver(weights, firstSearchGame, searched);
  std::printf("search games, measured face counts: %.2f\n", mean);
  const double measuredMean = MeanOver(measuredWeights, firstSearchGame, searched);
  std::printf("search games, measured pars too: %.2f\n", measuredMean);
  if (measuredMean > mean) {
    mean = measuredMean;
    weights = measuredWeights;
  }
  for (int sweep = 0; sweep < sweeps; ++sweep) {
    weights = Sweep(weights, mean, sweep == 0 ? 2.0 : 1.0, firstSearchGame, searched);
    std::printf("sweep %d: %.2f\n", sweep + 1, mean);
  }
  PrintWeights(weights);
}
