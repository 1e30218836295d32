// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <vector>

#include "core/game/Categories.h"
#include "core/game/UpperBonus.h"

// The expected points still to come, the upper bonus included, of every situation of one Regular
// player between two turns, for play that maximises them.
//
//   const RegularTable table = RegularTable::Compute();
//   table.Optimum();                                         // a whole game from its start
//   table.ValueOf({OpenBit(Chance) | OpenBit(Sixes), 60, false});
//
// A situation between turns is the set of closing categories (Ones..Chance) still open, the upper
// sum so far (63 and above are alike: the bonus is earned) and whether a five of a kind has been
// claimed. A claim restarts the turn in the same situation with the claim made, so the value with
// the claim made is a fixed point of its own turn; it is solved exactly by Newton's method.
namespace kubaro::strategy {

inline constexpr int ClosingCategoryCount = Chance + 1;  // every category but the five of a kind
inline constexpr unsigned AllOpen = (1u << ClosingCategoryCount) - 1;
inline constexpr int UpperSumCap = BonusTarget;
inline constexpr int UpperSumLevels = UpperSumCap + 1;

constexpr unsigned OpenBit(int category) { return 1u << category; }

struct BetweenTurns {
  unsigned Open = AllOpen;  // OpenBit(c) for every closing category c still open
  int UpperSum = 0;         // 0..63
  bool Claimed = false;     // a five of a kind claimed before in this game
};

// Whether Ones..Sixes closed in `open` can add up to exactly `upperSum` (any sum, uncapped).
bool UpperSumPossible(unsigned open, int upperSum);

class RegularTable {
 public:
  // Every situation whose open categories lie within `openLimit`, computed on `threads` threads.
  static RegularTable Compute(unsigned openLimit = AllOpen, int threads = 2);

  // The situation can occur in a game and lies within the computed limit.
  bool Covers(const BetweenTurns& situation) const;
  // Throws std::out_of_range for a situation the table does not cover.
  double ValueOf(const BetweenTurns& situation) const;
  // The expected final score of a whole game: all open, nothing scored.
  double Optimum() const { return ValueOf({AllOpen, 0, false}); }
  unsigned OpenLimit() const { return limit_; }
  std::size_t MemoryBytes() const { return values_.capacity() * sizeof(double); }

  // The raw layout, for the turn solver: one entry per open set, claim flag and capped upper sum.
  static std::size_t IndexOf(unsigned open, bool claimed, int upperSum) {
    return (static_cast<std::size_t>(open) * 2 + (claimed ? 1 : 0)) * UpperSumLevels +
           static_cast<std::size_t>(upperSum);
  }
  const double* Values() const { return values_.data(); }

 private:
  RegularTable(unsigned limit, std::vector<double> values) : limit_(limit), values_(std::move(values)) {}

  unsigned limit_;
  std::vector<double> values_;
};

}  // namespace kubaro::strategy
