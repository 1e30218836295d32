// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
// The computer players' strength and speed: one-player games of each strength through the game
// table on the same seeds, in both modes, and the time of each decision on the calling thread.
//
//   build/bench/kubaro_computer_players_bench    # [GAMES=20000] [THREADS=2]
//
// Game n of every strength throws the dice of seed n; Easy's whims take seed n too. Each decision
// is timed with the calling thread's CPU clock.
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "QuietTable.h"
#include "core/game/GameTable.h"
#include "core/players/ComputerPlayer.h"
#include "core/players/TableDriver.h"
#include "core/strategy/RegularTable.h"

namespace {

using namespace kubaro;
using Clock = std::chrono::steady_clock;

struct Played {
  std::vector<double> totals;
  std::vector<double> decisionMicros;
};

// One game on the table, every decision timed; returns the final total.
double PlayOne(GameMode mode, ComputerPlayer& player, unsigned seed, std::vector<double>& micros) {
  bench::SilentWindow window({1, mode, {"Computer"}, DialogResult::Ok});
  bench::NoStore store;
  bench::SeededDice dice(seed);
  GameTable table(window, store, dice);
  table.FormCreate();
  table.FormActivate();
  table.NewGameClick();
  table.AcceptSetup();
  table.FormActivate();
  table.ShowPlayerUp("Computer");
  while (!table.IsGameOver()) {
    const TableSituation now = table.Situation();
    const double start = 1e3 * bench::ThreadCpuMilliseconds();
    const ComputerMove move = player.Decide(now, table.State());
    micros.push_back(1e3 * bench::ThreadCpuMilliseconds() - start);
    for (const TableCall& call : CallsFor(move, now)) Perform(table, call);
  }
  return table.Situation().Players.at(0).Total;
}

Played PlayMany(GameMode mode, ComputerStrength strength, const strategy::RegularTable* regular, int games,
                int threads) {
  std::vector<Played> parts(threads);
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t) {
    workers.emplace_back([&, t] {
      for (int game = t; game < games; game += threads) {
        const unsigned seed = static_cast<unsigned>(game + 1);
        auto player = MakeComputerPlayer(strength, seed, regular);
        parts[t].totals.push_back(PlayOne(mode, *player, seed, parts[t].decisionMicros));
      }
    });
  }
  for (auto& worker : workers) worker.join();
  Played all;
  for (const Played& part : parts) {
    all.totals.insert(all.totals.end(), part.totals.begin(), part.totals.end());
    all.decisionMicros.insert(all.decisionMicros.end(), part.decisionMicros.begin(), part.decisionMicros.end());
  }
  return all;
}

struct Summary {
  double mean = 0;
  double standardError = 0;
};

Summary Summarise(const std::vector<double>& totals) {
  double sum = 0;
  for (const double total : totals) sum += total;
  const double mean = sum / static_cast<double>(totals.size());
  double squares = 0;
  for (const double total : totals) squares += (total - mean) * (total - mean);
  const double deviation = std::sqrt(squares / static_cast<double>(totals.size() - 1));
  return {mean, deviation / std::sqrt(static_cast<double>(totals.size()))};
}

// How many standard errors of their difference two means lie apart.
double ErrorsApart(const Summary& a, const Summary& b) {
  return std::abs(a.mean - b.mean) / std::hypot(a.standardError, b.standardError);
}

// One untimed game of each strength first, so that no decision counts the tables built on first use.
void WarmUp(GameMode mode, const strategy::RegularTable* regular) {
  std::vector<double> untimed;
  for (int s = 0; s < 3; ++s)
    PlayOne(mode, *MakeComputerPlayer(static_cast<ComputerStrength>(s), 0, regular), 0, untimed);
}

void ReportMode(GameMode mode, const strategy::RegularTable* regular, int games, int threads) {
  const char* name = mode == GameMode::Regular ? "Regular" : "Triple";
  WarmUp(mode, regular);
  std::array<Summary, 3> summaries{};
  for (int s = 0; s < 3; ++s) {
    const auto strength = static_cast<ComputerStrength>(s);
    Played played = PlayMany(mode, strength, regular, games, threads);
    summaries[s] = Summarise(played.totals);
    auto& micros = played.decisionMicros;
    std::sort(micros.begin(), micros.end());
    std::printf("%s %-6s mean %.3f  standard error %.3f  decisions %zu: median %.1f us, slowest %.1f us\n", name,
                std::string(ComputerStrengthNames[s]).c_str(), summaries[s].mean, summaries[s].standardError,
                micros.size(), micros[micros.size() / 2], micros.back());
  }
  std::printf("%s apart (standard errors of the difference): Easy-Good %.1f, Good-Expert %.1f, Easy-Expert %.1f\n",
              name, ErrorsApart(summaries[0], summaries[1]), ErrorsApart(summaries[1], summaries[2]),
              ErrorsApart(summaries[0], summaries[2]));
  if (regular != nullptr) {
    const double optimum = regular->Optimum();
    std::printf("Regular optimum %.4f: Expert %.2f standard errors from it\n", optimum,
                (summaries[2].mean - optimum) / summaries[2].standardError);
  } else {
    std::printf("Triple Expert (best known) minus Good (greedy): %.3f\n", summaries[2].mean - summaries[1].mean);
  }
}

int FromEnvironment(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text != nullptr ? std::atoi(text) : fallback;
}

}  // namespace

int main() {
  const int games = FromEnvironment("GAMES", 20000);
  const int threads = std::max(1, FromEnvironment("THREADS", 2));
  const auto start = Clock::now();
  const strategy::RegularTable table = strategy::RegularTable::Compute(strategy::AllOpen, threads);
  std::printf("Regular table: %.2f s\n", std::chrono::duration<double>(Clock::now() - start).count());
  ReportMode(GameMode::Regular, &table, games, threads);
  ReportMode(GameMode::Triple, nullptr, games, threads);
  return 0;
}
