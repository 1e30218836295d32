// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "TableFixture.h"
#include "core/game/SavedGame.h"

namespace kubaro::testing_support {
namespace {

using Undo = TableTest;

// Plays short games through the table's click handlers and checks what an undo restores and when
// it is refused. A test scores a category, calls UndoClick, then compares the rules state with the
// visible view, because both have to go back together. State arrays count player, column and row
// from 1 while Cell counts column and row from 0, so sheet row 7 of column 1 is Cell(0, 6).
// StartGame has to come before the rolls, and the undo directly after the scoring. The
// parameterised suite at the end repeats the bonus checks in both modes.
TEST_F(Undo, TakesBackTheScoringBeforeAnyoneRolls) {
  store.options->ToolTip = true;
  StartGame(GameMode::Regular, 2);
  Roll({2, 2, 2, 2, 2});
  table.KubaroButtonClick();
  Roll({1, 1, 1, 2, 3});
  table.DiceClick(4);
  table.OnesClick();
  ASSERT_EQ(State().CurrentPlayer, 2);
  ASSERT_TRUE(View().UndoEnabled);

  // Ann's five-of-a-kind did not end her turn, so the move taken back is Ones: 1 + 1 + 1 = 3 on
  // top of the 50 already on her sheet.
  table.UndoClick();
  EXPECT_EQ(State().CurrentPlayer, 1);
  EXPECT_EQ(View().PlayerUpCaption, "Ann");
  EXPECT_EQ(View().PlayerMarker, (OneBased<bool, MaxPlayers>{false, true, false, false, false}));
  EXPECT_TRUE(State().CategoryOpen[1][Ones]);
  EXPECT_TRUE(View().Categories[Ones].Visible);
  EXPECT_EQ(Cell(0, 0), "");
  EXPECT_EQ(Cell(0, 14), "50");  // the five-of-a-kind points stay, the undone score is gone
  EXPECT_EQ(State().ColumnTotal[1][1], 50);
  EXPECT_EQ(State().RollCount, 1);
  // Slot 0 stands in front of lamps 1 to 3. One roll is used, so 3 - 1 = 2 lamps stay lit.
  EXPECT_EQ(View().RollLamp, (OneBased<bool, RollsPerTurn>{true, true, true, false}));
  EXPECT_TRUE(View().RollEnabled);
  EXPECT_FALSE(View().UndoEnabled);
  EXPECT_EQ(View().Categories[Ones].Hint, "Score: 3");
  EXPECT_TRUE(View().Categories[Ones].Blue);
  // Keep marks stay cleared and the dice cannot be marked until the next roll.
  EXPECT_FALSE(View().KeepMark[4]);
  table.DiceClick(4);
  EXPECT_FALSE(State().HeldDice[4]);

  // The restored dice hold a single two, so the second choice gives 2 points and the total becomes
  // 50 + 2.
  table.TwosClick();
  EXPECT_EQ(Cell(0, 1), "2");
  EXPECT_EQ(Cell(0, 14), "52");
  EXPECT_EQ(State().CurrentPlayer, 2);
}

TEST_F(Undo, AfterTheThirdRollLeavesRollDisabled) {
  StartGame(GameMode::Regular, 2);
  Roll({1, 2, 3, 4, 6});
  Roll({1, 2, 3, 4, 6});
  Roll({1, 2, 3, 4, 6});
  table.OnesClick();
  ASSERT_TRUE(View().RollEnabled);  // Bob's turn

  table.UndoClick();
  // Undo brings back the dice and the used rolls with them. Bob's turn had enabled the button, so
  // it has to be switched off again.
  EXPECT_FALSE(View().RollEnabled);
  EXPECT_EQ(View().RollLamp, (OneBased<bool, RollsPerTurn>{true, false, false, false}));
  EXPECT_EQ(State().RollCount, 3);
  table.smallClick();  // the same dice go elsewhere
  EXPECT_EQ(Cell(0, 9), "30");
}

TEST_F(Undo, IsGoneOnceTheNextPlayerRollsOrANewGameStarts) {
  StartGame(GameMode::Regular, 2);
  Turn({1, 1, 1, 2, 3}, Ones);
  Roll(BobDice);
  EXPECT_FALSE(View().UndoEnabled);
  // The click is sent although the button is disabled, so UndoClick itself must ignore it.
  table.UndoClick();
  EXPECT_EQ(State().CurrentPlayer, 2);
  EXPECT_FALSE(State().CategoryOpen[1][Ones]);

  Turn(BobDice, Ones);
  ASSERT_TRUE(View().UndoEnabled);
  // An undo is still on offer here. A new game has to drop it, or the click would put a move of
  // the old game on the fresh sheet.
  StartGame(GameMode::Regular, 2);
  EXPECT_FALSE(View().UndoEnabled);
  table.UndoClick();
  EXPECT_EQ(State().CurrentPlayer, 1);
}

TEST_F(Undo, AFiveOfAKindCannotBeTakenBack) {
  StartGame(GameMode::Triple, 2);
  Turn({1, 1, 1, 2, 3}, Ones);
  Turn({5, 5, 5, 5, 5}, FiveOfAKind);
  // In this mode the five-of-a-kind does pass the turn, yet the 50 points must survive the click.
  EXPECT_FALSE(View().UndoEnabled);
  table.UndoClick();
  EXPECT_EQ(State().ScoreSheet[2][1][14], 50);
  EXPECT_EQ(State().CurrentPlayer, 1);
}

TEST_F(Undo, TakesBackOnlyAPersonsScoring) {
  for (const GameMode mode : {GameMode::Regular, GameMode::Triple}) {
    effects.setup.Kinds = {PlayerKind::Person, PlayerKind::Good};
    StartGame(mode, 2);
    Turn({1, 1, 1, 2, 3}, Ones);
    EXPECT_TRUE(View().UndoEnabled);
    // The second player is not a person, so this scoring (2 + 2 = 4) offers no undo and also ends
    // the offer for player 1's Ones.
    Turn({2, 2, 4, 5, 6}, Twos);
    EXPECT_FALSE(View().UndoEnabled);
    table.UndoClick();
    EXPECT_EQ(State().ScoreSheet[2][1][SheetRowOf(Twos)], 4);
    EXPECT_EQ(State().CurrentPlayer, 1);
    EXPECT_EQ(SavedGameFault(table.Saved()), std::nullopt);
  }
}

TEST_F(Undo, TripleThirdColumnReopensTheCategoryForColumnThree) {
  StartGame(GameMode::Triple, 1);
  // The same category fills columns 1, 2 and 3 in turn, with the sum multiplied by the column: 20,
  // 20 x 2 = 40 and 19 x 3 = 57. After the third the category is hidden.
  Turn({4, 4, 4, 4, 4}, Chance);
  Turn({4, 4, 4, 4, 4}, Chance);
  Turn({3, 4, 4, 4, 4}, Chance);
  ASSERT_FALSE(View().Categories[Chance].Visible);

  table.UndoClick();
  EXPECT_TRUE(View().Categories[Chance].Visible);
  EXPECT_EQ(State().ScoreSheet[1][3][13], 0);
  EXPECT_EQ(State().CurrentColumn, 3);
  EXPECT_EQ(Cell(2, 12), "0");
  EXPECT_EQ(Cell(2, 14), "0");
  EXPECT_EQ(Cell(1, 14), "40");
  EXPECT_EQ(View().KubrTotalCaption, "60");

  table.chanceClick();
  EXPECT_EQ(State().ScoreSheet[1][3][13], 57);
  EXPECT_FALSE(View().Categories[Chance].Visible);
}

TEST_F(Undo, WithdrawsARegularBonusTheUndoneScoreEarned) {
  StartGame(GameMode::Regular, 1);
  Play(Plan(AnnPlan.begin(), AnnPlan.begin() + 5));
  Turn(AnnPlan[5].first, Sixes);  // 63: the bonus
  ASSERT_EQ(Cell(0, 6), "35");
  ASSERT_EQ(Cell(0, 14), "98");

  // The five turns before gave 45 and Sixes gave 18, which reached 63 and added 35. Undo must take
  // back both amounts, 98 - 18 - 35 = 45.
  table.UndoClick();
  EXPECT_EQ(State().ScoreSheet[1][1][7], 0);
  EXPECT_FALSE(State().BonusAwarded[1][1]);
  EXPECT_EQ(Cell(0, 6), "");
  EXPECT_EQ(Cell(0, 14), "45");
  EXPECT_EQ(State().ColumnTotal[1][1], 45);
  EXPECT_EQ(View().BonusHint, "Points left till Bonus: 18");

  table.sixesClick();  // scoring it again earns the bonus again
  EXPECT_EQ(Cell(0, 6), "35");
  EXPECT_EQ(Cell(0, 14), "98");
}

TEST_F(Undo, KeepsABonusTheColumnStillHolds) {
  StartGame(GameMode::Regular, 1);
  Play({{{6, 6, 6, 6, 1}, Sixes}, {{5, 5, 5, 5, 1}, Fives}, {{4, 4, 4, 4, 4}, Fours}});  // 64
  // The column holds 24 + 20 + 20 = 64 before Ones, so the bonus does not depend on the 3 points
  // taken back: 64 + 35 = 99.
  Turn({1, 1, 1, 2, 3}, Ones);
  table.UndoClick();
  EXPECT_TRUE(State().BonusAwarded[1][1]);
  EXPECT_EQ(Cell(0, 6), "35");
  EXPECT_EQ(Cell(0, 14), "99");
}

TEST_F(Undo, WithdrawsATripleColumnBonus) {
  StartGame(GameMode::Triple, 1);
  Play(Plan(AnnPlan.begin(), AnnPlan.begin() + 6));
  Play(Plan(AnnPlan.begin(), AnnPlan.begin() + 6));
  ASSERT_EQ(State().ScoreSheet[1][2][7], 70);

  table.UndoClick();  // Sixes of column 2
  EXPECT_EQ(State().ScoreSheet[1][2][7], 0);
  EXPECT_FALSE(State().BonusAwarded[1][2]);
  EXPECT_TRUE(State().BonusAwarded[1][1]);
  // An emptied cell shows "0" in Triple where Regular shows an empty text.
  EXPECT_EQ(Cell(1, 6), "0");
  EXPECT_EQ(Cell(1, 14), "90");
  // Column 1 keeps 63 + 35 = 98 and column 2 falls back to 126 - 36 = 90, which is 36 short of its
  // threshold of 126.
  EXPECT_EQ(View().KubrTotalCaption, std::to_string(98 + 90));
  EXPECT_EQ(View().BonusHint, "Points left till Bonus: 36 (x2), 189 (x3)");
}

struct UndoBonusCase {
  const char* name;
  GameMode mode;
  Plan plan;  // the last turn is taken back
  bool bonusKept;
  const char* bonusCell;  // grid row of the bonus after the undo
  const char* total;      // grid total of column 1 after the undo
  friend void PrintTo(const UndoBonusCase& c, std::ostream* os) { *os << c.name; }
};

class UndoAndBonus : public TableTest, public testing::WithParamInterface<UndoBonusCase> {};

// Column 1 of a single player: the bonus stays exactly when the upper sum left still holds 63.
TEST_P(UndoAndBonus, TheBonusStaysOnlyWhileTheColumnHoldsIt) {
  const auto& c = GetParam();
  StartGame(c.mode, 1);
  Play(c.plan);
  // Without this check the cases that expect no bonus would also pass if it had never been
  // awarded.
  ASSERT_TRUE(State().BonusAwarded[1][1]);

  table.UndoClick();
  EXPECT_EQ(State().BonusAwarded[1][1], c.bonusKept);
  EXPECT_EQ(State().ScoreSheet[1][1][7], c.bonusKept ? 35 : 0);
  EXPECT_EQ(Cell(0, 6), c.bonusCell);
  EXPECT_EQ(Cell(0, 14), c.total);
}

const Plan SixtyThreeBySixes(AnnPlan.begin(), AnnPlan.begin() + 6);  // the bonus comes with Sixes
const Plan SixtyFourThenOnes = {
    {{6, 6, 6, 6, 1}, Sixes}, {{5, 5, 5, 5, 1}, Fives}, {{4, 4, 4, 4, 4}, Fours}, {{1, 1, 1, 2, 3}, Ones}};

// Both modes expect the same totals because column 1 counts single in Triple. They differ in how a
// withdrawn bonus is shown.
INSTANTIATE_TEST_SUITE_P(
    Cases, UndoAndBonus,
    testing::Values(UndoBonusCase{"RegularWithdrawn", GameMode::Regular, SixtyThreeBySixes, false, "", "45"},
                    UndoBonusCase{"RegularKept", GameMode::Regular, SixtyFourThenOnes, true, "35", "99"},
                    UndoBonusCase{"TripleWithdrawn", GameMode::Triple, SixtyThreeBySixes, false, "0", "45"},
                    UndoBonusCase{"TripleKept", GameMode::Triple, SixtyFourThenOnes, true, "35", "99"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kubaro::testing_support
