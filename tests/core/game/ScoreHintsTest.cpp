// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "TableFixture.h"

// The hint and title colour of every category button after a roll, with hints on.
namespace kubaro::testing_support {
namespace {

// Checks what the category buttons show after the first roll, for a table of dice. Each case
// starts a one-player Regular game on the fake table, scripts the five dice and compares hint and
// blue flag with two arrays indexed by category. An upper category whose face is missing has no
// hint at all, while a lower one that would score nothing still says "Score: 0".
struct HintCase {
  Dice dice;
  std::array<const char*, Chance + 1> hints;  // Ones..Chance; "" is no tool-tip
  std::array<bool, Chance + 1> blue;
  // GoogleTest finds this by argument-dependent lookup and names a case by its faces, such as
  // 23455, instead of dumping the bytes of the struct.
  friend void PrintTo(const HintCase& c, std::ostream* os) {
    for (int face : c.dice) *os << face;
  }
};

// TableTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ScoreHintTable : public TableTest, public testing::WithParamInterface<HintCase> {};

TEST_P(ScoreHintTable, ShowsWhatEachCategoryWouldScore) {
  // Set before StartGame because ReadOptions hands out a copy, so a change made after the table's
  // last read would go unseen.
  store.options->ToolTip = true;
  StartGame(GameMode::Regular, 1);
  Roll(GetParam().dice);
  for (int category = Ones; category <= Chance; ++category) {
    EXPECT_EQ(View().Categories[category].Hint, GetParam().hints[category]) << CategoryTitles[category];
    EXPECT_EQ(View().Categories[category].Blue, GetParam().blue[category]) << CategoryTitles[category];
  }
  // Outside the loop because both arrays end at Chance. The roll 33333 passes through here too, so
  // the hint is empty even for a real five of a kind.
  EXPECT_EQ(View().Categories[FiveOfAKind].Hint, "");
}

// Chance is never blue, whatever it would score.
INSTANTIATE_TEST_SUITE_P(
    Dice, ScoreHintTable,
    testing::Values(HintCase{{2, 3, 4, 5, 5},
                             {"", "Score: 2", "Score: 3", "Score: 4", "Score: 10", "", "Score: 0", "Score: 0",
                              "Score: 30", "Score: 0", "Score: 0", "Score: 19"},
                             {false, true, true, true, true, false, false, false, true, false, false, false}},
                    HintCase{{6, 5, 6, 5, 6},
                             {"", "", "", "", "Score: 10", "Score: 18", "Score: 28", "Score: 0", "Score: 0", "Score: 0",
                              "Score: 25", "Score: 28"},
                             {false, false, false, false, true, true, true, false, false, false, true, false}},
                    HintCase{{3, 3, 3, 3, 3},
                             {"", "", "Score: 15", "", "", "", "Score: 15", "Score: 15", "Score: 0", "Score: 0",
                              "Score: 0", "Score: 15"},
                             {false, false, true, false, false, false, true, true, false, false, false, false}},
                    HintCase{{5, 4, 3, 2, 1},
                             {"Score: 1", "Score: 2", "Score: 3", "Score: 4", "Score: 5", "", "Score: 0", "Score: 0",
                              "Score: 30", "Score: 40", "Score: 0", "Score: 15"},
                             {true, true, true, true, true, false, false, false, true, true, false, false}},
                    HintCase{{1, 1, 2, 2, 6},
                             {"Score: 2", "Score: 4", "", "", "", "Score: 6", "Score: 0", "Score: 0", "Score: 0",
                              "Score: 0", "Score: 0", "Score: 12"},
                             {true, true, false, false, false, true, false, false, false, false, false, false}}));

}  // namespace
}  // namespace kubaro::testing_support
