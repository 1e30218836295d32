// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <ostream>

#include "TableFixture.h"

namespace kubaro::testing_support {
namespace {

using Categories = TableTest;

// Tries every category with no dice rolled. In Regular mode twelve accepted clicks would hand the
// turn back and forth between the two players and end at player 1 again, so the current player
// alone proves little; the open flags below settle it.
TEST_F(Categories, AClickBeforeTheFirstRollOfATurnIsIgnored) {
  StartGame(GameMode::Regular, 2);
  for (int category = Ones; category <= FiveOfAKind; ++category) table.CategoryClick(category);
  EXPECT_EQ(State().CurrentPlayer, 1);
  for (bool open : State().CategoryOpen[1]) EXPECT_TRUE(open);
  // A click that was ignored must also leave nothing to take back.
  EXPECT_FALSE(View().UndoEnabled);
}

// In Regular mode each player has one grid column, Ann 0 and Bob 1. The sheet is indexed from 1 as
// player, column, row while Cell counts from 0, so Bob's Fours are ScoreSheet[2][1][4] but Cell(1,
// 3).
TEST_F(Categories, RegularScoringWritesTheCellAndTheTotal) {
  StartGame(GameMode::Regular, 2);
  Turn({2, 2, 2, 5, 5}, FullHouse);
  Turn(BobDice, Fours);
  EXPECT_EQ(Cell(0, 11), "25");
  EXPECT_EQ(Cell(0, 14), "25");
  EXPECT_EQ(Cell(1, 3), "0");  // a zero shows as 0 in Regular mode
  EXPECT_EQ(State().ScoreSheet[2][1][4], 0);
  // The stored score is a plain 0 here, with no marker of its own, so the cleared open flag is
  // what shows that Bob has used up the category.
  EXPECT_FALSE(State().CategoryOpen[2][Fours]);
  EXPECT_FALSE(View().Categories[FullHouse].Visible);  // Ann is up again
  EXPECT_TRUE(View().Categories[Fours].Visible);
}

// Playing a category again fills the next column, and the column number multiplies the score: 20
// for Chance becomes 20, 40 and 60. A throw that scores nothing is stored as minus the column
// number, which keeps it apart from an entry not yet played.
TEST_F(Categories, TripleFillsColumnsOneTwoThreeAndMarksZerosWithX) {
  StartGame(GameMode::Triple, 1);
  const std::int16_t chance[] = {20, 40, 60};
  const std::int16_t small[] = {-1, -2, -3};
  for (int column = 1; column <= 3; ++column) {
    // The button has to stay on offer until its third column is filled; the checks after the loop
    // expect it gone.
    EXPECT_TRUE(View().Categories[Chance].Visible);
    Turn({4, 4, 4, 4, 4}, Chance);
    EXPECT_EQ(State().CurrentColumn, column);
    Turn({1, 1, 2, 2, 6}, SmallStraight);
    EXPECT_EQ(State().ScoreSheet[1][column][13], chance[column - 1]);
    EXPECT_EQ(State().ScoreSheet[1][column][10], small[column - 1]);
    EXPECT_EQ(Cell(column - 1, 9), "X");
    // In column 2 the total must read 40, not 38: the stored -2 is a marker and must stay out of
    // every sum.
    EXPECT_EQ(Cell(column - 1, 14), std::to_string(chance[column - 1]));  // the zero marker counts nothing
  }
  EXPECT_FALSE(View().Categories[Chance].Visible);
  EXPECT_FALSE(View().Categories[SmallStraight].Visible);
  EXPECT_EQ(Cell(0, 0), "0");  // an empty entry of the shown sheet
  // The caption adds up the three columns: 20 + 40 + 60.
  EXPECT_EQ(View().KubrTotalCaption, "120");
}

TEST_F(Categories, RegularFiveOfAKindGivesFiftyThenAHundredAndTheSamePlayerRollsAgain) {
  // Naming the sound files and switching sound on lets effects.sounds tell which events played
  // something, and in which order.
  store.options = OptionValues{"roll.wav", "five.wav", "", true, false, false};
  StartGame(GameMode::Regular, 2);
  Roll({1, 1, 1, 1, 2});
  table.KubaroButtonClick();  // not five of a kind: nothing happens
  EXPECT_EQ(State().RollCount, 1);
  EXPECT_EQ(effects.sounds, std::vector<std::string>{"roll.wav"});

  // Holds die 1, so the 0 passed for it in the next roll goes unused and the dice read 1, 4, 4, 4,
  // 4.
  table.DiceClick(1);
  Roll({0, 4, 4, 4, 4});
  ASSERT_EQ(State().CurrentDice(), (Dice{1, 4, 4, 4, 4}));
  // Releases the held die; otherwise the third roll would keep the 1 and could not become five of
  // a kind.
  table.NoChecksClick();
  Roll({4, 4, 4, 4, 4});
  // All three rolls are spent here, which gives the check for RollEnabled after the click its
  // meaning: scoring has to hand out a fresh set of rolls.
  ASSERT_FALSE(View().RollEnabled);
  table.KubaroButtonClick();
  EXPECT_EQ(State().CurrentPlayer, 1);
  EXPECT_EQ(State().RollCount, 0);
  EXPECT_TRUE(View().RollEnabled);
  // The first value belongs to index 0, which stands for no roll; the other three are the lamps of
  // the turn's rolls, all lit again.
  EXPECT_EQ(View().RollLamp, (OneBased<bool, RollsPerTurn>{true, true, true, true}));
  EXPECT_FALSE(State().DiceClickable[1]);
  EXPECT_FALSE(View().UndoEnabled);
  EXPECT_EQ(effects.sounds, (std::vector<std::string>{"roll.wav", "roll.wav", "roll.wav", "five.wav"}));
  EXPECT_EQ(Cell(0, 13), "50");

  Roll({6, 6, 6, 6, 6});
  table.KubaroButtonClick();
  // Further fives of a kind add to the same cell, 50 + 100 = 150, and the button stays visible
  // because the category is not used up in Regular mode.
  EXPECT_EQ(Cell(0, 13), "150");
  EXPECT_EQ(Cell(0, 14), "150");
  EXPECT_EQ(State().ScoreSheet[1][1][14], 150);
  EXPECT_TRUE(View().Categories[FiveOfAKind].Visible);
  EXPECT_EQ(State().CurrentPlayer, 1);
}

// Unlike in Regular mode, the five-of-a-kind button in Triple mode acts as an ordinary category:
// it fills one column per click, accepts a throw that scores nothing and ends the turn.
TEST_F(Categories, TripleFiveOfAKindScoresAZeroWithoutFiveEqualDiceAndPassesTheTurn) {
  StartGame(GameMode::Triple, 2);
  Turn(BobDice, Ones);  // Ann: column 1 of Ones
  Turn(BobDice, FiveOfAKind);
  EXPECT_EQ(State().ScoreSheet[2][1][14], -1);
  EXPECT_EQ(State().CurrentPlayer, 1);
  EXPECT_EQ(State().RollCount, 0);
  EXPECT_EQ(Cell(0, 13), "X");  // Bob's sheet, drawn at the end of his turn

  // The four turns alternate Ann, Bob, Ann, Bob. Ann fills columns 1 and 2 with 50 and 100. Bob's
  // column 1 already holds the -1, so his first real five of a kind lands in column 2 and is worth
  // 50 x 2.
  Turn({5, 5, 5, 5, 5}, FiveOfAKind);
  Turn({5, 5, 5, 5, 5}, FiveOfAKind);
  Turn({5, 5, 5, 5, 5}, FiveOfAKind);
  Turn({5, 5, 5, 5, 5}, FiveOfAKind);
  EXPECT_EQ(State().ScoreSheet[1][1][14], 50);
  EXPECT_EQ(State().ScoreSheet[1][2][14], 100);
  EXPECT_EQ(State().ScoreSheet[2][2][14], 100);
  EXPECT_EQ(State().CurrentColumn, 1);  // five of a kind never moves the column
  EXPECT_FALSE(View().UndoEnabled);
}

TEST_F(Categories, TripleFiveOfAKindSoundsOnlyForFiveEqualDice) {
  store.options = OptionValues{"roll.wav", "five.wav", "", true, false, false};
  StartGame(GameMode::Triple, 1);
  Turn(BobDice, FiveOfAKind);  // scored as the zero marker: no fanfare
  EXPECT_EQ(State().ScoreSheet[1][1][14], -1);
  EXPECT_EQ(effects.sounds, std::vector<std::string>{"roll.wav"});

  Turn({2, 2, 2, 2, 2}, FiveOfAKind);
  // The zero marker used up column 1, so this throw scores 50 x 2 in column 2.
  EXPECT_EQ(State().ScoreSheet[1][2][14], 100);
  EXPECT_EQ(effects.sounds, (std::vector<std::string>{"roll.wav", "roll.wav", "five.wav"}));
}

// One set of upper entries and whether it earns the bonus. The name also becomes the suffix of the
// test's name, so it has to be unique and made of letters and digits.
struct BonusCase {
  const char* name;
  Plan upper;
  bool earned;
  // GoogleTest finds this function by argument lookup and prints the short name instead of a dump
  // of the whole plan.
  friend void PrintTo(const BonusCase& c, std::ostream* os) { *os << c.name; }
};

class RegularBonus : public TableTest, public testing::WithParamInterface<BonusCase> {};

TEST_P(RegularBonus, IsThirtyFiveForAnUpperSumOfSixtyThree) {
  StartGame(GameMode::Regular, 1);
  Play(GetParam().upper);
  int upper = 0;
  // Sums the six upper rows from the sheet itself, so the expected total below holds for each case
  // without a number of its own.
  for (int row = 1; row <= 6; ++row) upper += State().ScoreSheet[1][1][row];
  // A bonus not earned leaves the cell blank rather than showing 0.
  EXPECT_EQ(Cell(0, 6), GetParam().earned ? "35" : "");
  EXPECT_EQ(State().BonusAwarded[1][1], GetParam().earned);
  EXPECT_EQ(State().ColumnTotal[1][1], upper + (GetParam().earned ? 35 : 0));
  EXPECT_EQ(Cell(0, 14), std::to_string(State().ColumnTotal[1][1]));
}

// The cases sit on both sides of the limit. Only62 adds up 2 + 6 + 9 + 12 + 15 + 18 = 62. OnlyOnce
// has 20 + 20 + 24 = 64 after three entries and ends at 73, so its total must be 108 and not 143.
INSTANTIATE_TEST_SUITE_P(
    UpperSums, RegularBonus,
    testing::Values(BonusCase{"Exactly63", Plan(AnnPlan.begin(), AnnPlan.begin() + 6), true},
                    BonusCase{"Only62",
                              {{{1, 1, 2, 2, 3}, Ones},
                               {{2, 2, 2, 1, 3}, Twos},
                               {{3, 3, 3, 1, 2}, Threes},
                               {{4, 4, 4, 1, 2}, Fours},
                               {{5, 5, 5, 1, 2}, Fives},
                               {{6, 6, 6, 1, 2}, Sixes}},
                              false},
                    // Reached after three entries; the later upper entries never add a second bonus.
                    BonusCase{"OnlyOnce",
                              {{{4, 4, 4, 4, 4}, Fours},
                               {{5, 5, 5, 5, 1}, Fives},
                               {{6, 6, 6, 6, 1}, Sixes},
                               {{1, 1, 1, 2, 3}, Ones},
                               {{2, 2, 2, 1, 3}, Twos}},
                              true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Categories, TripleBonusIsThirtyFiveTimesTheColumnAndIgnoresZeroMarkers) {
  StartGame(GameMode::Triple, 1);
  // Column 1: Ones scored nothing ("X"), the other five reach exactly 63.
  Play({{{2, 2, 2, 3, 4}, Ones},
        {{2, 2, 2, 2, 1}, Twos},
        {{3, 3, 3, 3, 1}, Threes},
        {{4, 4, 4, 4, 1}, Fours},
        {{5, 5, 5, 1, 2}, Fives},
        {{6, 6, 1, 2, 3}, Sixes}});
  // The five scoring entries give 8 + 12 + 16 + 15 + 12 = 63. Were the -1 added in, the sum would
  // be 62 and the bonus would be missed.
  EXPECT_EQ(State().ScoreSheet[1][1][1], -1);
  EXPECT_EQ(State().ScoreSheet[1][1][7], 35);
  EXPECT_EQ(Cell(0, 6), "35");
  // 63 + 35, again without subtracting the marker.
  EXPECT_EQ(Cell(0, 14), "98");
  // Columns 2 and 3: 63 base points become 126 and 189, worth 70 and 105.
  Play(Plan(AnnPlan.begin(), AnnPlan.begin() + 6));
  // Each pass over the six upper categories goes into the next column, so this one fills column 3.
  Play(Plan(AnnPlan.begin(), AnnPlan.begin() + 6));
  EXPECT_EQ(State().ScoreSheet[1][2][7], 70);
  EXPECT_EQ(State().ScoreSheet[1][3][7], 105);
  EXPECT_EQ(Cell(2, 6), "105");
  // Column 3 alone: 189 + 105.
  EXPECT_EQ(Cell(2, 14), "294");
  EXPECT_EQ(View().BonusHint, "Bonus reached!");
}

TEST_F(Categories, TripleColumnTwoShortOfItsThresholdEarnsNoBonus) {
  StartGame(GameMode::Triple, 1);
  // Column 1 reaches its 63 here, which is why the hint at the end no longer lists x1.
  Play(Plan(AnnPlan.begin(), AnnPlan.begin() + 6));
  // Column 2 with 62 base points (124 < 126).
  Play({{{1, 1, 2, 2, 3}, Ones},
        {{2, 2, 2, 1, 3}, Twos},
        {{3, 3, 3, 1, 2}, Threes},
        {{4, 4, 4, 1, 2}, Fours},
        {{5, 5, 5, 1, 2}, Fives},
        {{6, 6, 6, 1, 2}, Sixes}});
  EXPECT_FALSE(State().BonusAwarded[1][2]);
  EXPECT_EQ(State().ScoreSheet[1][2][7], 0);
  // Column 2 lacks 126 - 124 = 2 points, and the untouched column 3 still needs its full 189.
  EXPECT_EQ(View().BonusHint, "Points left till Bonus: 2 (x2), 189 (x3)");
}

TEST_F(Categories, BonusHintAlwaysTellsThePlayerWhoIsUp) {
  StartGame(GameMode::Regular, 2);
  Turn({6, 6, 6, 6, 1}, Sixes);
  // Ann has just scored 24, but the turn has passed, so the hint must already be worked out from
  // Bob's empty sheet.
  EXPECT_EQ(View().BonusHint, "Points left till Bonus: 63");  // Bob
  Turn(BobDice, Ones);
  EXPECT_EQ(View().BonusHint, "Points left till Bonus: 39");  // Ann: 24
  Turn({5, 5, 5, 5, 1}, Fives);
  Turn(BobDice, Twos);
  EXPECT_EQ(View().BonusHint, "Points left till Bonus: 19");  // Ann: 44
  Turn({4, 4, 4, 4, 4}, Fours);
  EXPECT_EQ(View().BonusHint, "Points left till Bonus: 60");  // Bob: 3, never Ann's text
  Turn(BobDice, Threes);
  EXPECT_EQ(View().BonusHint, "Bonus reached!");  // Ann: 64
  Turn({1, 1, 1, 2, 3}, Ones);
  EXPECT_EQ(View().BonusHint, "Points left till Bonus: 57");  // Bob: 6
}

TEST_F(Categories, ScoreHintsWithTheOptionOn) {
  // Set before StartGame because the stored options are read when the main window is activated.
  store.options->ToolTip = true;
  StartGame(GameMode::Regular, 1);
  Roll({3, 3, 3, 3, 5});
  // Refers to the live view, so the checks after the second roll see the updated buttons without
  // fetching them again.
  const auto& buttons = View().Categories;
  // Threes count 4 x 3 = 12 and Fives the single 5, while Triple and FourOfAKind add up all five
  // dice: 12 + 5 = 17.
  const std::pair<int, const char*> scoring[] = {
      {Threes, "Score: 12"}, {Fives, "Score: 5"}, {Triple, "Score: 17"}, {FourOfAKind, "Score: 17"}};
  for (const auto& [category, hint] : scoring) {
    EXPECT_EQ(buttons[category].Hint, hint) << CategoryTitles[category];
    EXPECT_TRUE(buttons[category].Blue) << CategoryTitles[category];
  }
  EXPECT_EQ(buttons[Chance].Hint, "Score: 17");
  // An upper category with no matching die gets an empty hint, whereas the lower ones below spell
  // out a score of 0.
  for (int category : {Ones, Twos, Fours, Sixes}) {
    EXPECT_EQ(buttons[category].Hint, "");
    EXPECT_FALSE(buttons[category].Blue);
  }
  for (int category : {SmallStraight, LargeStraight, FullHouse}) {
    EXPECT_EQ(buttons[category].Hint, "Score: 0");
    EXPECT_FALSE(buttons[category].Blue);
  }
  EXPECT_EQ(buttons[FiveOfAKind].Hint, "");

  Roll({1, 2, 3, 4, 5});
  EXPECT_EQ(buttons[SmallStraight].Hint, "Score: 30");
  EXPECT_EQ(buttons[LargeStraight].Hint, "Score: 40");
  EXPECT_TRUE(buttons[SmallStraight].Blue && buttons[LargeStraight].Blue);
  // The first roll gave 17 here. The second must replace both the hint and the blue title, not
  // leave the old ones standing.
  EXPECT_EQ(buttons[Triple].Hint, "Score: 0");
  EXPECT_FALSE(buttons[Triple].Blue);

  table.CategoryClick(LargeStraight);  // the change of player turns the titles black again
  for (int category = Ones; category <= FullHouse; ++category) EXPECT_FALSE(buttons[category].Blue);
}

TEST_F(Categories, ScoreHintsWithTheOptionOffKeepRollTheDiceButScoreTheSame) {
  StartGame(GameMode::Regular, 1);
  Roll({3, 3, 3, 3, 5});
  for (int category = Ones; category <= Chance; ++category) {
    EXPECT_EQ(View().Categories[category].Hint, "Roll the dice!");
    EXPECT_FALSE(View().Categories[category].Blue);
  }
  // The option governs what is shown; the scores are still worked out at each roll, and the click
  // below enters this one.
  EXPECT_EQ(State().CategoryScore[Triple], 17);
  table.tripleClick();
  EXPECT_EQ(Cell(0, 7), "17");
  Turn({1, 2, 2, 4, 6}, FourOfAKind);
  EXPECT_EQ(Cell(0, 8), "0");
}

// Without a limit 330 fives of a kind would come to 50 + 329 x 100 = 32950, past the largest
// signed 16-bit value of 32767, so the sum has to stop there and not wrap to a negative number.
TEST_F(Categories, TotalsStopAtTheLargestSixteenBitScore) {
  StartGame(GameMode::Regular, 1);
  // Each five of a kind gives the same player a new set of rolls, so the loop can go on within a
  // single turn.
  for (int fives = 0; fives < 330; ++fives) {
    Roll({2, 2, 2, 2, 2});
    table.KubaroButtonClick();
  }
  EXPECT_EQ(State().KubaroTotal[1], 32767);
  EXPECT_EQ(State().ColumnTotal[1][1], 32767);
  EXPECT_EQ(State().ScoreSheet[1][1][14], 32767);
  EXPECT_EQ(Cell(0, 14), "32767");
  // The entry itself is still recorded as 29 although the total has no room left for it.
  Turn({6, 6, 6, 6, 5}, Chance);
  EXPECT_EQ(State().ColumnTotal[1][1], 32767);
  EXPECT_EQ(Cell(0, 12), "29");
}

}  // namespace
}  // namespace kubaro::testing_support
