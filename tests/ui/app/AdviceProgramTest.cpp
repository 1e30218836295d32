// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTableWidget>

#include <string>

#include "core/game/SavedGame.h"
#include "core/records/GameHistory.h"
#include "ui/controls/AdviceRing.h"
#include "ui/game/GameWindowFixture.h"
#include "ui/review/TGameReview.h"

// The advice and the review through the program's windows, asked for by keys as a player does.
namespace kubaro::testing_ui {
namespace {

// Plays turns with set dice in the main window and compares what the advice shows with what the
// table holds. The answer to F5 appears as rings around dice or a mark on a category button,
// together with a line of text, and the helpers read these back by object name. The constructor
// has the table of best play prepared; that takes time, so the tests wait up to two minutes for
// it. The last test finishes a game and checks the figures kept in the store against each other.
class AdviceProgramTest : public GameWindowTest {
 protected:
  AdviceProgramTest() { prepareBestPlay = true; }

  // The names count dice from 1 and the result from 0, so the first entry belongs to die 1.
  std::vector<bool> Rings() {
    std::vector<bool> shown;
    for (int die = 1; die <= DiceTotal; ++die) shown.push_back(Shows(QStringLiteral("AdviceRing%1").arg(die)));
    return shown;
  }
  // Qt compares object names by case, so the small c of the first name has to stay.
  std::vector<bool> KeepMarks() {
    std::vector<bool> shown;
    for (const char* name : {"check1", "Check2", "Check3", "Check4", "Check5"})
      shown.push_back(Shows(QString::fromLatin1(name)));
    return shown;
  }
  // A missing line and an empty one both give an empty text here. A test that needs to tell them
  // apart has to look for the label itself.
  QString AdviceLine() {
    auto* line = Main().findChild<QLabel*>(QStringLiteral("AdviceLine"));
    return line == nullptr ? QString() : line->text();
  }
  // F5, and the answer once the table of best play is there.
  void AskForAdvice() {
    QTest::keyClick(&Main(), Qt::Key_F5);
    // The word "expected" marks the finished answer, so a line that is missing or says something
    // else keeps the wait going.
    ASSERT_TRUE(QTest::qWaitFor([this] { return AdviceLine().contains(QStringLiteral("expected")); }, 120000))
        << AdviceLine().toStdString();
  }
};

TEST_F(AdviceProgramTest, MarksTheDiceToKeepOrTheCategoryAndChangesNothing) {
  StartProgram();
  StartGame({"Ann"}, false);
  auto* advice = Main().findChild<QAction*>(QStringLiteral("Advice"));
  ASSERT_NE(advice, nullptr);
  EXPECT_FALSE(advice->isEnabled()) << "before the first roll there is nothing to decide";
  EXPECT_EQ(Main().findChild<QLabel*>(QStringLiteral("AdviceLine")), nullptr) << "no advice line until asked";

  Roll({6, 6, 6, 2, 3});
  EXPECT_TRUE(advice->isEnabled());
  // Taken after the roll and before F5, so a difference later on can only come from asking for the
  // advice.
  const SavedGame before = Main().Table().Saved();
  AskForAdvice();
  // Die 1 is the top left, die 2 the middle, die 3 the bottom left: the three sixes.
  EXPECT_EQ(Rings(), (std::vector<bool>{true, true, true, false, false}));
  EXPECT_EQ(KeepMarks(), (std::vector<bool>(5, false))) << "the keep marks are the player's own";
  EXPECT_TRUE(AdviceLine().contains(QStringLiteral("keep the ringed dice"))) << AdviceLine().toStdString();
  EXPECT_EQ(Main().Table().Saved(), before);
  EXPECT_EQ(Main().Table().State().HeldDice, (OneBased<bool, DiceTotal>{}));

  // The same faces as before, so the rings have to go because of the roll and not because the dice
  // changed.
  Roll({6, 6, 6, 2, 3});
  EXPECT_EQ(Rings(), (std::vector<bool>(5, false))) << "a roll leaves the advice behind";
  // The third roll of the turn: with 1 2 3 4 5 on the table the advice has to name a category,
  // where it named dice after the first roll.
  Roll({1, 2, 3, 4, 5});
  AskForAdvice();
  EXPECT_TRUE(CategoryButton("Large")->Marked());
  EXPECT_TRUE(AdviceLine().contains(QStringLiteral("score Large Straight"))) << AdviceLine().toStdString();
  Click(CategoryButton("Large"));
  EXPECT_FALSE(CategoryButton("Large")->Marked()) << "the scoring takes the mark away";
  EXPECT_EQ(AdviceLine(), QString());
}

TEST_F(AdviceProgramTest, WithTheOptionOnAdviceFollowsEveryRollAndTheReviewShowsEachDecision) {
  WriteOptions({{"ShowAdvice", "1"}});
  StartProgram();
  StartGame({"Ann"}, false);
  // F5 is never pressed in this test. Once the table is ready, the roll alone has to bring up the
  // advice.
  ASSERT_TRUE(QTest::qWaitFor([this] { return program->BestPlayReady(); }, 120000));
  Roll({6, 6, 6, 2, 3});
  ASSERT_TRUE(QTest::qWaitFor([this] { return AdviceLine().contains(QStringLiteral("expected")); }, 120000));
  EXPECT_EQ(Rings(), (std::vector<bool>{true, true, true, false, false}));
  // Ends the first turn after a single roll. The roll that follows belongs to a turn not yet
  // scored, so the review has one row.
  Click(CategoryButton("Chance"));
  Roll({5, 5, 1, 1, 2});
  EXPECT_FALSE(Rings() == std::vector<bool>(5, false)) << "the next turn's roll is advised too";

  QTest::keyClick(&Main(), Qt::Key_F6);
  TGameReview* review = &Active<TGameReview>();
  auto* rows = review->findChild<QTableWidget*>();
  ASSERT_NE(rows, nullptr);
  ASSERT_EQ(rows->rowCount(), 1) << "the first turn's one decision: Chance after one roll";
  // Joins the cells into one text so that the checks do not depend on the columns' order. A cell
  // without an item counts as empty.
  const QString row = [&] {
    QStringList cells;
    for (int column = 0; column < rows->columnCount(); ++column)
      cells << (rows->item(0, column) ? rows->item(0, column)->text() : QString());
    return cells.join(QLatin1Char('|'));
  }();
  EXPECT_TRUE(row.contains(QStringLiteral("Chance"))) << row.toStdString();
  EXPECT_TRUE(row.contains(QStringLiteral("6 6 6 2 3"))) << row.toStdString();
}

// A whole game with the table of best play there from the first roll: the game kept in the store
// carries the review's points lost and luck, and they add up to the total from the optimum.
TEST_F(AdviceProgramTest, AFinishedGameKeepsTheReviewsFigures) {
  // Indexed by the Category of a scoring, so the names have to stay in the order of the category
  // numbers.
  static constexpr std::array<const char*, CategoryCount> Buttons = {
      "Ones",     "Twos",  "Threes", "Fours",     "Fives",  "Sixes",       "Triple",
      "Fourtlet", "Small", "Large",  "FullHouse", "Chance", "KubaroButton"};
  StartProgram();
  ASSERT_TRUE(QTest::qWaitFor([this] { return program->BestPlayReady(); }, 120000));
  StartGame({"Ann"}, false);
  for (int turn = 0; turn < Chance + 1; ++turn) {
    // Only the first die changes from turn to turn: turn 3 rolls 4 2 3 5 6, and turn 6 starts
    // again with a 1.
    Roll({1 + turn % 6, 2, 3, 5, 6});
    const TableSituation now = Main().Table().Situation();
    ASSERT_FALSE(now.Scorings.empty());
    Click(CategoryButton(Buttons[static_cast<std::size_t>(now.Scorings.front().Category)]));
  }
  ASSERT_TRUE(Main().Table().IsGameOver());
  const HistoryRead kept = GameHistory(storeFile).ReadAll();
  ASSERT_EQ(kept.Games.size(), 1U);
  const KeptPlayer& ann = kept.Games.front().Players.front();
  ASSERT_TRUE(ann.PointsLost.has_value());
  ASSERT_TRUE(ann.Luck.has_value());
  EXPECT_GT(*ann.PointsLost, 0.0) << "scoring the first open category is rarely best";
  const double optimum = 247.3282;  // what the strategy program prints for a new game, to four places
  // Points lost lower the optimum and luck raises it: 60 lost and a luck of -10 would mean a total
  // of 177.3282. The tolerance leaves room for the optimum's rounding, which is at most 0.00005.
  EXPECT_NEAR(optimum - *ann.PointsLost + *ann.Luck, ann.Total, 1e-3);
}

}  // namespace
}  // namespace kubaro::testing_ui
