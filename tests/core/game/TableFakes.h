// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <initializer_list>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/game/TableSeams.h"
#include "core/records/SettingsStore.h"

// Stand-ins for the window, the settings store and chance, for tests of the game table.
namespace kubaro::testing_support {

// What the fakes saw, in order, when a test needs to know the interleaving.
using EventLog = std::vector<std::string>;

class RecordingEffects : public TableEffects {
 public:
  explicit RecordingEffects(EventLog* log = nullptr) : log_(log) {}

  void PlaySound(const std::string& path) override {
    sounds.push_back(path);
    Log("sound " + path);
  }
  void ShowGameOver() override {
    ++gameOvers;
    Log("game over");
  }
  void ShowPauseMessage() override {
    ++pauses;
    if (onPause) onPause();
  }
  SetupChoice ReadSetupDialog() override { return setup; }

  SetupChoice setup;
  std::vector<std::string> sounds;
  int gameOvers = 0;
  int pauses = 0;
  std::function<void()> onPause;

 private:
  void Log(const std::string& event) {
    if (log_) log_->push_back(event);
  }
  EventLog* log_;
};

class FakeStore : public TableStore {
 public:
  struct Recorded {
    GameMode mode;
    std::vector<PlayerResult> players;
  };

  void ImportLegacyScoresIfPresent() override { ++imports; }
  std::optional<bool> ReadSoundSwitch() override { return soundSwitch; }
  std::optional<OptionValues> ReadOptions() override { return options; }
  void RecordHighScores(GameMode mode, const std::vector<PlayerResult>& players) override {
    recorded.push_back({mode, players});
    if (failRecord) throw StoreError("'12x' is not a valid integer value");
  }

  int imports = 0;
  std::optional<bool> soundSwitch = false;
  std::optional<OptionValues> options = OptionValues{};
  std::vector<Recorded> recorded;
  bool failRecord = false;
};

// Serves the values a test gives it; a draw beyond them, or outside the asked range, fails the test.
class ScriptedRandom : public RandomSource {
 public:
  explicit ScriptedRandom(EventLog* log = nullptr) : log_(log) {}

  void Serve(std::initializer_list<int> values) { values_.insert(values_.end(), values); }
  void Serve(int value) { values_.push_back(value); }
  std::size_t Remaining() const { return values_.size(); }

  void Reseed() override {
    ++reseeds;
    if (log_) log_->push_back("reseed");
  }
  int Uniform(int low, int high) override {
    if (values_.empty()) {
      ADD_FAILURE() << "the scripted random source ran dry";
      return low;
    }
    const int value = values_.front();
    values_.pop_front();
    EXPECT_TRUE(value >= low && value <= high) << value << " served for " << low << ".." << high;
    if (log_)
      log_->push_back("draw " + std::to_string(low) + ".." + std::to_string(high) + " = " + std::to_string(value));
    return value;
  }

  int reseeds = 0;

 private:
  std::deque<int> values_;
  EventLog* log_;
};

// Chance from a seeded engine the test owns, for long runs of play that must repeat.
class SeededRandom : public RandomSource {
 public:
  explicit SeededRandom(std::mt19937& engine) : engine_(engine) {}
  void Reseed() override {}
  int Uniform(int low, int high) override { return std::uniform_int_distribution<int>(low, high)(engine_); }

 private:
  std::mt19937& engine_;
};

}  // namespace kubaro::testing_support
