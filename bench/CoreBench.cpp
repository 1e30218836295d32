// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <random>

#include "core/game/GameTable.h"
#include "core/game/ScoreHints.h"
#include "core/records/FinishedGameRecord.h"
#include "core/records/HighScorePassword.h"
#include "core/records/TopTenTable.h"

namespace kubaro {
namespace {

// Every ordered roll of five dice, die 1 first.
std::vector<Dice> AllRolls() {
  std::vector<Dice> rolls;
  rolls.reserve(7776);
  for (int n = 0; n < 7776; ++n) {
    Dice dice{};
    for (int die = 0, rest = n; die < 5; ++die, rest /= 6) dice[die] = static_cast<std::int16_t>(rest % 6 + 1);
    rolls.push_back(dice);
  }
  return rolls;
}

void UpdateScoreHintsOnEveryRoll(benchmark::State& state) {
  const auto rolls = AllRolls();
  std::array<CategoryButtonView, CategoryCount> buttons{};
  for (auto _ : state) {
    for (const auto& dice : rolls) {
      const auto scores = ComputeCategoryScores(dice);
      ShowScoreHints(scores, DiceSum(dice), buttons);
      benchmark::DoNotOptimize(buttons);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(rolls.size()));
}
BENCHMARK(UpdateScoreHintsOnEveryRoll);

class SilentEffects : public TableEffects {
 public:
  void PlaySound(const std::string&) override {}
  void ShowGameOver() override {}
  void ShowPauseMessage() override {}
  SetupChoice ReadSetupDialog() override {
    return {4, GameMode::Triple, {"Ann", "Bob", "Cy", "Dee"}, DialogResult::Ok};
  }
};

class MemoryStore : public TableStore {
 public:
  void ImportLegacyScoresIfPresent() override {}
  std::optional<bool> ReadSoundSwitch() override { return false; }
  std::optional<OptionValues> ReadOptions() override {
    OptionValues hintsOn;
    hintsOn.ToolTip = true;
    return hintsOn;
  }
  void RecordHighScores(GameMode, const std::vector<PlayerResult>& players) override {
    benchmark::DoNotOptimize(players.data());
  }
};

class FastRandom : public RandomSource {
 public:
  void Reseed() override {}
  int Uniform(int low, int high) override { return std::uniform_int_distribution<int>(low, high)(engine_); }

 private:
  std::minstd_rand engine_{20261214};
};

// The set-up dialog's OK, then three rolls a turn and the first open category, until the game is
// over; false if it is not over after every cell of four players' sheets has had its turn.
bool PlayTripleGame(GameTable& table) {
  table.NewGameClick();
  table.AcceptSetup();
  table.FormActivate();
  for (int turn = 0; turn < 4 * TripleColumns * CategoryCount && !table.IsGameOver(); ++turn) {
    for (int roll = 0; roll < RollsPerTurn; ++roll) table.RollClick();
    const auto& open = table.State().CategoryOpen[table.State().CurrentPlayer];
    for (int category = 0; category < CategoryCount; ++category) {
      if (open[category]) {
        table.CategoryClick(category);
        break;
      }
    }
  }
  return table.IsGameOver();
}

void FourPlayerTripleGame(benchmark::State& state) {
  SilentEffects view;
  MemoryStore store;
  FastRandom random;
  GameTable table(view, store, random);
  table.FormCreate();
  for (auto _ : state) {
    if (!PlayTripleGame(table)) state.SkipWithError("the game did not end");
  }
}
BENCHMARK(FourPlayerTripleGame)->Unit(benchmark::kMicrosecond);

// One store file for the whole run, made at first use and removed at exit. It goes to the
// temporary folder ($TMPDIR): on a RAM disk a sync costs nothing, so point TMPDIR at a folder on
// the disk the store lives on.
class BenchStore {
 public:
  BenchStore() : folder_(std::filesystem::temp_directory_path() / ("kubaro-bench-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(folder_);
  }
  ~BenchStore() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  BenchStore(const BenchStore&) = delete;
  BenchStore& operator=(const BenchStore&) = delete;
  std::filesystem::path File() const { return folder_ / "settings.sqlite"; }

 private:
  std::filesystem::path folder_;
};

const std::filesystem::path& TopTenStoreFile() {
  static const BenchStore store;
  static const std::filesystem::path file = [] {
    // The file and its tables exist, as they do in every game after the first start: a new file's
    // first syncs also commit its directory entry and would dominate the figure.
    RecordFinishedGame(store.File(), {GameMode::Regular, {{"Eve", 1}}, NowUtc()});
    return store.File();
  }();
  return file;
}

// One game's entry into a top ten, as at game over: open, read, merge, write, a synced commit and
// the checkpoint when the last connection closes. One call a repetition, so the median is per call.
void RecordHighScoresDurable(benchmark::State& state) {
  const std::vector<PlayerResult> players = {{"Ann", 210}, {"Bob", 180}, {"Cy", 150}, {"Dee", 120}};
  const std::filesystem::path& file = TopTenStoreFile();
  for (auto _ : state) {
    if (RecordFinishedGame(file, {GameMode::Regular, players, NowUtc()}).Failure) state.SkipWithError("not kept");
  }
}
BENCHMARK(RecordHighScoresDurable)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(101)
    ->ReportAggregatesOnly();

// The hash at the current count, and the highest count that would keep one hash under half a
// second at the speed measured here.
void PasswordHash(benchmark::State& state) {
  std::chrono::duration<double> spent{0};
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(HashHighScorePassword("open sesame"));
    spent += std::chrono::steady_clock::now() - start;
  }
  const double secondsPerHash = spent.count() / static_cast<double>(state.iterations());
  state.counters["iterations"] = PasswordHashIterations;
  state.counters["max_under_500ms"] = PasswordHashIterations * 0.5 / secondsPerHash;
}
BENCHMARK(PasswordHash)->Unit(benchmark::kMillisecond)->UseRealTime();

void PasswordVerify(benchmark::State& state) {
  const auto stored = HashHighScorePassword("open sesame");
  for (auto _ : state) benchmark::DoNotOptimize(VerifyHighScorePassword("open sesame", stored));
}
BENCHMARK(PasswordVerify)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace kubaro
