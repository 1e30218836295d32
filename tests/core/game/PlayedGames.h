// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/game/Categories.h"
#include "core/game/GameMode.h"

// Whole games as lists of turns, each one roll and one category, for the tests that stop a game
// part-way and go on with it: the same turns give the same totals however the game was interrupted.
namespace kubaro::testing_support {

struct PlayedTurn {
  std::array<int, 5> Faces;
  int Category;
};

// Two players in Regular mode, turns alternating: Ann's sheet reaches the upper bonus, Bob's does not,
// and Bob claims a five of a kind on the way (a claim keeps his turn: the next entry is his too).
inline std::vector<PlayedTurn> RegularGame() {
  const std::vector<PlayedTurn> ann = {
      {{1, 1, 1, 2, 3}, Ones},          {{2, 2, 2, 1, 3}, Twos},        {{3, 3, 3, 1, 2}, Threes},
      {{4, 4, 4, 1, 2}, Fours},         {{5, 5, 5, 1, 2}, Fives},       {{6, 6, 6, 1, 2}, Sixes},
      {{6, 6, 6, 5, 5}, Triple},        {{6, 6, 6, 6, 5}, FourOfAKind}, {{1, 2, 3, 4, 6}, SmallStraight},
      {{1, 2, 3, 4, 5}, LargeStraight}, {{2, 2, 2, 3, 3}, FullHouse},   {{6, 6, 6, 6, 5}, Chance}};
  const std::vector<PlayedTurn> bob = {
      {{1, 2, 3, 5, 6}, Chance},        {{1, 2, 3, 5, 6}, Ones},          {{1, 2, 3, 5, 6}, Twos},
      {{1, 2, 3, 5, 6}, Threes},        {{1, 2, 3, 5, 6}, Fours},         {{1, 2, 3, 5, 6}, Fives},
      {{1, 2, 3, 5, 6}, Sixes},         {{1, 2, 3, 5, 6}, Triple},        {{1, 2, 3, 5, 6}, FourOfAKind},
      {{1, 2, 3, 5, 6}, SmallStraight}, {{1, 2, 3, 5, 6}, LargeStraight}, {{1, 2, 3, 5, 6}, FullHouse}};
  std::vector<PlayedTurn> turns;
  for (std::size_t round = 0; round < ann.size(); ++round) {
    turns.push_back(ann[round]);
    if (round == 3) turns.push_back({{4, 4, 4, 4, 4}, FiveOfAKind});
    turns.push_back(bob[round]);
  }
  return turns;
}

// One player in Triple mode: every category three times, zeros (the markers) in the first column
// and a five of a kind in the third.
inline std::vector<PlayedTurn> TripleGame() {
  std::vector<PlayedTurn> turns;
  const std::array<std::array<int, 5>, 3> dice = {{{6, 6, 6, 6, 5}, {1, 2, 3, 4, 5}, {3, 3, 3, 3, 3}}};
  for (int column = 0; column < 3; ++column) {
    for (int category = Ones; category <= FiveOfAKind; ++category) turns.push_back({dice[column], category});
  }
  return turns;
}

inline std::vector<PlayedTurn> GameOf(GameMode mode) { return mode == GameMode::Triple ? TripleGame() : RegularGame(); }

inline std::vector<std::string> PlayersOf(GameMode mode) {
  return mode == GameMode::Triple ? std::vector<std::string>{"Cy"} : std::vector<std::string>{"Ann", "Bob"};
}

}  // namespace kubaro::testing_support
