// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ctime>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/game/GameTable.h"

// What the benchmarks that play whole games share: a game table with nothing around it (no window
// to show, no store to write, dice from a seeded engine) and the calling thread's CPU clock.
namespace kubaro::bench {

class SilentWindow : public TableEffects {
 public:
  explicit SilentWindow(SetupChoice setup) : setup_(std::move(setup)) {}
  void PlaySound(const std::string&) override {}
  void ShowGameOver() override {}
  void ShowPauseMessage() override {}
  SetupChoice ReadSetupDialog() override { return setup_; }

 private:
  SetupChoice setup_;
};

class NoStore : public TableStore {
 public:
  void ImportLegacyScoresIfPresent() override {}
  std::optional<bool> ReadSoundSwitch() override { return false; }
  std::optional<OptionValues> ReadOptions() override { return OptionValues{}; }
  void RecordHighScores(GameMode, const std::vector<PlayerResult>&) override {}
};

class SeededDice : public RandomSource {
 public:
  explicit SeededDice(unsigned seed) : engine_(seed) {}
  void Reseed() override {}
  int Uniform(int low, int high) override { return std::uniform_int_distribution<int>(low, high)(engine_); }

 private:
  std::mt19937 engine_;
};

// The calling thread's CPU time: what work costs the window's thread, without the waits of a busy
// machine.
inline double ThreadCpuMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace kubaro::bench
