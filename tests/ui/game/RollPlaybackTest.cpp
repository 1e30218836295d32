// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <algorithm>

#include "GameWindowFixture.h"
#include "ui/dialogs/TOptForm.h"

// A roll played at a real pace: the window shows the tumble on its clock, ignores game input until
// the dice rest and lets every other command wait for them. Nothing here depends on how long the
// roll takes: the tumble cannot end before the test lets the event loop run.
namespace kubaro::testing_ui {
namespace {

const Faces Straight = {2, 3, 4, 5, 6};

class RollPlaybackTest : public GameWindowTest {
 protected:
  void SetUp() override {
    GameWindowTest::SetUp();
    pacing = std::chrono::milliseconds(1);
  }

  void StartTumbling() {
    random.ScriptRoll(Straight);
    Click(RollButton());
    ASSERT_TRUE(Main().DiceTumbling());
  }

  bool WaitForRest() {
    return QTest::qWaitFor([this] { return !Main().DiceTumbling(); });
  }

  const GameState& State() { return Main().Table().State(); }

  static TOptForm* OptionsWindow() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (auto* options = qobject_cast<TOptForm*>(window); options != nullptr && options->isVisible()) return options;
    }
    return nullptr;
  }
};

TEST_F(RollPlaybackTest, GameInputWhileTheDiceTumbleIsIgnored) {
  StartProgram();
  StartGame({"Ann"}, false);
  StartTumbling();
  EXPECT_TRUE(Shows(QStringLiteral("Roll3"))) << "the rest of the window changes when the dice rest";

  RollButton()->clearFocus();
  QTest::keyClick(&Main(), Qt::Key_Space);
  QTest::keyClick(&Main(), Qt::Key_Space);
  Click(RollButton());
  Click(Control<QWidget>(QStringLiteral("Dice1")));
  Click(Control<QWidget>(QStringLiteral("Chance")));
  ASSERT_TRUE(WaitForRest());

  EXPECT_EQ(State().RollCount, 1) << "a double press rolls once";
  EXPECT_EQ(State().CurrentDice(), (Dice{2, 3, 4, 5, 6}));
  EXPECT_FALSE(State().HeldDice[1]);
  EXPECT_TRUE(State().CategoryOpen[1][Chance]);
  EXPECT_FALSE(Shows(QStringLiteral("Roll3")));
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "roll.wav"), 1);

  // At rest the same input plays again.
  Click(Control<QWidget>(QStringLiteral("Dice1")));
  EXPECT_TRUE(State().HeldDice[1]);
  random.ScriptRoll(Straight, {true});
  QTest::keyClick(&Main(), Qt::Key_Space);
  ASSERT_TRUE(WaitForRest());
  EXPECT_EQ(State().RollCount, 2);
}

TEST_F(RollPlaybackTest, AMenuCommandWaitsUntilTheDiceRest) {
  StartProgram();
  StartGame({"Ann"}, false);
  StartTumbling();
  Control<QAction>(QStringLiteral("Options1"))->trigger();
  EXPECT_EQ(OptionsWindow(), nullptr);
  EXPECT_TRUE(Main().isEnabled());

  ASSERT_TRUE(WaitForRest());
  ASSERT_TRUE(QTest::qWaitFor([] { return OptionsWindow() != nullptr; }));
  EXPECT_FALSE(Main().isEnabled());
  EXPECT_EQ(State().CurrentDice(), (Dice{2, 3, 4, 5, 6}));
  OptionsWindow()->close();
}

TEST_F(RollPlaybackTest, ClosingTheWindowWhileTheDiceTumbleEndsTheProgramOnceTheyRest) {
  StartProgram();
  StartGame({"Ann"}, false);
  bool tumblingAtClose = false;
  bool shownAfterClose = false;
  QTimer stuck;  // ends the loop when the program does not
  stuck.setSingleShot(true);
  QObject::connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(1); });
  stuck.start(10000);
  QTimer::singleShot(0, &Main(), [&] {
    random.ScriptRoll(Straight);
    Click(RollButton());
    tumblingAtClose = Main().DiceTumbling();
    Main().close();
    shownAfterClose = Main().isVisible();
  });

  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_TRUE(tumblingAtClose);
  EXPECT_TRUE(shownAfterClose);
  EXPECT_FALSE(Main().DiceTumbling());
}

}  // namespace
}  // namespace kubaro::testing_ui
