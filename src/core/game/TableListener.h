// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "GameState.h"
#include "TableSeams.h"

// What happened at the table, for anyone who follows the game: a computer player, an advisor,
// a statistics recorder. Override what you need; the rest does nothing.
//
//   struct Recorder : TableListener { void CategoryScored(int p, int c, int col, int pts) override; };
//   table.AddListener(recorder);   // and table.RemoveListener(recorder) before it goes
//
// The table calls listeners while it is changing: a listener must not call back into the table
// from inside a notification (queue the work instead).
namespace kubaro {

class TableListener {
 public:
  virtual ~TableListener() = default;
  // A new game or a replay: the mode and the players' names in seat order.
  virtual void GameStarted(GameMode /*mode*/, const std::vector<std::string>& /*players*/) {}
  // A saved game was put back on the table, in the middle; TurnBegan follows for the player up.
  virtual void GameRestored(GameMode /*mode*/, const std::vector<std::string>& /*players*/) {}
  // The player (1..4) is up with three fresh rolls: after a game start, a scoring, a Regular claim.
  virtual void TurnBegan(int /*player*/) {}
  // A roll begins; `kept` says which dice (1..5) stay as they are.
  virtual void RollStarted(const OneBased<bool, DiceTotal>& /*kept*/) {}
  virtual void DiceCameToRest(const Dice& /*faces*/) {}
  // A category was scored in `column` (1 in Regular mode); `points` as counted (a zero marker is 0).
  // A Triple five-of-a-kind scoring is a category scored; a Regular claim is FiveOfAKindClaimed.
  virtual void CategoryScored(int /*player*/, int /*category*/, int /*column*/, int /*points*/) {}
  virtual void UpperBonusAwarded(int /*player*/, int /*column*/, int /*points*/) {}
  virtual void FiveOfAKindClaimed(int /*player*/, int /*points*/) {}
  // Triple mode with the pause between players: the scoring's turn has ended and the pause's
  // message is about to show; `next` is up once it is closed, with TurnBegan.
  virtual void PauseBetweenPlayers(int /*next*/) {}
  // The last scoring was taken back: the player is up again with the category open.
  virtual void MoveUndone(int /*player*/, int /*category*/) {}
  virtual void GameOver(const std::vector<PlayerResult>& /*totals*/) {}
};

}  // namespace kubaro
