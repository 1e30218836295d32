// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/records/SavedGameKeeper.h"

namespace kubaro {

SavedGameKeeper::SavedGameKeeper(const GameTable& table, const SavedGameStore& store, SaveReport report)
    : table_(table), store_(store), report_(std::move(report)) {}

// A new game or a replay throws the game before it away.
void SavedGameKeeper::GameStarted(GameMode, const std::vector<std::string>&) {
  scored_ = false;
  store_.RemoveOwn();
}

// The table is still changing while it tells of a scoring: the game is saved when the turn has ended.
void SavedGameKeeper::CategoryScored(int, int, int, int) { scored_ = true; }

void SavedGameKeeper::FiveOfAKindClaimed(int, int) { scored_ = true; }

// Saved before the pause's message, which may stay up for as long as the players like.
void SavedGameKeeper::PauseBetweenPlayers(int) { SaveIfScored(); }

void SavedGameKeeper::TurnBegan(int) { SaveIfScored(); }

void SavedGameKeeper::MoveUndone(int, int) {
  scored_ = true;
  SaveIfScored();
}

void SavedGameKeeper::GameOver(const std::vector<PlayerResult>&) { scored_ = false; }

// A store that cannot be written keeps the last save; the game goes on regardless, and the report
// tells the player until a save is made again.
void SavedGameKeeper::SaveIfScored() {
  if (!scored_) return;
  scored_ = false;
  const SaveFailure failure = store_.Save(table_.Saved());
  if (report_) report_(failure);
}

}  // namespace kubaro
