// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
// The real program played with the keyboard alone: the set-up, every roll, every kept die and
// every scoring of a whole game.
#include "GameWindowFixture.h"

namespace kubaro::testing_ui {
namespace {

constexpr std::array<const char*, CategoryCount> ButtonNames = {"Ones",      "Twos",   "Threes",      "Fours", "Fives",
                                                                "Sixes",     "Triple", "Fourtlet",    "Small", "Large",
                                                                "FullHouse", "Chance", "KubaroButton"};

class KeyboardPlayTest : public GameWindowTest {
 protected:
  // A key goes where a keyboard sends it: to the widget with the focus.
  static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target =
        QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : QApplication::activeWindow();
    ASSERT_NE(target, nullptr) << "no window has the keyboard";
    QTest::keyClick(target, key, modifiers);
  }

  // Tab to the categories, then Up or Down to the one wanted.
  void FocusCategory(int category) {
    TRaiseLowerButton* wanted = CategoryButton(ButtonNames[category]);
    for (int step = 0; step < 30 && qobject_cast<TRaiseLowerButton*>(QApplication::focusWidget()) == nullptr; ++step) {
      Press(Qt::Key_Tab);
    }
    for (int step = 0; step < CategoryCount && QApplication::focusWidget() != wanted; ++step) {
      const bool below = QApplication::focusWidget()->y() < wanted->y();
      Press(below ? Qt::Key_Down : Qt::Key_Up);
    }
    ASSERT_EQ(QApplication::focusWidget(), wanted) << ButtonNames[category];
  }

  void RollByKey(const Faces& finals, const Held& held = {}) {
    random.ScriptRoll(finals, held);
    Press(Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Main().DiceTumbling(); }));
  }

  void ScoreByKey(int category) {
    FocusCategory(category);
    Press(Qt::Key_Return);
  }

  bool Kept(int die) { return Shows(die == 1 ? QStringLiteral("check1") : QStringLiteral("Check%1").arg(die)); }
};

TEST_F(KeyboardPlayTest, AWholeRegularGameIsPlayedWithKeysAlone) {
  StartProgram();
  Press(Qt::Key_F2);
  ASSERT_TRUE(WaitActive(Dialog()));
  Press(Qt::Key_Return);  // OK: one player, Regular, the name the dialog offers
  ASSERT_TRUE(WaitActive(Main()));
  ASSERT_FALSE(PlayerUp().isEmpty());

  // Ones: the keys keep the dice in reading order; 2 is the top row's right die, die 4.
  RollByKey({1, 5, 6, 1, 2});
  Press(Qt::Key_1);
  Press(Qt::Key_2);
  EXPECT_TRUE(Kept(1));
  EXPECT_TRUE(Kept(4));
  EXPECT_FALSE(Kept(2));
  Press(Qt::Key_3);  // the middle die, die 2
  EXPECT_TRUE(Kept(2));
  Press(Qt::Key_3);
  EXPECT_FALSE(Kept(2)) << "a second press releases it";
  RollByKey({1, 1, 2, 1, 3}, {true, false, false, true, false});
  ScoreByKey(Ones);
  EXPECT_EQ(Cell(0, 0), QStringLiteral("3"));

  // Return on a die that Tab reached keeps it, and a second Return releases it.
  RollByKey({2, 2, 2, 5, 6});
  QWidget* firstDie = Control<QWidget>(QStringLiteral("Dice1"));
  for (int step = 0; step < 30 && QApplication::focusWidget() != firstDie; ++step) Press(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), firstDie);
  Press(Qt::Key_Return);
  EXPECT_TRUE(Kept(1));
  Press(Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_FALSE(Kept(1));
  ScoreByKey(Twos);

  const struct {
    Faces Dice;
    int Category;
    const char* Score;
  } turns[] = {
      {{3, 3, 3, 1, 2}, Threes, "9"},         {{4, 4, 4, 1, 2}, Fours, "12"},
      {{5, 5, 5, 1, 2}, Fives, "15"},         {{6, 6, 6, 1, 2}, Sixes, "18"},
      {{4, 4, 4, 5, 6}, Triple, "23"},        {{3, 3, 3, 3, 6}, FourOfAKind, "18"},
      {{1, 2, 3, 4, 6}, SmallStraight, "30"}, {{1, 2, 3, 4, 5}, LargeStraight, "40"},
      {{2, 2, 3, 3, 3}, FullHouse, "25"},     {{5, 5, 5, 5, 5}, FiveOfAKind, "50"},  // the claim gives the turn again
      {{6, 6, 5, 5, 4}, Chance, "26"},
  };
  for (const auto& turn : turns) {
    SCOPED_TRACE(ButtonNames[turn.Category]);
    RollByKey(turn.Dice);
    ScoreByKey(turn.Category);
    EXPECT_EQ(Cell(0, GridRowOf(turn.Category)), QString::fromLatin1(turn.Score));
  }
  EXPECT_EQ(Cell(0, 0) + Cell(0, 1), QStringLiteral("36"));
  ASSERT_TRUE(QTest::qWaitFor([] { return !GameOverWindows().empty(); }));
  EXPECT_TRUE(Main().Table().Situation().GameOver);
  EXPECT_EQ(Cell(0, TotalGridRow), QString::number(Main().Table().Situation().Players[0].Total));
  EXPECT_EQ(Main().Table().Situation().Players[0].Total, 63 + 35 + 23 + 18 + 30 + 40 + 25 + 26 + 50);
}

// A player with a mouse sees the window as it always was: when the last roll closes Roll, its
// focus does not go on to a die, which would frame it as Tab does.
TEST_F(KeyboardPlayTest, TheLastRollByMouseFramesNoDie) {
  StartProgram();
  StartGame({"Ann"}, false);
  for (int roll = 0; roll < RollsPerTurn; ++roll) {
    Roll({1, 2, 3, 4, 6});
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Main().DiceTumbling(); }));
  }
  ASSERT_FALSE(RollButton()->isEnabled());
  EXPECT_EQ(qobject_cast<ArtPicture*>(QApplication::focusWidget()), nullptr);
  Click(CategoryButton("Chance"));
  EXPECT_EQ(QApplication::focusWidget(), RollButton()) << "Roll takes the focus back for the next turn";
}

TEST_F(KeyboardPlayTest, KeysMeantForTheGameAreDroppedWhileTheDiceTumble) {
  pacing = std::chrono::milliseconds(1);
  StartProgram();
  StartGame({"Ann"}, false);
  random.ScriptRoll({1, 2, 3, 4, 5});
  Press(Qt::Key_Space);
  ASSERT_TRUE(Main().DiceTumbling());
  Press(Qt::Key_1);
  Press(Qt::Key_Space);
  ASSERT_TRUE(QTest::qWaitFor([this] { return !Main().DiceTumbling(); }));
  EXPECT_FALSE(Kept(1)) << "the keep key came while the dice tumbled";
  EXPECT_EQ(Main().Table().Situation().RollsLeft, RollsPerTurn - 1) << "the second Space rolled nothing";
}

}  // namespace
}  // namespace kubaro::testing_ui
