// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TripleSimulation.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <thread>
#include <vector>

#include "core/game/UpperBonus.h"

namespace kubaro {
namespace {

// Plays whole one-player Triple games and compares two policies over the same seeds.
// PlayTripleGame repeats PlayTurn until the sheet is finished, with the policy choosing and
// TripleScoreSheet entering the scores through the game's own scoring functions.
// RunPairedTripleGames splits the games over threads, each with its own policies and sums. The
// sums are added after all threads have joined, and Summarise turns them into means and a standard
// error.
constexpr int Player = 1;

// Exact sums of one share of a paired run; totals are whole points, so no rounding creeps in.
struct PairedSums {
  std::int64_t Games = 0;
  std::int64_t First = 0;
  std::int64_t Second = 0;
  std::int64_t Difference = 0;
  std::int64_t SquaredDifference = 0;

  void Add(int first, int second) {
    // Second minus first, so a positive mean favours the second policy. It is widened to 64 bits
    // before squaring.
    const std::int64_t difference = second - first;
    ++Games;
    First += first;
    Second += second;
    Difference += difference;
    SquaredDifference += difference * difference;
  }
  void Add(const PairedSums& other) {
    Games += other.Games;
    First += other.First;
    Second += other.Second;
    Difference += other.Difference;
    SquaredDifference += other.SquaredDifference;
  }
};

void RollUnheld(Dice& dice, const TripleHold& hold, TripleDiceSource& source) {
  for (int die = 0; die < DiceTotal; ++die) {
    if (!hold[die]) dice[die] = static_cast<std::int16_t>(source.NextFace());
  }
}

void PlayTurn(TriplePolicy& policy, TripleDiceSource& source, TripleScoreSheet& sheet) {
  Dice dice{};
  // Nothing is held at first, so the first pass throws all five dice.
  TripleHold hold{};
  // Counts 2, 1, 0 and ends only by scoring or by the throw below, which stops a policy that asks
  // for a fourth roll.
  for (int rollsLeft = RollsPerTurn - 1;; --rollsLeft) {
    RollUnheld(dice, hold, source);
    const TripleChoice choice = policy.Choose(sheet.Situation(dice, rollsLeft));
    if (choice.Scores()) {
      sheet.Score(choice.Category, dice);
      return;
    }
    if (rollsLeft == 0) throw std::logic_error("a roll after the third");
    hold = choice.Hold;
  }
}

PairedSums PlayShare(const TriplePolicyMaker& makeFirst, const TriplePolicyMaker& makeSecond, std::uint64_t firstSeed,
                     std::int64_t begin, std::int64_t end) {
  // Policies keep a plan between calls, so each share makes its own. The makers are called from
  // several threads at once and must allow that.
  const auto first = makeFirst();
  const auto second = makeSecond();
  PairedSums sums;
  for (std::int64_t game = begin; game < end; ++game) {
    // Both policies start each game from the same seed, so their dice differ only through their
    // choices and much of the luck cancels out in the difference.
    TripleSeededDice firstDice(TripleGameSeed(firstSeed, game));
    TripleSeededDice secondDice(TripleGameSeed(firstSeed, game));
    const int firstTotal = PlayTripleGame(*first, firstDice).Total();
    sums.Add(firstTotal, PlayTripleGame(*second, secondDice).Total());
  }
  return sums;
}

TriplePairedRun Summarise(const PairedSums& sums) {
  TriplePairedRun run;
  run.Games = sums.Games;
  if (sums.Games == 0) return run;
  const double n = static_cast<double>(sums.Games);
  run.MeanFirst = static_cast<double>(sums.First) / n;
  run.MeanSecond = static_cast<double>(sums.Second) / n;
  run.MeanDifference = static_cast<double>(sums.Difference) / n;
  // One game has a mean but no spread, and n - 1 would be zero.
  if (sums.Games < 2) return run;
  // The sum of squared deviations: differences 3 and 5 give 34 - 2 x 16 = 2, and a standard error
  // of sqrt(2 / 1 / 2) = 1. Rounding could leave a tiny negative value, so it is cut at zero
  // before the root.
  const double squares = static_cast<double>(sums.SquaredDifference) - n * run.MeanDifference * run.MeanDifference;
  run.StandardError = std::sqrt(std::max(0.0, squares) / (n - 1) / n);
  return run;
}

}  // namespace

TripleScoreSheet::TripleScoreSheet() {
  state_.Mode = GameMode::Triple;
  state_.PlayerCount = 1;
  state_.CurrentPlayer = Player;
}

void TripleScoreSheet::Score(int category, const Dice& dice) {
  // The range is checked first because the category then serves as an index. An open category also
  // guarantees an empty column for the search below.
  if (category < Ones || category > FiveOfAKind || !state_.CategoryOpen[Player][category]) {
    throw std::logic_error("a scoring in a closed category");
  }
  auto& sheet = state_.ScoreSheet[Player];
  const int row = SheetRowOf(category);
  int column = 1;
  while (sheet[column][row] != 0) ++column;
  sheet[column][row] = ScoreNow(category, dice, {GameMode::Triple, column});
  if (column == TripleColumns) state_.CategoryOpen[Player][category] = false;
  // Comes after the score is written, since the bonus test reads the sheet.
  AwardBonus(column);
}

void TripleScoreSheet::AwardBonus(int column) {
  // The flag lets each column's bonus be entered only once.
  if (state_.BonusAwarded[Player][column] || !UpperBonusReached(state_, Player, column)) return;
  state_.BonusAwarded[Player][column] = true;
  state_.ScoreSheet[Player][column][BonusSheetRow] =
      static_cast<std::int16_t>(BonusPoints * ColumnMultiplier(GameMode::Triple, column));
}

bool TripleScoreSheet::Finished() const {
  const auto& open = state_.CategoryOpen[Player];
  return std::none_of(open.begin(), open.end(), [](bool isOpen) { return isOpen; });
}

int TripleScoreSheet::Total() const {
  int total = 0;
  for (int column = 1; column <= TripleColumns; ++column) {
    for (int row = 1; row <= SheetRowCount; ++row) total += CountedScore(state_.ScoreSheet[Player][column][row]);
  }
  return total;
}

TripleSituation TripleScoreSheet::Situation(const Dice& dice, int rollsLeft) const {
  TripleSituation situation = TripleSituationOf(state_, Player, rollsLeft);
  // The state's own dice are not rolled here, so the turn's dice replace them.
  situation.Dice = dice;
  return situation;
}

// Each turn fills one cell, so a game takes 13 x 3 = 39 turns.
TripleScoreSheet PlayTripleGame(TriplePolicy& policy, TripleDiceSource& dice) {
  TripleScoreSheet sheet;
  while (!sheet.Finished()) PlayTurn(policy, dice, sheet);
  return sheet;
}

// Depends only on the first seed and the game number, so the split over threads does not change
// any game's dice.
std::uint64_t TripleGameSeed(std::uint64_t firstSeed, std::int64_t game) {
  // SplitMix64's mixing: neighbouring games get unrelated seeds.
  std::uint64_t z = firstSeed + 0x9E3779B97F4A7C15ULL * static_cast<std::uint64_t>(game + 1);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

TriplePairedRun RunPairedTripleGames(const TriplePolicyMaker& first, const TriplePolicyMaker& second,
                                     std::uint64_t firstSeed, std::int64_t games, int threads) {
  // At least one share and no more than there are games; with no games, a single share gets an
  // empty range.
  const int shares = static_cast<int>(std::clamp<std::int64_t>(threads, 1, std::max<std::int64_t>(games, 1)));
  std::vector<PairedSums> sums(shares);
  std::vector<std::exception_ptr> failures(shares);
  std::vector<std::thread> workers;
  for (int share = 0; share < shares; ++share) {
    // Neighbouring shares meet without gap or overlap: 10 games in 3 shares give 0-3, 3-6 and
    // 6-10, the end excluded.
    const std::int64_t begin = games * share / shares;
    const std::int64_t end = games * (share + 1) / shares;
    // The loop's values are captured by copy because they change while the thread runs. Each
    // worker writes only to its own slots, so no lock is needed.
    workers.emplace_back([&, share, begin, end] {
      try {
        sums[share] = PlayShare(first, second, firstSeed, begin, end);
      } catch (...) {
        // An exception leaving a thread would end the program, so it is kept for the calling
        // thread.
        failures[share] = std::current_exception();
      }
    });
  }
  // All threads are joined before anything is rethrown, since destroying a joinable thread also
  // ends the program.
  for (auto& worker : workers) worker.join();
  PairedSums total;
  for (int share = 0; share < shares; ++share) {
    if (failures[share]) std::rethrow_exception(failures[share]);
    total.Add(sums[share]);
  }
  return Summarise(total);
}

}  // namespace kubaro
