// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "core/advice/GameReview.h"
#include "core/game/TableFixture.h"
#include "core/strategy/RegularTable.h"
#include "ui/controls/LineChart.h"
#include "ui/review/TGameReview.h"

// The review window over a few scripted turns: a tab for each player, a row for each decision.
namespace kubaro::testing_support {
namespace {

// Plays scripted dice and category choices through the game table, lets a GameReview record them
// as a listener, then builds a TGameReview over that record and reads back its labels, grids and
// chart. The fixture tests share one strategy table, computed on the first call and kept until the
// program ends, so the pointer each review takes to it stays valid. Turns have to be played before
// the window is built in these tests.
const strategy::RegularTable& RegularTableOnce() {
  static const strategy::RegularTable table = strategy::RegularTable::Compute();
  return table;
}

// Joins the review to the scripted table for the length of one test. The review is a member, so it
// exists before the constructor body registers it, and the destructor unregisters it before it is
// destroyed; the table never holds a listener that is gone.
class ReviewWindowTest : public TableTest {
 protected:
  ReviewWindowTest() { table.AddListener(review); }
  ~ReviewWindowTest() override { table.RemoveListener(review); }

  // Finds the grid through its tab page, because each player's page uses the same object names and
  // a search from the window could not tell them apart.
  QTableWidget& Rows(TGameReview& window, int tab) {
    auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("Players"));
    return *tabs->widget(tab)->findChild<QTableWidget*>(QStringLiteral("Decisions"));
  }
  // Leaves out the last column, the loss, which the tests check separately as a number.
  static QStringList RowTexts(const QTableWidget& rows, int row) {
    QStringList texts;
    for (int column = 0; column < rows.columnCount() - 1; ++column) texts << rows.item(row, column)->text();
    return texts;
  }
  QString Label(QWidget& parent, const char* name) { return parent.findChild<QLabel*>(QLatin1String(name))->text(); }

  GameReview review{table, &RegularTableOnce()};
};

TEST_F(ReviewWindowTest, ShowsEveryDecisionOfEachPlayer) {
  StartGame(GameMode::Regular, 2);
  Turn({6, 6, 6, 6, 6}, Ones);  // Ann gives the five sixes away
  Turn({1, 2, 3, 4, 5}, LargeStraight);
  Roll({2, 2, 3, 5, 6});
  // Dice count from 1 here: clicking 1 and 2 holds the two twos of 2 2 3 5 6, which the review
  // later words as "Roll, keeping 2 2".
  table.DiceClick(1);
  table.DiceClick(2);
  Roll({2, 2, 2, 4, 1});
  table.TwosClick();

  TGameReview window(review);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("Players"));
  ASSERT_EQ(tabs->count(), 2);
  EXPECT_EQ(tabs->tabText(0), QStringLiteral("Ann"));
  EXPECT_EQ(tabs->tabText(1), QStringLiteral("Bob"));

  QTableWidget& ann = Rows(window, 0);
  // Rolling again is a decision of its own, so Ann's two turns give three rows: Ones, the reroll
  // with 2 rolls left, and Twos with 1 left.
  ASSERT_EQ(ann.rowCount(), 3);
  EXPECT_EQ(RowTexts(ann, 0), (QStringList{"1", "6 6 6 6 6", "2", "Ones", "Kubaro!"}));
  // Only the first four cells are compared; the fifth, the best choice, comes from the computed
  // strategy.
  EXPECT_EQ(RowTexts(ann, 1).mid(0, 4), (QStringList{"2", "2 2 3 5 6", "2", "Roll, keeping 2 2"}));
  EXPECT_EQ(RowTexts(ann, 2).mid(0, 4), (QStringList{"2", "2 2 2 4 1", "1", "Twos"}));
  const auto& decisions = review.Players()[0].Decisions;
  for (int row = 0; row < 3; ++row) {
    const double lost = decisions[static_cast<std::size_t>(row)].Lost;
    QTableWidgetItem* cell = ann.item(row, ann.columnCount() - 1);
    // The text is rounded to one decimal, but bold and icon follow the unrounded loss, so both are
    // checked against the review's own value.
    EXPECT_EQ(cell->text(), QString::number(lost, 'f', 1)) << row;
    EXPECT_EQ(cell->font().bold(), lost > TGameReview::NotableLoss) << row;
    EXPECT_EQ(!cell->icon().isNull(), lost > TGameReview::NotableLoss) << row;
  }
  EXPECT_GT(decisions[0].Lost, 2.0) << "five sixes in Ones stand out";

