// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game/UpperBonus.h"

#include <gtest/gtest.h>

#include <ostream>

#include <vector>

namespace kubaro {
namespace {

// Checks the bonus hint and the bonus thresholds on score sheets filled in directly, without
// playing a game. A case lists player 1's upper rows by column; the test copies them into a
// GameState and compares the text that BonusHint returns for that player.
struct HintCase {
  const char* name;
  GameMode mode;
  std::vector<std::vector<std::int16_t>> upperColumns;  // player 1's rows 1..6, column by column
  const char* expected;
  friend void PrintTo(const HintCase& c, std::ostream* os) { *os << c.name; }
};

class BonusHintTable : public testing::TestWithParam<HintCase> {};

TEST_P(BonusHintTable, TellsWhatThePlayerStillMisses) {
  GameState state;
  state.Mode = GetParam().mode;
  // Lists count from 0 and the sheet from 1, hence the + 1 twice. Columns or rows left out keep
  // the values of a new GameState.
  for (std::size_t column = 0; column < GetParam().upperColumns.size(); ++column) {
    const auto& rows = GetParam().upperColumns[column];
    for (std::size_t row = 0; row < rows.size(); ++row) state.ScoreSheet[1][column + 1][row + 1] = rows[row];
  }
  // Another player's sheet never shows through.
  state.ScoreSheet[2][1][6] = 30;
  // If player 2 were added in, the open 126 of column 2 in TripleColumnThreeReached would become
  // 66.
  state.ScoreSheet[2][2][6] = 60;
  EXPECT_EQ(BonusHint(state, 1), GetParam().expected);
}

// RegularFifty sums to 50, so 63 - 50 = 13 are left. A Triple column that has reached its
// threshold drops out of the text, as column 3 does with 189. Negative markers count as 0:
// subtracting the six -1 entries would give 69 instead of 63.
INSTANTIATE_TEST_SUITE_P(
    Sheets, BonusHintTable,
    testing::Values(HintCase{"RegularEmpty", GameMode::Regular, {}, "Points left till Bonus: 63"},
                    HintCase{"RegularFifty", GameMode::Regular, {{2, 4, 6, 8, 10, 20}}, "Points left till Bonus: 13"},
                    HintCase{"RegularReached", GameMode::Regular, {{3, 6, 9, 12, 15, 18}}, "Bonus reached!"},
                    HintCase{"TripleColumnThreeReached",
                             GameMode::Triple,
                             {{2, 4, 6, 8, 10, 20}, {}, {9, 18, 27, 36, 45, 54}},
                             "Points left till Bonus: 13 (x1), 126 (x2)"},
                    HintCase{"TripleZeroMarkersCountNothing",
                             GameMode::Triple,
                             {{-1, -1, -1, -1, -1, -1}, {-2}, {-3}},
                             "Points left till Bonus: 63 (x1), 126 (x2), 189 (x3)"},
                    HintCase{"TripleAllReached",
                             GameMode::Triple,
                             {{3, 6, 9, 12, 15, 18}, {6, 12, 18, 24, 30, 36}, {9, 18, 27, 36, 45, 54}},
                             "Bonus reached!"}),
    [](const auto& info) { return std::string(info.param.name); });

// The threshold is 63 times the column number: 63 x 2 = 126 and 63 x 3 = 189.
TEST(UpperBonus, ThresholdsFollowTheColumnMultiplier) {
  EXPECT_EQ(BonusThreshold(GameMode::Regular, 1), 63);
  EXPECT_EQ(BonusThreshold(GameMode::Triple, 2), 126);
  EXPECT_EQ(BonusThreshold(GameMode::Triple, 3), 189);
}

}  // namespace
}  // namespace kubaro
