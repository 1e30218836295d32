// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/records/SavedGameKeeper.h"

namespace kubaro {

SavedGameKeeper::SavedGameKeeper(const GameTable& table, const SavedGameStore& store) : table_(table), store_(store) {}

// A new game or a replay throws the game before it away.
void SavedGameKeeper::GameStarted(GameMode, const std::vector<std::string>&) {
  scored_ = false;
  store_.Remove();
}

// The table is still changing while it tells of a scoring: the game is saved when the next turn begins.
void SavedGameKeeper::CategoryScored(int, int, int, int) { scored_ = true; }

void SavedGameKeeper::FiveOfAKindClaimed(int, int) { scored_ = true; }

void SavedGameKeeper::TurnBegan(int) {
  if (scored_) Save();
  scored_ = false;
}

void SavedGameKeeper::MoveUndone(int, int) { Save(); }

void SavedGameKeeper::GameOver(const std::vector<PlayerResult>&) {
  scored_ = false;
  store_.RemoveAll();
}

// A store that cannot be written keeps the last save; the game goes on regardless.
void SavedGameKeeper::Save() { store_.Save(table_.Saved()); }

}  // namespace kubaro
