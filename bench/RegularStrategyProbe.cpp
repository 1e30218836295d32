// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
// Regular strategy probe: the table's time and memory, the time of one question, and what games
// played by the ranked choices score against the table's optimum.
//
//   kubaro_regular_strategy_probe [GAMES] [THREADS]
//
// Works out the whole Regular table on THREADS threads (default 2) and prints its wall and CPU
// time, its bytes and the process's peak resident set before and after. Then plays 500 games by the
// first of the ranked choices and asks every situation met there again, each question timed on its
// own with the thread's CPU clock: the mean, the median, the 99.9th percentile and the slowest.
// Last it plays GAMES one-player games (default 200,000, on THREADS threads, each with its own
// seeded std::mt19937), scoring with the scoring module, and prints their mean, standard error and
// distance from the optimum in standard errors.

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <random>
#include <vector>

#include "core/game/Scoring.h"
#include "core/game/UpperBonus.h"
#include "core/strategy/RegularAdvice.h"
#include "core/strategy/RegularSelfPlay.h"

namespace {

using namespace kubaro;
using namespace kubaro::strategy;
using Clock = std::chrono::steady_clock;

double ProcessCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

double ThreadCpuMicroseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

long PeakRssKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

struct Tally {
  double Sum = 0;
  double Squares = 0;
  long Games = 0;
};

Tally PlayGames(const RegularTable& table, long games, unsigned seed) {
  std::mt19937 random(seed);
  Tally tally;
  for (long game = 0; game < games; ++game) {
    const double score = PlayRegularGame(table, random);
    tally.Sum += score;
    tally.Squares += score * score;
    ++tally.Games;
  }
  return tally;
}

void ReportGames(const RegularTable& table, long games, int threads) {
  const auto start = Clock::now();
  std::vector<std::future<Tally>> parts;
  for (int t = 0; t < threads; ++t) {
    const long share = games / threads + (t < games % threads ? 1 : 0);
    parts.push_back(std::async(std::launch::async, PlayGames, std::cref(table), share, 20261214u + t));
  }
  Tally all;
  for (auto& part : parts) {
    const Tally tally = part.get();
    all.Sum += tally.Sum;
    all.Squares += tally.Squares;
    all.Games += tally.Games;
  }
  const double mean = all.Sum / all.Games;
  const double deviation = std::sqrt((all.Squares / all.Games - mean * mean) * all.Games / (all.Games - 1));
  const double standardError = deviation / std::sqrt(static_cast<double>(all.Games));
  std::printf("games: %ld, mean %.4f, standard deviation %.4f, standard error %.4f\n", all.Games, mean, deviation,
              standardError);
  std::printf("mean - optimum: %+.4f points = %+.2f standard errors (%.1f s)\n", mean - table.Optimum(),
              (mean - table.Optimum()) / standardError, std::chrono::duration<double>(Clock::now() - start).count());
}

void ReportQuestions(const RegularTable& table) {
  std::vector<RegularSituation> seen;
  std::mt19937 random(7);
  for (int game = 0; game < 500; ++game) PlayRegularGame(table, random, &seen);
  std::vector<double> micros;
  double checksum = 0;
  for (const auto& situation : seen) {
    const double start = ThreadCpuMicroseconds();
    checksum += RankChoices(table, situation).front().Value;
    micros.push_back(ThreadCpuMicroseconds() - start);
  }
  std::sort(micros.begin(), micros.end());
  double sum = 0;
  for (double m : micros) sum += m;
  std::printf(
      "questions (thread CPU time): %zu, mean %.1f us, median %.1f us, 99.9th percentile %.1f us,"
      " slowest %.1f us (checksum %.3f)\n",
      micros.size(), sum / micros.size(), micros[micros.size() / 2], micros[micros.size() * 999 / 1000], micros.back(),
      checksum);
}

}  // namespace

int main(int argc, char** argv) {
  const long games = argc > 1 ? std::atol(argv[1]) : 200000;
  const int threads = argc > 2 ? std::atoi(argv[2]) : 2;
  if (games < 2 || threads < 1) {
    std::fprintf(stderr, "usage: kubaro_regular_strategy_probe [GAMES >= 2] [THREADS >= 1]\n");
    return 2;
  }
  const long rssBefore = PeakRssKiB();
  const double cpuBefore = ProcessCpuSeconds();
  const auto start = Clock::now();
  const RegularTable table = RegularTable::Compute(AllOpen, threads);
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  std::printf(
      "table: %.2f s on %d threads (%.2f s CPU), %.2f MiB of values, peak RSS %ld KiB before"
      " and %ld KiB after\n",
      seconds, threads, ProcessCpuSeconds() - cpuBefore, table.MemoryBytes() / 1048576.0, rssBefore, PeakRssKiB());
  std::printf("optimum: %.4f points\n", table.Optimum());
  ReportQuestions(table);
  ReportGames(table, games, threads);
  return 0;
}
