// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "core/game/GameTable.h"
#include "core/game/TableListener.h"
#include "core/records/SavedGameStore.h"

// Keeps the game in progress in the store as the table plays it: saved once a scoring has ended
// its turn and at every undo, removed when a game starts anew, and removed with any game put
// aside when a game is finished. A copy of the game that does not hold the claim changes nothing.
//
//   SavedGameKeeper keeper(table, savedGames);
//   table.AddListener(keeper);
namespace kubaro {

class SavedGameKeeper : public TableListener {
 public:
  SavedGameKeeper(const GameTable& table, const SavedGameStore& store);

  void GameStarted(GameMode mode, const std::vector<std::string>& players) override;
  void CategoryScored(int player, int category, int column, int points) override;
  void FiveOfAKindClaimed(int player, int points) override;
  void TurnBegan(int player) override;
  void MoveUndone(int player, int category) override;
  void GameOver(const std::vector<PlayerResult>& totals) override;

 private:
  void Save();

  const GameTable& table_;
  const SavedGameStore& store_;
  bool scored_ = false;  // a scoring whose turn has not ended yet
};

}  // namespace kubaro
