// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
// Paired one-player Triple games of the greedy policy and the best-known policy: game n gives
// both the same stream of die faces. Prints each policy's mean, the mean difference and its
// standard error (from the paired differences), and the time taken.
// Usage: kubaro_triple_bench [GAMES=100000] [THREADS=2] [FIRST_SEED=1]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "core/strategy/GreedyPolicy.h"
#include "core/strategy/TripleBestKnownPolicy.h"
#include "core/strategy/TripleSimulation.h"

int main(int argc, char** argv) {
  using namespace kubaro;
  const std::int64_t games = argc > 1 ? std::atoll(argv[1]) : 100000;
  const int threads = argc > 2 ? std::atoi(argv[2]) : 2;
  const std::uint64_t firstSeed = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1;
  const auto start = std::chrono::steady_clock::now();
  const TriplePairedRun run =
      RunPairedTripleGames([] { return std::make_unique<GreedyPolicy>(); },
                           [] { return std::make_unique<TripleBestKnownPolicy>(); }, firstSeed, games, threads);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("paired Triple games: %lld on %d threads, first seed %llu\n", static_cast<long long>(run.Games), threads,
              static_cast<unsigned long long>(firstSeed));
  std::printf("greedy mean:          %.2f\n", run.MeanFirst);
  std::printf("best-known mean:      %.2f\n", run.MeanSecond);
  std::printf("difference:           %.2f (standard error %.2f)\n", run.MeanDifference, run.StandardError);
  std::printf("time:                 %.1f s (%.0f paired games/s)\n", seconds,
              static_cast<double>(run.Games) / seconds);
}
