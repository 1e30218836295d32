// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>
#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

#include "core/game/GameTable.h"
#include "core/game/TableListener.h"
#include "core/players/ComputerPlayer.h"
#include "core/players/TableDriver.h"

// How long the computer lets its actions show: between two actions, and before its first roll
// after a person's scoring, when that person may still take the scoring back.
struct ComputerPace {
  std::chrono::milliseconds Step{0};
  std::chrono::milliseconds FirstRollWait{0};
};

// What the computer needs of the main window to play a turn.
class ComputerHands {
 public:
  virtual ~ComputerHands() = default;
  // The main window is the active window, takes input and the dice rest.
  virtual bool MayPlayNow() const = 0;
  // One click, carried out as a person's click is.
  virtual void Carry(const kubaro::TableCall& call) = 0;
  // Marks the category the computer is about to score; -1 takes the mark away.
  virtual void MarkCategory(int category) = 0;
};

// What the computer takes from the rest of the program.
struct ComputerSeams {
  std::function<ComputerPace()> Pace;                                   // read at each turn
  std::function<const kubaro::strategy::RegularTable*()> RegularTable;  // null until it is worked out
  std::function<std::uint32_t()> Seed;                                  // each seat's own whims
};

// Plays the computer's seats through the main window, one action at a time at a pace a person can
// follow: the keep marks one by one, each roll, the chosen category marked before it is scored.
// It listens to the table and acts only from its own timer, never inside a notification. It waits
// while the main window may not play (another window is active, the dice tumble) and goes on when
// woken; a new game, a replay, an undo or the game's end drops whatever was left of a turn.
class ComputerTurns : public QObject, public kubaro::TableListener {
 public:
  ComputerTurns(const kubaro::GameTable& table, ComputerHands& hands, ComputerSeams seams, QObject* parent = nullptr);

  // A computer's seat is up in a game in progress.
  bool ComputerUp() const;
  // ...and it has made the first action of its turn: from then on the turn is its own.
  bool TurnBegun() const { return ComputerUp() && begun_; }
  // The main window became active or the dice came to rest: a step held back goes on.
  void Wake();

  // kubaro::TableListener
  void GameStarted(kubaro::GameMode mode, const std::vector<std::string>& players) override;
  void GameRestored(kubaro::GameMode mode, const std::vector<std::string>& players) override;
  void TurnBegan(int player) override;
  void CategoryScored(int player, int category, int column, int points) override;
  void FiveOfAKindClaimed(int player, int points) override;
  void MoveUndone(int player, int category) override;
  void GameOver(const std::vector<kubaro::PlayerResult>& totals) override;

 private:
  struct Action {
    bool Mark = false;  // mark Category; otherwise carry Call
    int Category = -1;
    kubaro::TableCall Call{};
  };

  void SeatPlayers();
  void DropTurn();
  void Schedule(std::chrono::milliseconds delay);
  void Step();
  bool Plan();
  void Perform(const Action& action);
  kubaro::ComputerPlayer* Mind(int player);
  bool ScoredByPerson(int player) const;

  const kubaro::GameTable& table_;
  ComputerHands& hands_;
  ComputerSeams seams_;
  QTimer timer_;
  std::array<std::unique_ptr<kubaro::ComputerPlayer>, kubaro::MaxPlayers + 1> minds_;
  std::array<std::uint32_t, kubaro::MaxPlayers + 1> seeds_{};
  std::deque<Action> actions_;
  int turn_ = 0;  // counts the turns begun, so a step of an earlier turn does nothing
  bool begun_ = false;
  bool held_ = false;    // a step came while the window might not play
  bool acting_ = false;  // inside a click: a message it shows must not start another
  bool personScoredLast_ = true;
};
