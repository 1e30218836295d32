#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <unistd.h>

#include "game/GameTable.h"
#include "game/ScoreHints.h"
#include "records/HighScorePassword.h"
#include "records/TopTenTable.h"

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

class SilentView : public TableView {
 public:
  void PlaySound(const std::string&) override {}
  void RepaintDie(int) override {}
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

// Three rolls a turn, then the first open category, until the game is over.
void PlayTripleGame(GameTable& table) {
  table.NewGameClick();
  table.FormActivate();
  while (!table.IsGameOver()) {
    for (int roll = 0; roll < RollsPerTurn; ++roll) table.RollClick();
    const auto& open = table.State().CategoryOpen[table.State().CurrentPlayer];
    for (int category = 0; category < CategoryCount; ++category) {
      if (open[category]) {
        table.CategoryClick(category);
        break;
      }
    }
  }
}

void FourPlayerTripleGame(benchmark::State& state) {
  SilentView view;
  MemoryStore store;
  FastRandom random;
  GameTable table(view, store, random, std::chrono::microseconds{0});
  table.FormCreate();
  for (auto _ : state) PlayTripleGame(table);
}
BENCHMARK(FourPlayerTripleGame)->Unit(benchmark::kMicrosecond);

std::filesystem::path FreshStoreFile(const char* name) {
  auto dir = std::filesystem::temp_directory_path() / ("kubaro-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  auto file = dir / name;
  std::filesystem::remove(file);
  return file;
}

void RecordHighScoresDurable(benchmark::State& state) {
  const auto file = FreshStoreFile("record.sqlite");
  const std::vector<PlayerResult> players = {{"Ann", 210}, {"Bob", 180}, {"Cy", 150}, {"Dee", 120}};
  for (auto _ : state) RecordHighScores(file, GameMode::Regular, players);
  std::filesystem::remove_all(file.parent_path());
}
BENCHMARK(RecordHighScoresDurable)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly();

void PasswordHash(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(HashHighScorePassword("open sesame"));
  state.counters["iterations"] = PasswordHashIterations;
}
BENCHMARK(PasswordHash)->Unit(benchmark::kMillisecond)->UseRealTime();

void PasswordVerify(benchmark::State& state) {
  const auto stored = HashHighScorePassword("open sesame");
  for (auto _ : state) benchmark::DoNotOptimize(VerifyHighScorePassword("open sesame", stored));
}
BENCHMARK(PasswordVerify)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace kubaro
