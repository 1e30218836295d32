// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
// The game review's cost: four-player Triple games played by computer players at a table with a
// GameReview listening, and the review window opened on each game at its end.
//
//   build/bench/kubaro_review_bench    # [GAMES=21] [FIRST_SEED=1]; offscreen unless DISPLAY is set
//
// Building the review: the thread CPU time spent inside the review's notifications over a whole
// game (the computer players' own decisions are not counted). Opening the window: the wall and
// thread CPU time from making TGameReview to the end of its first full paint.
#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "QuietTable.h"
#include "core/advice/GameReview.h"
#include "core/game/GameTable.h"
#include "core/players/ComputerPlayer.h"
#include "core/players/TableDriver.h"
#include "ui/review/TGameReview.h"

namespace {

using namespace kubaro;
using Clock = std::chrono::steady_clock;

// Passes every notification on to the review and adds up the thread CPU time it takes.
class TimedReview : public TableListener {
 public:
  explicit TimedReview(GameReview& review) : review_(review) {}
  double Milliseconds() const { return ms_; }

  void GameStarted(GameMode mode, const std::vector<std::string>& players) override {
    Timed([&] { review_.GameStarted(mode, players); });
  }
  void TurnBegan(int player) override {
    Timed([&] { review_.TurnBegan(player); });
  }
  void RollStarted(const OneBased<bool, DiceTotal>& kept) override {
    Timed([&] { review_.RollStarted(kept); });
  }
  void DiceCameToRest(const Dice& faces) override {
    Timed([&] { review_.DiceCameToRest(faces); });
  }
  void CategoryScored(int player, int category, int column, int points) override {
    Timed([&] { review_.CategoryScored(player, category, column, points); });
  }
  void GameOver(const std::vector<PlayerResult>& totals) override {
    Timed([&] { review_.GameOver(totals); });
  }

 private:
  template <typename Call>
  void Timed(Call call) {
    const double start = bench::ThreadCpuMilliseconds();
    call();
    ms_ += bench::ThreadCpuMilliseconds() - start;
  }

  GameReview& review_;
  double ms_ = 0;
};

struct Run {
  double ReviewCpu = 0;
  double WindowWall = 0;
  double WindowCpu = 0;
  std::size_t Decisions = 0;
};

Run PlayAndOpen(unsigned seed) {
  bench::SilentWindow window({4, GameMode::Triple, {"Ann", "Bob", "Cy", "Di"}, DialogResult::Ok});
  bench::NoStore store;
  bench::SeededDice dice(seed);
  GameTable table(window, store, dice);
  table.FormCreate();
  table.FormActivate();
  GameReview review(table, nullptr);
  TimedReview timed(review);
  table.AddListener(timed);
  table.NewGameClick();
  table.AcceptSetup();
  table.FormActivate();
  std::vector<std::unique_ptr<ComputerPlayer>> players;
  for (const ComputerStrength strength :
       {ComputerStrength::Easy, ComputerStrength::Good, ComputerStrength::Expert, ComputerStrength::Expert}) {
    players.push_back(MakeComputerPlayer(strength, seed, nullptr));
  }
  while (!table.IsGameOver()) {
    const TableSituation now = table.Situation();
    const ComputerMove move = players.at(now.PlayerUp - 1)->Decide(now, table.State());
    for (const TableCall& call : CallsFor(move, now)) Perform(table, call);
  }
  table.RemoveListener(timed);

  Run run;
  run.ReviewCpu = timed.Milliseconds();
  for (const PlayerReview& player : review.Players()) run.Decisions += player.Decisions.size();
  const Clock::time_point wallStart = Clock::now();
  const double cpuStart = bench::ThreadCpuMilliseconds();
  TGameReview reviewWindow(review);
  reviewWindow.show();
  reviewWindow.repaint();
  QApplication::processEvents();
  run.WindowCpu = bench::ThreadCpuMilliseconds() - cpuStart;
  run.WindowWall = std::chrono::duration<double, std::milli>(Clock::now() - wallStart).count();
  return run;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

long FromEnvironment(const char* name, long fallback) {
  const char* text = std::getenv(name);
  return text != nullptr ? std::strtol(text, nullptr, 10) : fallback;
}

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("DISPLAY") == nullptr && std::getenv("QT_QPA_PLATFORM") == nullptr)
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  const long games = std::max(1L, FromEnvironment("GAMES", 21));
  const auto firstSeed = static_cast<unsigned>(FromEnvironment("FIRST_SEED", 1));
  PlayAndOpen(firstSeed +
              static_cast<unsigned>(games));  // uncounted: the first use builds the policy's tables and Qt's fonts
  std::vector<double> review, wall, cpu, total, slowest;
  std::size_t decisions = 0;
  for (long game = 0; game < games; ++game) {
    const Run run = PlayAndOpen(firstSeed + static_cast<unsigned>(game));
    review.push_back(run.ReviewCpu);
    wall.push_back(run.WindowWall);
    cpu.push_back(run.WindowCpu);
    total.push_back(run.ReviewCpu + run.WindowWall);
    decisions += run.Decisions;
  }
  std::printf("%ld four-player Triple games, %.1f decisions a game on average\n", games,
              static_cast<double>(decisions) / static_cast<double>(games));
  std::printf("building the review (thread CPU): median %.2f ms, slowest %.2f ms\n", Median(review),
              *std::max_element(review.begin(), review.end()));
  std::printf("opening the window to its first paint: median %.2f ms wall, %.2f ms thread CPU; slowest %.2f ms wall\n",
              Median(wall), Median(cpu), *std::max_element(wall.begin(), wall.end()));
  std::printf("both together: median %.2f ms, slowest %.2f ms (budget 100 ms)\n", Median(total),
              *std::max_element(total.begin(), total.end()));
  return 0;
}
