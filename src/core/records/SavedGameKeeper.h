// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/game/GameTable.h"
#include "core/game/TableListener.h"
#include "core/records/SavedGameStore.h"

// Keeps this copy's game in progress in the store as the table plays it: saved once a scoring has
// ended its turn (before any pause between players) and at every undo, removed when a game starts
// anew. A finished game's own unit of work removes it, together with keeping the game (see
// FinishedGameRecord.h), so that a crash leaves the one or the other.
//
//   SavedGameKeeper keeper(table, savedGames, [](const SaveFailure& failure) { ... });
//   table.AddListener(keeper);
namespace kubaro {

class SavedGameKeeper : public TableListener {
 public:
  // Told after every save: nullopt when it was made, otherwise the store's reason.
  using SaveReport = std::function<void(const SaveFailure&)>;

  SavedGameKeeper(const GameTable& table, const SavedGameStore& store, SaveReport report = {});

  void GameStarted(GameMode mode, const std::vector<std::string>& players) override;
  void CategoryScored(int player, int category, int column, int points) override;
  void FiveOfAKindClaimed(int player, int points) override;
  void PauseBetweenPlayers(int next) override;
  void TurnBegan(int player) override;
  void MoveUndone(int player, int category) override;
  void GameOver(const std::vector<PlayerResult>& totals) override;

 private:
  void SaveIfScored();

  const GameTable& table_;
  const SavedGameStore& store_;
  SaveReport report_;
  bool scored_ = false;  // a scoring whose turn has not ended yet
};

}  // namespace kubaro
