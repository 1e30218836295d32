// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "Categories.h"
#include "GameMode.h"
#include "PlayerKind.h"
#include "Scoring.h"

// The whole state of the game in progress. Indexes of players (1..4), columns (1..3),
// sheet rows (1..14) and dice (1..5) are 1-based: slot 0 of each array is unused.
namespace kubaro {

inline constexpr int MaxPlayers = 4;
inline constexpr int TripleColumns = 3;
inline constexpr int DiceTotal = 5;
inline constexpr int RollsPerTurn = 3;

struct UndoRecord {
  std::int16_t Player = 0;
  std::int16_t Row = 0;     // grid row of the scored category
  std::int16_t Column = 0;  // CurrentColumn after the scoring
  std::int16_t RollCount = 0;
  bool RollEnabled = false;
  bool operator==(const UndoRecord&) const = default;
};

template <typename T, int N>
using OneBased = std::array<T, N + 1>;

struct GameState {
  std::int16_t PlayerCount = 4;
  std::int16_t CurrentPlayer = 0;
  OneBased<std::string, MaxPlayers> PlayerNames{};
  OneBased<PlayerKind, MaxPlayers> PlayerKinds{};  // a person unless the set-up chose the computer
  GameMode Mode = GameMode::Regular;               // unset until the first game; nothing reads it before
  std::int16_t DiceCount = 0;
  OneBased<std::int16_t, DiceTotal> DiceValues{};
  OneBased<bool, DiceTotal> HeldDice{};
  OneBased<bool, DiceTotal> DiceClickable{};
  std::int16_t RollCount = 0;
  std::int16_t CurrentColumn = 0;
  OneBased<OneBased<OneBased<std::int16_t, SheetRowCount>, TripleColumns>, MaxPlayers> ScoreSheet{};
  OneBased<OneBased<std::int16_t, TripleColumns>, MaxPlayers> ColumnTotal{};
  OneBased<std::array<bool, CategoryCount>, MaxPlayers> CategoryOpen{};
  OneBased<OneBased<bool, TripleColumns>, MaxPlayers> BonusAwarded{};
  OneBased<std::int16_t, MaxPlayers> KubaroTotal{};
  OneBased<std::int16_t, MaxPlayers> TripleGrandTotal{};
  bool SoundOn = false;
  bool HintsOn = false;
  bool TriplePause = false;
  std::string DiceRollSound;
  std::string KubaroSound;
  std::string GameOverSound;
  // Set by the set-up dialog's OK: the next activation of the main window starts the game the
  // dialog describes. No other activation starts one, so a stray click never replaces a game.
  bool StartPending = false;
  CategoryScores CategoryScore{};
  kubaro::UndoRecord UndoRecord{};

  GameState() {
    for (auto& open : CategoryOpen) open.fill(true);
  }

  Dice CurrentDice() const { return {DiceValues[1], DiceValues[2], DiceValues[3], DiceValues[4], DiceValues[5]}; }
};

}  // namespace kubaro