  QTableWidget& bob = Rows(window, 1);
  ASSERT_EQ(bob.rowCount(), 1);
  EXPECT_EQ(RowTexts(bob, 0), (QStringList{"1", "1 2 3 4 5", "2", "Large Straight", "Large Straight"}));
  EXPECT_EQ(bob.item(0, bob.columnCount() - 1)->text(), QStringLiteral("0.0"));
  EXPECT_FALSE(bob.item(0, bob.columnCount() - 1)->font().bold());

  EXPECT_TRUE(Label(*tabs->widget(0), "Totals").contains(QStringLiteral("not yet")));
  EXPECT_FALSE(Label(window, "Note").contains(QStringLiteral("estimate")));
  auto* chart = tabs->widget(0)->findChild<LineChart*>(QStringLiteral("Chart"));
  // The second series appears only with a final score, as the next test shows.
  ASSERT_EQ(chart->SeriesShown().size(), 1u) << "no final score yet";
  EXPECT_EQ(chart->SeriesShown()[0].Points.size(), 4u) << "the start and three decisions";
}

TEST_F(ReviewWindowTest, ShowsTheFinalScoreOnceTheGameIsOver) {
  StartGame(GameMode::Regular, 1);
  Play(AnnPlan);
  TGameReview window(review);
  const PlayerReview& ann = review.Players()[0];
  auto* chart = window.findChild<LineChart*>(QStringLiteral("Chart"));
  ASSERT_EQ(chart->SeriesShown().size(), 2u);
  EXPECT_EQ(chart->SeriesShown()[1].Points.back().y(), *ann.Final);
  // Each entry of the plan leads to one decision, hence one row per entry.
  EXPECT_EQ(Rows(window, 0).rowCount(), static_cast<int>(AnnPlan.size()));
  EXPECT_TRUE(Label(window, "Totals").contains(QString::number(*ann.Final)));
}

TEST_F(ReviewWindowTest, TripleFiguresSayTheyAreEstimates) {
  StartGame(GameMode::Triple, 1);
  Turn({1, 2, 3, 4, 6}, FiveOfAKind);
  TGameReview window(review);
  EXPECT_TRUE(Label(window, "Note").contains(QStringLiteral("estimates")));
  EXPECT_TRUE(Label(window, "Totals").contains(QStringLiteral("(estimates)")));
  QTableWidget& rows = Rows(window, 0);
  ASSERT_EQ(rows.rowCount(), 1);
  EXPECT_EQ(rows.item(0, 3)->text(), QStringLiteral("Kubaro!"));
  EXPECT_EQ(rows.horizontalHeaderItem(rows.columnCount() - 1)->text(), QStringLiteral("Lost (est.)"));
  // The title as drawn is read only once the window is exposed; the checks above need no visible
  // window.
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const auto* chart = window.findChild<LineChart*>(QStringLiteral("Chart"));
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(chart->YTitleAsDrawn(), chart->YTitle()) << "the axis title is drawn whole";
}

TEST(ReviewWindowWithoutTableTest, SaysTheGameWasNotWeighed) {
  RecordingEffects effects;
  FakeStore store;
  ScriptedRandom random;
  GameTable table(effects, store, random);
  GameReview review(table, nullptr);
  // This review is not registered with the table, so the start of the game is reported to it by
  // hand. Without a strategy table it lists no decisions.
  review.GameStarted(GameMode::Regular, {"Ann"});
  TGameReview window(review);
  EXPECT_TRUE(window.findChild<QLabel*>(QStringLiteral("Note"))->text().contains(QStringLiteral("not weighed")));
  EXPECT_EQ(window.findChild<QTableWidget*>(QStringLiteral("Decisions"))->rowCount(), 0);
}

}  // namespace
}  // namespace kubaro::testing_support
