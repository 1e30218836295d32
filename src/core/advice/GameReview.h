// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Advice.h"
#include "ChoiceWeighing.h"
#include "core/game/GameTable.h"
#include "core/game/TableListener.h"
#include "core/strategy/RegularTable.h"

// Every decision of every player as the game goes, weighed against best play: what was chosen,
// what was best, what each is expected to end at, the points the choice gave away and what the
// dice then made of it.
//
//   GameReview review(table, &holder.Wait());
//   table.AddListener(review);                 // and RemoveListener before the review goes
//   ... play ...
//   for (const PlayerReview& p : review.Players()) p.Start - p.TotalLost() + p.TotalLuck();  // == *p.Final
//
// It reads the table's situation while it listens and never calls a handler. In Regular mode every
// figure is exact and the sum above is the final score; in Triple mode the figures are the
// best-known policy's estimates (Estimates() says so). Nothing is kept beyond the game.
namespace kubaro {

struct ReviewedDecision {
  int Player = 0;  // 1..4
  int Turn = 0;    // 1 for the player's first turn; a Regular claim of five equal dice starts a new one
  // The situation: the dice after the roll, the rolls left and the player's sheet (open categories,
  // upper sums, bonus, claims and points) before the choice.
  Dice Faces{};
  int RollsLeft = 0;
  PlayerStanding Sheet;
  AdvisedChoice Made;
  AdvisedChoice Best;
  double MadeExpected = 0;  // the final score expected after the choice made, with best play after it
  double BestExpected = 0;  // the same after the best choice
  double Lost = 0;          // BestExpected - MadeExpected: 0.0 where the choice was best
  // What the dice made of the choice: the expectation once they fell (or the final score, after the
  // last choice) less MadeExpected. Empty until then.
  std::optional<double> Luck;
};

struct PlayerReview {
  std::string Name;
  // The expected final score when the review first saw the player: for a new game, the optimum.
  double Start = 0;
  // The player's turn then: 1 unless the game was put back from a save or the table of best play
  // came late.
  int FromTurn = 1;
  // What the player's first roll made of the start.
  std::optional<double> OpeningLuck;
  std::vector<ReviewedDecision> Decisions;
  std::optional<int> Final;  // once the game is over

  double TotalLost() const;
  double TotalLuck() const;
  // The expected final score at the start and after each decision, for a chart.
  std::vector<double> ExpectedSeries() const;
};

class GameReview : public TableListener {
 public:
  // `regular` is the Regular strategy table; without it a Regular game is not weighed (Weighed() says so).
  GameReview(const GameTable& table, const strategy::RegularTable* regular);
  // The table is asked for until it is there (it may still be being worked out): a player's
  // decisions before then are not weighed, and the player's start is the first weighed situation.
  GameReview(const GameTable& table, std::function<const strategy::RegularTable*()> regular);
  ~GameReview() override;
  GameReview(const GameReview&) = delete;
  GameReview& operator=(const GameReview&) = delete;

  GameMode Mode() const { return mode_; }
  // The figures are estimates (Triple mode).
  bool Estimates() const { return mode_ == GameMode::Triple; }
  // The game's decisions can be weighed: Triple mode, or Regular with the strategy table.
  bool Weighed() const { return mode_ == GameMode::Triple || regular_ != nullptr; }
  const std::vector<PlayerReview>& Players() const { return players_; }

  void GameStarted(GameMode mode, const std::vector<std::string>& players) override;
  void GameRestored(GameMode mode, const std::vector<std::string>& players) override;
  void TurnBegan(int player) override;
  void RollStarted(const OneBased<bool, DiceTotal>& kept) override;
  void DiceCameToRest(const Dice& faces) override;
  void CategoryScored(int player, int category, int column, int points) override;
  void FiveOfAKindClaimed(int player, int points) override;
  void MoveUndone(int player, int category) override;
  void GameOver(const std::vector<PlayerResult>& totals) override;

 private:
  struct Pending;

  void Begin(GameMode mode, const std::vector<std::string>& players);
  void TakeTableIfThere();
  bool OpenDecision(const TableSituation& now);
  double TurnStart(const TableSituation& now, int player);
  void Decide(int player, const AdvisedChoice& made);
  void SettleLuck(int player, double expectedNow);
  PlayerReview* PlayerAt(int player);

  const GameTable& table_;
  const strategy::RegularTable* regular_;
  std::function<const strategy::RegularTable*()> regularSource_;
  GameMode mode_ = GameMode::Regular;
  std::vector<PlayerReview> players_;
  std::vector<bool> started_;  // the player's Start is known
  TripleWeigher triple_;
  std::unique_ptr<Pending> pending_;   // the decision open now
  std::unique_ptr<Pending> undoable_;  // the last scoring's decision, for an undo
};

}  // namespace kubaro
