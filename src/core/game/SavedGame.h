// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "GameState.h"
#include "PlayerKind.h"
#include "TableSeams.h"

// A game in progress as it stands after a scoring or an undo: everything the table needs to put
// the window back exactly as it was, and nothing of the options or the tumble.
//
//   SavedGame saved = table.Saved();
//   std::string text = WriteSavedGame(saved);          // for the store
//   auto read = ReadSavedGame(text);                   // a SavedGame, or why it cannot be restored
namespace kubaro {

struct SavedPlayer {
  std::string Name;
  PlayerKind Kind = PlayerKind::Person;
  bool operator==(const SavedPlayer&) const = default;
};

struct SavedGame {
  GameMode Mode = GameMode::Regular;
  std::vector<SavedPlayer> Players;
  std::int16_t CurrentPlayer = 1;
  std::int16_t CurrentColumn = 1;
  // 0 after a scoring (three fresh rolls); after an undo, the rolls the player had used.
  std::int16_t RollCount = 0;
  Dice Faces{1, 1, 1, 1, 1};  // the dice as they lie
  OneBased<OneBased<OneBased<std::int16_t, SheetRowCount>, TripleColumns>, MaxPlayers> Sheet{};
  OneBased<OneBased<std::int16_t, TripleColumns>, MaxPlayers> ColumnTotal{};
  OneBased<std::array<bool, CategoryCount>, MaxPlayers> CategoryOpen{};
  OneBased<OneBased<bool, TripleColumns>, MaxPlayers> BonusAwarded{};
  OneBased<std::int16_t, MaxPlayers> FiveOfAKindTotal{};  // Regular claims
  OneBased<std::int16_t, MaxPlayers> GrandTotal{};        // each player's total as last shown
  kubaro::UndoRecord Undo{};
  bool UndoEnabled = false;
  // Triple: the player whose sheet the grid shows (the scorer until the pause, if any, is over).
  std::int16_t SheetShown = 1;
  // The Triple total label as it reads: it follows the turns, not every scoring.
  std::int16_t TotalShown = 0;

  bool operator==(const SavedGame&) const = default;
};

// The version of the text below; a newer one is refused, not guessed at.
inline constexpr int SavedGameFormat = 1;

// Each player's total as the sheet has it: the Regular column, or the three Triple columns together.
std::vector<PlayerResult> Standings(const SavedGame& game);

// Why a saved game cannot be restored, in the game's own words; nullopt when it can.
std::optional<std::string> SavedGameFault(const SavedGame& game);
std::string WriteSavedGame(const SavedGame& game);
// The game, or the reason it is refused whole: unreadable text, a newer format or a fault.
std::variant<SavedGame, std::string> ReadSavedGame(std::string_view text);

}  // namespace kubaro
