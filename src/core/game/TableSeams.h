// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "GameState.h"

// What the game table needs from outside: the effects only a window can carry out, the settings
// store and chance. The program fills these with the real window, store and generator; tests with fakes.
namespace kubaro {

enum class DialogResult { None, Ok, Cancel };

// What the player set-up dialog shows when the main window reads it.
struct SetupChoice {
  int PlayerCount = 1;
  GameMode Mode = GameMode::Regular;
  std::array<std::string, MaxPlayers> Names{};  // PlayerName1..PlayerName4, shown or not
  DialogResult Result = DialogResult::None;
  std::array<PlayerKind, MaxPlayers> Kinds{};  // who plays each seat; a person unless chosen
};

// How long the computer lets each of its actions show.
enum class ComputerSpeed { Slow, Normal, Fast };

// The values of the options key; absent as a whole when the key cannot be opened.
struct OptionValues {
  std::string DiceRollSound;
  std::string KubaroSound;
  std::string GameOverSound;
  bool Sound = false;
  bool ToolTip = false;
  bool TriplePause = false;
  bool AskBeforeEnding = false;  // Replay, New Game's OK and Exit ask first while a game is in progress
  kubaro::ComputerSpeed ComputerSpeed = kubaro::ComputerSpeed::Normal;
  bool ShowAdvice = false;  // the advice for a person after every roll
};

// Every cell of one player's sheet as the game holds it: columns 1..3, sheet rows 1..14.
using PlayerSheet = OneBased<OneBased<std::int16_t, SheetRowCount>, TripleColumns>;

// One player's result, handed to the top-ten table of the game's mode and kept with the game.
struct PlayerResult {
  std::string Name;
  std::int16_t Score = 0;
  PlayerKind Kind = PlayerKind::Person;  // the top-ten tables hold people only
  PlayerSheet Sheet{};
  // What the review of the game found, where it weighed the player's whole game.
  std::optional<double> PointsLost{};
  std::optional<double> Luck{};
  bool operator==(const PlayerResult&) const = default;
};

class TableEffects {
 public:
  virtual ~TableEffects() = default;
  virtual void PlaySound(const std::string& path) = 0;  // asynchronous, never reports
  virtual void ShowGameOver() = 0;                      // modeless game-over window
  virtual void ShowPauseMessage() = 0;                  // modal "Press ok to continue."
  virtual SetupChoice ReadSetupDialog() = 0;
};

class TableStore {
 public:
  virtual ~TableStore() = default;
  virtual void ImportLegacyScoresIfPresent() = 0;
  virtual std::optional<bool> ReadSoundSwitch() = 0;      // nullopt: the key cannot be opened
  virtual std::optional<OptionValues> ReadOptions() = 0;  // nullopt: the key cannot be opened
  // Keeps the finished game (players in seat order), enters its people into the top ten and
  // removes the game in progress, all or nothing. May throw StoreError with the system's text.
  virtual void RecordHighScores(GameMode mode, const std::vector<PlayerResult>& players) = 0;
};

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual void Reseed() = 0;                   // from the clock, once per roll
  virtual int Uniform(int low, int high) = 0;  // inclusive
};

}  // namespace kubaro
