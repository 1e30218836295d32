// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ComputerTurns.h"

#include <utility>

namespace {

// How often a computer whose table of best play is still being worked out looks again.
constexpr std::chrono::milliseconds TableWait{100};

}  // namespace

ComputerTurns::ComputerTurns(const kubaro::GameTable& table, ComputerHands& hands, ComputerSeams seams, QObject* parent)
    : QObject(parent), table_(table), hands_(hands), seams_(std::move(seams)) {
  // A window made without the program's seams plays at no pace, with fixed whims and no table.
  if (!seams_.Pace) seams_.Pace = [] { return ComputerPace{}; };
  if (!seams_.Seed) seams_.Seed = [] { return std::uint32_t{1}; };
  if (!seams_.RegularTable) seams_.RegularTable = [] { return nullptr; };
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, &ComputerTurns::Step);
}

bool ComputerTurns::ComputerUp() const {
  const kubaro::GameState& state = table_.State();
  return table_.GameInProgress() && kubaro::IsComputer(state.PlayerKinds[state.CurrentPlayer]);
}

void ComputerTurns::Wake() {
  if (!std::exchange(held_, false) || !ComputerUp()) return;
  Schedule(seams_.Pace().Step);
}

void ComputerTurns::GameStarted(kubaro::GameMode, const std::vector<std::string>&) { SeatPlayers(); }

void ComputerTurns::GameRestored(kubaro::GameMode, const std::vector<std::string>&) { SeatPlayers(); }

// Each computer seat gets a mind of its strength; Expert's Regular mind is made once the table of
// best play is there.
void ComputerTurns::SeatPlayers() {
  DropTurn();
  personScoredLast_ = true;  // the person sees the game begin before the computer plays
  for (int seat = 1; seat <= kubaro::MaxPlayers; ++seat) {
    minds_[seat].reset();
    seeds_[seat] = seams_.Seed();
  }
}

void ComputerTurns::TurnBegan(int) {
  DropTurn();
  if (!ComputerUp()) return;
  const ComputerPace pace = seams_.Pace();
  Schedule(personScoredLast_ ? pace.FirstRollWait : pace.Step);
}

void ComputerTurns::CategoryScored(int player, int, int, int) { personScoredLast_ = ScoredByPerson(player); }

void ComputerTurns::FiveOfAKindClaimed(int player, int) { personScoredLast_ = ScoredByPerson(player); }

void ComputerTurns::MoveUndone(int, int) { DropTurn(); }

void ComputerTurns::GameOver(const std::vector<kubaro::PlayerResult>&) { DropTurn(); }

bool ComputerTurns::ScoredByPerson(int player) const { return !kubaro::IsComputer(table_.State().PlayerKinds[player]); }

void ComputerTurns::DropTurn() {
  ++turn_;
  timer_.stop();
  actions_.clear();
  begun_ = false;
  held_ = false;
  hands_.MarkCategory(-1);
}

void ComputerTurns::Schedule(std::chrono::milliseconds delay) { timer_.start(delay); }

void ComputerTurns::Step() {
  if (!ComputerUp()) return;
  if (acting_ || !hands_.MayPlayNow()) {
    held_ = true;
    return;
  }
  if (actions_.empty() && !Plan()) {
    Schedule(TableWait);
    return;
  }
  const Action next = actions_.front();
  actions_.pop_front();
  begun_ = true;
  const int turn = turn_;
  Perform(next);
  if (turn == turn_ && ComputerUp()) Schedule(seams_.Pace().Step);
}

// The next move as the actions a person would make; false while the mind cannot decide yet.
bool ComputerTurns::Plan() {
  const kubaro::TableSituation now = table_.Situation();
  kubaro::ComputerPlayer* mind = Mind(now.PlayerUp);
  if (mind == nullptr) return false;
  const kubaro::ComputerMove move = mind->Decide(now, table_.State());
  if (move.What == kubaro::ComputerMove::Kind::Score) actions_.push_back({true, move.Category, {}});
  for (const kubaro::TableCall& call : kubaro::CallsFor(move, now)) actions_.push_back({false, -1, call});
  return true;
}

kubaro::ComputerPlayer* ComputerTurns::Mind(int player) {
  std::unique_ptr<kubaro::ComputerPlayer>& mind = minds_[player];
  if (mind) return mind.get();
  const kubaro::ComputerStrength strength = kubaro::StrengthOf(table_.State().PlayerKinds[player]);
  const kubaro::strategy::RegularTable* regular = nullptr;
  if (strength == kubaro::ComputerStrength::Expert && table_.State().Mode == kubaro::GameMode::Regular) {
    regular = seams_.RegularTable();
    if (regular == nullptr) return nullptr;
  }
  mind = kubaro::MakeComputerPlayer(strength, seeds_[player], regular);
  return mind.get();
}

void ComputerTurns::Perform(const Action& action) {
  if (action.Mark) {
    hands_.MarkCategory(action.Category);
    return;
  }
  acting_ = true;
  try {
    hands_.Carry(action.Call);
  } catch (...) {
    acting_ = false;
    throw;
  }
  acting_ = false;
}
