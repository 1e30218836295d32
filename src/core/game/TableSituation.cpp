// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableSituation.h"

#include "UpperBonus.h"

namespace kubaro {
namespace {

// The column a Triple scoring of the category would fill: its first empty one, 0 when all are full.
int FirstFreeColumn(const GameState& state, int player, int category) {
  for (int column = 1; column <= TripleColumns; ++column) {
    // A cell holding 0 is empty. This works because a scored Triple zero is stored as a negative
    // marker, so its column counts as taken.
    if (state.ScoreSheet[player][column][SheetRowOf(category)] == 0) return column;
  }
  return 0;
}

std::optional<ScoringOption> OptionFor(const GameState& state, int player, int category) {
  if (!state.CategoryOpen[player][category]) return std::nullopt;
  const Dice dice = state.CurrentDice();
  if (state.Mode == GameMode::Regular) {
    // Regular options are offered even when they would score 0, since the player may have to fill
    // a category with nothing.
    if (category != FiveOfAKind) return ScoringOption{category, 1, ScoreNow(category, dice, {GameMode::Regular})};
    if (!IsFiveOfAKind(dice)) return std::nullopt;
    // A total other than 0 means an earlier claim, which raises this one from 50 to 100.
    return ScoringOption{category, 1, RegularFiveOfAKindAmount(state.KubaroTotal[player] != 0)};
  }
  const int column = FirstFreeColumn(state, player, category);
  if (column == 0) return std::nullopt;
  // The marker is turned back into 0 here, so whoever compares options sees counted points and not
  // -1 to -3.
  return ScoringOption{category, column, CountedScore(ScoreNow(category, dice, {GameMode::Triple, column}))};
}

int FiveOfAKindClaims(const GameState& state, int player) {
  if (state.Mode == GameMode::Regular) {
    const int points = state.KubaroTotal[player];
    // The count is worked back from the total, as the first claim adds 50 and later ones 100: 50
    // gives 1, 150 gives 2 and 250 gives 3.
    return points < FiveOfAKindFirst ? 0 : 1 + (points - FiveOfAKindFirst) / FiveOfAKindLater;
  }
  int claims = 0;
  for (int column = 1; column <= TripleColumns; ++column) {
    // Zero markers are negative, so a column filled without five equal dice is not a claim.
    if (state.ScoreSheet[player][column][FiveOfAKindSheetRow] > 0) ++claims;
  }
  return claims;
}

PlayerStanding StandingOf(const GameState& state, int player) {
  PlayerStanding standing;
  standing.Name = state.PlayerNames[player];
  standing.Open = state.CategoryOpen[player];
  // In Regular mode columns 2 and 3 of the standing keep their defaults, 0 and false.
  const int columns = state.Mode == GameMode::Triple ? TripleColumns : 1;
  for (int column = 1; column <= columns; ++column) {
    standing.UpperSum[column] = UpperSum(state, player, column);
    standing.Bonus[column] = state.BonusAwarded[player][column];
    for (int row = 1; row <= SheetRowCount; ++row)
      standing.Total += CountedScore(state.ScoreSheet[player][column][row]);
  }
  standing.FiveOfAKindClaims = FiveOfAKindClaims(state, player);
  return standing;
}

}  // namespace

TableSituation DescribeSituation(const GameState& state, const MainViewState& view, bool gameOver) {
  TableSituation now;
  const int player = state.CurrentPlayer;
  // Before the first game there is no player to index the sheets with, so the default situation
  // goes back untouched.
  if (player < 1) return now;
  now.InProgress = !gameOver;
  now.GameOver = gameOver;
  now.Mode = state.Mode;
  now.PlayerUp = player;
  for (int seat = 1; seat <= state.PlayerCount; ++seat) now.Players.push_back(StandingOf(state, seat));
  // Standings are already filled in for the final result; the fields about moves keep their
  // defaults, so a finished game offers nothing to roll, keep or score.
  if (gameOver) return now;
  now.RollsLeft = RollsPerTurn - state.RollCount;
  // Both conditions are needed: the button can be disabled while rolls are left.
  now.CanRoll = view.RollEnabled && now.RollsLeft > 0;
  now.Faces = state.CurrentDice();
  now.Kept = state.HeldDice;
  now.CanKeep = state.DiceClickable;
  if (state.RollCount == 0) return now;  // nothing can be scored before the turn's first roll
  // The loop stops at Chance because the five of a kind is reported in its own field, which stays
  // empty when it cannot be claimed.
  for (int category = Ones; category <= Chance; ++category) {
    if (const auto option = OptionFor(state, player, category)) now.Scorings.push_back(*option);
  }
  now.FiveOfAKind = OptionFor(state, player, FiveOfAKind);
  return now;
}

}  // namespace kubaro
