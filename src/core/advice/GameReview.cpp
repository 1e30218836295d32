// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameReview.h"

#include <algorithm>
#include <exception>

namespace kubaro {

// An open decision as it stood when it was weighed. Decide copies from it into a ReviewedDecision,
// and after a scoring the whole object waits in undoable_, so an undo can reopen it without
// weighing again.
struct GameReview::Pending {
  int Player = 0;
  int Turn = 0;
  Dice Faces{};
  int RollsLeft = 0;
  PlayerStanding Sheet;
  Weighing Choices;

  double BestExpected() const { return Choices.Choices.front().ExpectedFinal; }
};

namespace {

// The player's turn now, read off the sheet: one turn for each category scored (each Triple
// column counts) and each Regular claim of five equal dice, which starts a turn of its own.
int TurnOnTheSheet(const GameState& state, const PlayerStanding& sheet, int player) {
  int played = 0;
  if (state.Mode == GameMode::Regular) {
    // Three closed categories up to Chance and one claim make 4 turns played, so the player is in
    // turn 5.
    played = static_cast<int>(std::count(sheet.Open.begin(), sheet.Open.begin() + Chance + 1, false)) +
             sheet.FiveOfAKindClaims;
  } else {
    for (int column = 1; column <= TripleColumns; ++column) {
      for (int category = Ones; category <= FiveOfAKind; ++category) {
        if (state.ScoreSheet[player][column][SheetRowOf(category)] != 0) ++played;
      }
    }
  }
  return played + 1;
}

}  // namespace

double PlayerReview::TotalLost() const {
  double lost = 0;
  for (const ReviewedDecision& decision : Decisions) lost += decision.Lost;
  return lost;
}

// Luck not yet settled counts as 0, so during a game the total covers only the choices whose dice
// have fallen.
double PlayerReview::TotalLuck() const {
  double luck = OpeningLuck.value_or(0.0);
  for (const ReviewedDecision& decision : Decisions) luck += decision.Luck.value_or(0.0);
  return luck;
}

std::vector<double> PlayerReview::ExpectedSeries() const {
  std::vector<double> series{Start};
  for (const ReviewedDecision& decision : Decisions) series.push_back(decision.MadeExpected);
  return series;
}

GameReview::GameReview(const GameTable& table, const strategy::RegularTable* regular)
    : table_(table), regular_(regular) {}

GameReview::GameReview(const GameTable& table, std::function<const strategy::RegularTable*()> regular)
    : table_(table), regular_(nullptr), regularSource_(std::move(regular)) {}

// Asks the source again at each call until it yields a table, then keeps that pointer; the table
// must outlive the review.
void GameReview::TakeTableIfThere() {
  if (regular_ == nullptr && regularSource_) regular_ = regularSource_();
}

GameReview::~GameReview() = default;

void GameReview::GameStarted(GameMode mode, const std::vector<std::string>& players) { Begin(mode, players); }

void GameReview::GameRestored(GameMode mode, const std::vector<std::string>& players) { Begin(mode, players); }

// Also drops both held decisions, which belong to the game before; a restored game starts with no
// decisions.
void GameReview::Begin(GameMode mode, const std::vector<std::string>& players) {
  mode_ = mode;
  players_.clear();
  for (const std::string& name : players) players_.emplace_back().Name = name;
  started_.assign(players.size(), false);
  pending_.reset();
  undoable_.reset();
}

// A listener must not let a failure into the table: a situation that cannot be weighed is left
// out of the review, and the game goes on.
void GameReview::TurnBegan(int player) {
  pending_.reset();
  TakeTableIfThere();
  if (!Weighed() || PlayerAt(player) == nullptr) return;
  try {
    const TableSituation now = table_.Situation();
    const bool midTurn = OpenDecision(now);  // a game put back in the middle of a turn
    // Checked only after OpenDecision, so a turn resumed in the middle gets its pending decision
    // even when the start is known.
    if (started_[player - 1]) return;
    players_[player - 1].Start = midTurn ? pending_->BestExpected() : TurnStart(now, player);
    players_[player - 1].FromTurn = TurnOnTheSheet(table_.State(), now.Players.at(player - 1), player);
    started_[player - 1] = true;
    // Start was just set to this same figure, so the opening luck is settled as 0 and no later
    // roll can claim it.
    if (midTurn) SettleLuck(player, pending_->BestExpected());
  } catch (const std::exception&) {
    pending_.reset();
  }
}

void GameReview::DiceCameToRest(const Dice&) {
  pending_.reset();
  TakeTableIfThere();
  if (!Weighed()) return;
  try {
    if (!OpenDecision(table_.Situation())) return;
    const int player = pending_->Player;
    // Reached when no start was taken as the turn began, for instance because the table was not
    // there yet. The start then already includes this roll, and the opening luck comes out as 0.
    if (!started_[player - 1]) {
      players_[player - 1].Start = pending_->BestExpected();
      players_[player - 1].FromTurn = pending_->Turn;
      started_[player - 1] = true;
    }
    SettleLuck(player, pending_->BestExpected());
  } catch (const std::exception&) {
    pending_.reset();
  }
}

// Sets pending_ only once the weighing has succeeded. Callers check Weighed() first, because a
// Regular game dereferences regular_ here.
bool GameReview::OpenDecision(const TableSituation& now) {
  if (!DecisionOpen(now) || PlayerAt(now.PlayerUp) == nullptr) return false;
  auto pending = std::make_unique<Pending>();
  pending->Player = now.PlayerUp;
  pending->Turn = TurnOnTheSheet(table_.State(), now.Players.at(now.PlayerUp - 1), now.PlayerUp);
  pending->Faces = now.Faces;
  pending->RollsLeft = now.RollsLeft;
  pending->Sheet = now.Players.at(now.PlayerUp - 1);
  pending->Choices = mode_ == GameMode::Triple ? triple_.Weigh(now, table_.State()) : WeighRegular(now, *regular_);
  pending_ = std::move(pending);
  return true;
}

double GameReview::TurnStart(const TableSituation& now, int player) {
  if (mode_ == GameMode::Triple) return triple_.TurnStart(table_.State(), player);
  return RegularTurnStart(now.Players.at(player - 1), *regular_);
}

// The expectation once the dice fell, against the one the player's last choice (or the start) left.
void GameReview::SettleLuck(int player, double expectedNow) {
  PlayerReview& review = players_[player - 1];
  if (review.Decisions.empty()) {
    if (!review.OpeningLuck) review.OpeningLuck = expectedNow - review.Start;
    return;
  }
  ReviewedDecision& last = review.Decisions.back();
  // Settled once, from where the last choice left off: a choice expected to end at 240.0, followed
  // by dice whose best choice is worth 251.5, gives 11.5. With the points lost, these steps chain
  // from Start to Final.
  if (!last.Luck) last.Luck = expectedNow - last.MadeExpected;
}

void GameReview::RollStarted(const OneBased<bool, DiceTotal>& kept) {
  // No decision is pending before a turn's first roll, so that roll is not recorded as a choice.
  if (!pending_) return;
  AdvisedChoice made{AdvisedChoice::Kind::Roll, {}, -1};
  for (int die = 1; die <= DiceTotal; ++die) made.Keep[die - 1] = kept[die];
  Decide(pending_->Player, made);
}

void GameReview::CategoryScored(int player, int category, int, int) {
  Decide(player, {AdvisedChoice::Kind::Score, {}, category});
}

void GameReview::FiveOfAKindClaimed(int player, int) { Decide(player, {AdvisedChoice::Kind::Score, {}, FiveOfAKind}); }

void GameReview::Decide(int player, const AdvisedChoice& made) {
  if (!pending_ || pending_->Player != player) return;
  // Taken out before the lookup, so the decision is closed even when the move is not among the
  // weighed choices and nothing is recorded.
  std::unique_ptr<Pending> pending = std::move(pending_);
  const std::vector<WeighedChoice>& choices = pending->Choices.Choices;
  const auto chosen = std::find_if(choices.begin(), choices.end(),
                                   [&](const WeighedChoice& c) { return SameMove(c.Choice, made, pending->Faces); });
  if (chosen == choices.end()) return;
  PlayerReview& review = players_[player - 1];
  ReviewedDecision decision;
  decision.Player = player;
  decision.Turn = pending->Turn;
  decision.Faces = pending->Faces;
  decision.RollsLeft = pending->RollsLeft;
  decision.Sheet = pending->Sheet;
  decision.Made = made;
  decision.Best = choices.front().Choice;
  decision.MadeExpected = chosen->ExpectedFinal;
  decision.BestExpected = choices.front().ExpectedFinal;
  // In Triple mode the policy's choice stands first even if another has a higher figure, so the
  // difference can be negative and is held at 0.
  decision.Lost = chosen == choices.begin() ? 0.0 : std::max(0.0, decision.BestExpected - decision.MadeExpected);
  review.Decisions.push_back(decision);
  if (!made.Rolls()) undoable_ = std::move(pending);
}

// The player is up again with the same dice: the scoring is forgotten and the decision open again.
void GameReview::MoveUndone(int player, int category) {
  PlayerReview* review = PlayerAt(player);
  // Only the latest scoring can be taken back: undoable_ holds one decision and is emptied by the
  // move below.
  if (review == nullptr || review->Decisions.empty() || !undoable_ || undoable_->Player != player) return;
  const AdvisedChoice& last = review->Decisions.back().Made;
  if (last.Rolls() || last.Category != category) return;
  review->Decisions.pop_back();
  pending_ = std::move(undoable_);
}

void GameReview::GameOver(const std::vector<PlayerResult>& totals) {
  pending_.reset();
  for (std::size_t seat = 0; seat < totals.size() && seat < players_.size(); ++seat) {
    PlayerReview& review = players_[seat];
    review.Final = totals[seat].Score;
    // No roll follows a player's last choice, so the final score settles its luck: 243.0 expected
    // and 250 scored gives 7.0.
    if (!review.Decisions.empty() && !review.Decisions.back().Luck) {
      review.Decisions.back().Luck = *review.Final - review.Decisions.back().MadeExpected;
    }
  }
}

// Players count from 1, so player 1 is at index 0; a pointer returned here is no longer valid once
// Begin clears the list.
PlayerReview* GameReview::PlayerAt(int player) {
  if (player < 1 || player > static_cast<int>(players_.size())) return nullptr;
  return &players_[player - 1];
}

}  // namespace kubaro
