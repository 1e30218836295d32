// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ComputerPlayer.h"

#include <stdexcept>

#include "EasyMind.h"
#include "GoodMind.h"
#include "core/strategy/GreedyPolicy.h"
#include "core/strategy/RegularAdvice.h"
#include "core/strategy/TripleBestKnownPolicy.h"

namespace kubaro {
namespace {

// Maps a strength to a player and a table situation to a move. Each Decide first rejects a
// situation without a game, which includes a PlayerUp below 1, then rolls at once if the turn has
// had no roll, and just then consults a policy or mind. Triple policies read the sheet from the
// GameState, while Regular play works from the situation alone. Answers in the strategy code's own
// types pass through FromTriple or FromRegular to become a ComputerMove.
void CheckInProgress(const TableSituation& now) {
  if (!now.InProgress || now.PlayerUp < 1) throw std::invalid_argument("no game in progress");
}

// A scoring move holds no dice, and a roll carries category -1, so just one of the two fields has
// meaning.
ComputerMove FromTriple(const TripleChoice& choice) {
  if (choice.Scores()) return {ComputerMove::Kind::Score, {}, choice.Category};
  return {ComputerMove::Kind::Roll, choice.Hold, -1};
}

ComputerMove FromRegular(const strategy::RegularChoice& choice) {
  if (choice.Kind == strategy::ChoiceKind::RollAgain) return {ComputerMove::Kind::Roll, choice.Hold, -1};
  return {ComputerMove::Kind::Score, {}, choice.Category};
}

// Before the turn's first roll there is nothing to weigh: every strength rolls all five dice.
bool BeforeFirstRoll(const TableSituation& now) { return now.RollsLeft >= RollsPerTurn; }

// Regular: the engine's best choice. Triple: the best-known policy.
class ExpertPlayer : public ComputerPlayer {
 public:
  // The table is borrowed and must outlive the player; it may be null.
  explicit ExpertPlayer(const strategy::RegularTable* regular) : regular_(regular) {}

  ComputerMove Decide(const TableSituation& now, const GameState& state) override {
    CheckInProgress(now);
    // The default move is a roll with no die held.
    if (BeforeFirstRoll(now)) return {};
    if (now.Mode == GameMode::Triple)
      return FromTriple(triple_.Choose(TripleSituationOf(state, now.PlayerUp, now.RollsLeft)));
    // Tested this late so that an Expert without the table can still play Triple games.
    if (regular_ == nullptr) throw std::logic_error("the Expert needs the Regular table for a Regular game");
    // Relies on RankChoices putting the best choice first and returning at least one.
    return FromRegular(strategy::RankChoices(*regular_, strategy::RegularSituationOf(now)).front());
  }

 private:
  const strategy::RegularTable* regular_;
  TripleBestKnownPolicy triple_;
};

// Regular: a plan of each turn for the points less what each category usually brings.
// Triple: the greedy policy, which plays each turn for its most points.
class GoodPlayer : public ComputerPlayer {
 public:
  ComputerMove Decide(const TableSituation& now, const GameState& state) override {
    CheckInProgress(now);
    if (BeforeFirstRoll(now)) return {};
    if (now.Mode == GameMode::Triple)
      return FromTriple(triple_.Choose(TripleSituationOf(state, now.PlayerUp, now.RollsLeft)));
    // GoodMind already answers with a ComputerMove, so nothing is converted.
    return regular_.Decide(now);
  }

 private:
  GoodMind regular_;
  GreedyPolicy triple_;
};

// Sends both modes to the same mind and ignores the GameState. The mind lives as long as the
// player, so the seed is used once, not anew each turn.
class EasyPlayer : public ComputerPlayer {
 public:
  explicit EasyPlayer(std::uint32_t seed) : mind_(seed) {}

  ComputerMove Decide(const TableSituation& now, const GameState&) override {
    CheckInProgress(now);
    if (BeforeFirstRoll(now)) return {};
    return mind_.Decide(now);
  }

 private:
  EasyMind mind_;
};

}  // namespace

std::unique_ptr<ComputerPlayer> MakeComputerPlayer(ComputerStrength strength, std::uint32_t seed,
                                                   const strategy::RegularTable* regular) {
  switch (strength) {
    case ComputerStrength::Easy: return std::make_unique<EasyPlayer>(seed);
    case ComputerStrength::Good: return std::make_unique<GoodPlayer>();
    case ComputerStrength::Expert: return std::make_unique<ExpertPlayer>(regular);
  }
  // Reached just by a value outside the enumeration, such as one cast from a bad number.
  throw std::invalid_argument("unknown strength");
}

ComputerStrength StrengthOf(PlayerKind kind) {
  switch (kind) {
    case PlayerKind::Easy: return ComputerStrength::Easy;
    case PlayerKind::Good: return ComputerStrength::Good;
    case PlayerKind::Expert: return ComputerStrength::Expert;
    // Leaves the switch for the throw below; naming the case lets compilers warn about a kind
    // added later.
    case PlayerKind::Person: break;
  }
  throw std::invalid_argument("a person's seat has no computer strength");
}

}  // namespace kubaro
