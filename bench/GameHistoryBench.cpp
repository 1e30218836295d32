// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
// The kept games on a store that holds GAMES of them (100,000 unless the environment says): keeping
// one more at game over (with the top-ten entry, one durable commit), and reading one player's
// games with their figures.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "PlausibleGames.h"
#include "core/records/FinishedGameRecord.h"
#include "core/records/GameCsv.h"
#include "core/records/GameHistory.h"
#include "core/records/PlayerStatistics.h"
#include "core/records/SavedGameStore.h"
#include "core/records/StoreNames.h"
#include "core/records/TopTenTable.h"

namespace kubaro {
namespace {

int KeptGamesAsked() {
  const char* text = std::getenv("GAMES");
  return text != nullptr ? std::max(1, std::atoi(text)) : 100'000;
}
const int KeptGames = KeptGamesAsked();

// One store file of each mode for the whole run, each holding KeptGames games of Ann against the
// Expert computer, removed at exit. It goes to $TMPDIR: on a RAM disk a sync costs nothing, so
// point TMPDIR at a folder on the disk the store lives on.
class HistoryStore {
 public:
  explicit HistoryStore(GameMode mode)
      : folder_(std::filesystem::temp_directory_path() / ("kubaro-history-bench-" + std::to_string(getpid()) +
                                                          (mode == GameMode::Triple ? "-triple" : "-regular"))) {
    std::filesystem::create_directories(folder_);
    Fill(mode);
  }
  ~HistoryStore() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  HistoryStore(const HistoryStore&) = delete;
  HistoryStore& operator=(const HistoryStore&) = delete;
  std::filesystem::path File() const { return folder_ / "settings.sqlite"; }

 private:
  void Fill(GameMode mode) const {
    SettingsStore settings(File());
    if (!settings.Open(TableKey(mode))) throw StoreError(settings.LastError());
    settings.BeginUpdate();
    bench::KeepPlausibleGames(settings, mode, KeptGames);
    settings.Commit();
  }

  std::filesystem::path folder_;
};

const HistoryStore& StoreOf(GameMode mode) {
  static const HistoryStore regular(GameMode::Regular);
  static const HistoryStore triple(GameMode::Triple);
  return mode == GameMode::Triple ? triple : regular;
}

GameMode ModeOf(const benchmark::State& state) { return state.range(0) == 1 ? GameMode::Triple : GameMode::Regular; }

// Game over as the table reaches the store: open, read and merge the top ten, keep the game, a
// synced commit and the checkpoint when the connection closes. One call a repetition, so the
// median is per call. With copy:1 Ann's statistics were looked at before, so her copy of her
// games is current and the game is added to it too.
void KeepGameDurable(benchmark::State& state) {
  const GameMode mode = ModeOf(state);
  const auto file = StoreOf(mode).File();
  std::mt19937 random(11);
  for (auto _ : state) {
    state.PauseTiming();
    if (state.range(1) == 1) GameHistory(file).ReadPlayer({"Ann", PlayerKind::Person});
    const auto players = bench::AnnAgainstExpert(mode, random);
    state.ResumeTiming();
    if (RecordFinishedGame(file, {mode, players, NowUtc()}).Failure) state.SkipWithError("the game was not kept");
  }
}
BENCHMARK(KeepGameDurable)
    ->ArgNames({"triple", "copy"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(101)
    ->ReportAggregatesOnly();

// What a statistics window asks: the person's games read from the store, then every figure of the mode.
void ReadPlayerStatistics(benchmark::State& state) {
  const GameMode mode = ModeOf(state);
  const auto file = StoreOf(mode).File();
  const PlayerId ann{"ann", PlayerKind::Person};
  for (auto _ : state) {
    const auto read = GameHistory(file).ReadPlayer(ann);
    const auto figures = ComputeStatistics(read.Games, ann, mode);
    if (figures.GamesPlayed < KeptGames) state.SkipWithError("games were missing");
    benchmark::DoNotOptimize(figures);
  }
}
BENCHMARK(ReadPlayerStatistics)
    ->ArgName("triple")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(21)
    ->ReportAggregatesOnly();

// Every kept game read and written out for a spreadsheet.
void ExportAllGames(benchmark::State& state) {
  const auto file = StoreOf(ModeOf(state)).File();
  for (auto _ : state) {
    const auto csv = GamesCsv(GameHistory(file).ReadAll().Games);
    benchmark::DoNotOptimize(csv);
    state.counters["bytes"] = static_cast<double>(csv.size());
  }
}
BENCHMARK(ExportAllGames)
    ->ArgName("triple")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

// A scoring's save of the game in progress, as the window's thread makes it: on the store as it
// is, and while another copy of the game holds the store's write lock (the save then gives up).
// Either way the window waits at most SaveTimeout for it.
void SaveGameInProgress(benchmark::State& state) {
  const auto file = StoreOf(GameMode::Regular).File();
  const SavedGameStore saved(file, "bench", [](std::string_view) { return true; });
  SavedGame game;
  game.Players = {{"Ann", PlayerKind::Person}, {"Bob", PlayerKind::Person}};
  for (auto& open : game.CategoryOpen) open.fill(true);
  sqlite3* holder = nullptr;
  if (state.range(0) == 1) {
    sqlite3_open(file.c_str(), &holder);
    sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  }
  for (auto _ : state) {
    const SaveFailure failure = saved.Save(game);
    if (failure.has_value() != (holder != nullptr)) state.SkipWithError("the save did not go as the lock says");
  }
  if (holder != nullptr) {
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
  }
  saved.RemoveOwn();
}
BENCHMARK(SaveGameInProgress)
    ->ArgName("locked")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(21)
    ->ComputeStatistics("max",
                        [](const std::vector<double>& values) {
                          return *std::max_element(values.begin(), values.end());
                        })
    ->ReportAggregatesOnly();

}  // namespace
}  // namespace kubaro
