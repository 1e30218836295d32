// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
// The Statistics window on a store of kept games of two seats each (a person and the Expert
// computer; every game reviewed, so all three charts have lines), among NAMES distinct names, the
// first of them "Ann": from making TStatistics to the end of its first full paint, and that plus
// drawing the two charts on the hidden tabs. The first opening reads Ann's games themselves and
// makes her copy of them; before each counted opening one more game of hers is kept, as when a
// player finishes a game and looks at the figures, so the counted ones read her copy kept current.
//
//   build/bench/kubaro_statistics_bench    # [RUNS=21] [MODE=regular|triple] [GAMES=100000] [NAMES=3]
//                                          # offscreen unless DISPLAY is set
//
// The store goes to $TMPDIR, filled once at start and removed at the end.
#include <sqlite3.h>
#include <unistd.h>
#include <QApplication>
#include <QRadioButton>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "PlausibleGames.h"
#include "QuietTable.h"
#include "core/records/GameHistory.h"
#include "core/records/PlayerStatistics.h"
#include "core/records/SettingsStore.h"
#include "core/records/StoreNames.h"
#include "core/records/TopTenTable.h"
#include "ui/controls/LineChart.h"
#include "ui/records/TStatistics.h"

namespace {

using namespace kubaro;
using Clock = std::chrono::steady_clock;

long EnvironmentNumber(const char* name, long fallback) {
  const char* text = std::getenv(name);
  return text != nullptr ? std::strtol(text, nullptr, 10) : fallback;
}

std::string NameOf(long number) { return number == 0 ? "Ann" : "Player " + std::to_string(number); }

void Fill(const std::filesystem::path& file, GameMode mode, long games, long names) {
  SettingsStore settings(file);
  if (!settings.Open(TableKey(mode))) throw StoreError(settings.LastError());
  settings.BeginUpdate();
  std::mt19937 random(7);
  const auto first = NowUtc() - std::chrono::hours(games + 1000);
  for (long game = 0; game < games; ++game) {
    const std::vector<PlayerResult> players = {
        bench::PlausiblePlayer(NameOf(2 * game % names), PlayerKind::Person, mode, random),
        bench::PlausiblePlayer(NameOf((2 * game + 1) % names), PlayerKind::Expert, mode, random)};
    KeepGame(settings.Connection(), mode, players, first + std::chrono::hours(game));
  }
  sqlite3_exec(settings.Connection(), "UPDATE game_players SET points_lost = (game % 37) / 2.0", nullptr, nullptr,
               nullptr);
  settings.Commit();
}

// One more game of Ann against the Expert, finished now, in its own durable transaction.
void KeepAnotherGame(const std::filesystem::path& file, GameMode mode, std::mt19937& random) {
  SettingsStore settings(file);
  if (!settings.Open(TableKey(mode))) throw StoreError(settings.LastError());
  settings.BeginUpdate();
  KeepGame(settings.Connection(), mode, bench::AnnAgainstExpert(mode, random), NowUtc());
  settings.Commit();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

struct Run {
  double Wall = 0;
  double Cpu = 0;
  double AllChartsWall = 0;
};

// What the window reads and works out before it draws anything: the players, Ann's games and figures.
double ReadAndComputeCpu(const GameHistory& history, GameMode mode) {
  const double cpuStart = bench::ThreadCpuMilliseconds();
  const std::vector<PlayerId> players = history.ReadPlayers();
  const HistoryRead read = history.ReadPlayer({"Ann", PlayerKind::Person});
  const PlayerStatistics figures = ComputeStatistics(read.Games, {"Ann", PlayerKind::Person}, mode);
  if (figures.GamesPlayed == 0 || players.empty()) std::fprintf(stderr, "read no game of Ann\n");
  return bench::ThreadCpuMilliseconds() - cpuStart;
}

Run Open(const GameHistory& history, GameMode mode) {
  Run run;
  const Clock::time_point wallStart = Clock::now();
  const double cpuStart = bench::ThreadCpuMilliseconds();
  TStatistics window(history, {[] { return TStatistics::PasswordAnswer::Accepted; }, [] { return QString(); }});
  if (window.Shown().GamesPlayed == 0) std::fprintf(stderr, "the window shows no game\n");
  if (mode == GameMode::Triple) window.findChild<QRadioButton*>(QStringLiteral("Triple"))->setChecked(true);
  window.show();
  window.repaint();
  QApplication::processEvents();
  run.Cpu = bench::ThreadCpuMilliseconds() - cpuStart;
  run.Wall = std::chrono::duration<double, std::milli>(Clock::now() - wallStart).count();
  for (const char* hidden : {"Totals", "PointsLost"}) window.findChild<LineChart*>(QLatin1String(hidden))->grab();
  run.AllChartsWall = std::chrono::duration<double, std::milli>(Clock::now() - wallStart).count();
  return run;
}

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("DISPLAY") == nullptr && std::getenv("QT_QPA_PLATFORM") == nullptr)
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  const long runs = std::max(1L, EnvironmentNumber("RUNS", 21));
  const char* modeName = std::getenv("MODE");
  const GameMode mode = modeName != nullptr && std::string(modeName) == "triple" ? GameMode::Triple : GameMode::Regular;
  const auto folder = std::filesystem::temp_directory_path() / ("kubaro-statistics-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const auto file = folder / "settings.sqlite";
  const long games = std::max(1L, EnvironmentNumber("GAMES", 100'000));
  const long names = std::max(2L, EnvironmentNumber("NAMES", 3));
  Fill(file, mode, games, names);
  const GameHistory history(file);

  const Run first = Open(history, mode);  // reads Ann's games themselves and makes her copy
  std::mt19937 random(11);
  std::vector<double> wall;
  std::vector<double> cpu;
  std::vector<double> allCharts;
  std::vector<double> reading;
  for (long run = 0; run < runs; ++run) {
    KeepAnotherGame(file, mode, random);
    const Run timed = Open(history, mode);
    reading.push_back(ReadAndComputeCpu(history, mode));
    wall.push_back(timed.Wall);
    cpu.push_back(timed.Cpu);
    allCharts.push_back(timed.AllChartsWall);
  }
  std::printf("%ld %s games among %ld names, %ld runs\n", games, mode == GameMode::Triple ? "Triple" : "Regular", names,
              runs);
  std::printf("first opening, reading every game of Ann's and making her copy: %.1f ms wall\n", first.Wall);
  std::printf(
      "opening to the first paint: median %.1f ms wall, %.1f ms thread CPU; slowest %.1f ms wall (budget 150 ms)\n",
      Median(wall), Median(cpu), *std::max_element(wall.begin(), wall.end()));
  std::printf("of which reading the players and Ann's games and working out her figures: median %.1f ms thread CPU\n",
              Median(reading));
  std::printf("with the hidden tabs' charts drawn too: median %.1f ms wall\n", Median(allCharts));
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  return 0;
}
