// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader learns of the main window: read through Qt's accessibility interfaces,
// the same ones the desktop's bridge reads.
#include <QAccessible>
#include <QAccessibleActionInterface>

#include "GameWindowFixture.h"

namespace kubaro::testing_ui {
namespace {

class ScreenReaderTest : public GameWindowTest {
 protected:
  static QAccessibleInterface* Reader(QWidget* widget) {
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(widget);
    EXPECT_NE(reader, nullptr);
    return reader;
  }
  QString Name(const QString& control) { return Reader(Control<QWidget>(control))->text(QAccessible::Name); }
  QString CellName(int column, int row) {
    QAccessibleInterface* grid = Reader(Control<QWidget>(QStringLiteral("Scores")));
    QAccessibleInterface* cell = grid->child(row * GridColumnCount + column);
    return cell == nullptr ? QStringLiteral("<none>") : cell->text(QAccessible::Name);
  }
  void PressKey(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
};

TEST_F(ScreenReaderTest, DiceLampsAndPlayerUpSayWhatTheyShow) {
  StartProgram();
  StartGame({"Ann", "Bob"}, false);
  EXPECT_EQ(Name(QStringLiteral("Label1")), QStringLiteral("Three rolls left"));
  EXPECT_EQ(Name(QStringLiteral("PlayerUp")), QStringLiteral("Player up: Ann"));

  Roll({3, 5, 6, 1, 2});
  // Reading order: die 1 and die 4 make the top row, die 2 the middle, dice 3 and 5 the bottom.
  const struct {
    const char* Die;
    const char* Reading;
  } dice[] = {{"Dice1", "Die 1: three"}, {"Dice4", "Die 2: one"}, {"Dice2", "Die 3: five"},
              {"Dice3", "Die 4: six"},   {"Dice5", "Die 5: two"}};
  for (const auto& die : dice) {
    EXPECT_EQ(Name(QString::fromLatin1(die.Die)), QString::fromLatin1(die.Reading));
  }
  EXPECT_EQ(Name(QStringLiteral("Label1")), QStringLiteral("Two rolls left"));
  PressKey(Qt::Key_2);
  EXPECT_EQ(Name(QStringLiteral("Dice4")), QStringLiteral("Die 2: one, kept"));
  EXPECT_EQ(Reader(Control<QWidget>(QStringLiteral("Dice4")))->role(), QAccessible::Button);

  Click(CategoryButton("Sixes"));
  EXPECT_EQ(Name(QStringLiteral("PlayerUp")), QStringLiteral("Player up: Bob"));
}

TEST_F(ScreenReaderTest, CategoriesAreButtonsThatSayTheirScoreAndPressLikeAClick) {
  StartProgram();
  StartGame({"Ann", "Bob"}, false);
  Roll({6, 6, 6, 2, 3});
  QAccessibleInterface* sixes = Reader(CategoryButton("Sixes"));
  EXPECT_EQ(sixes->role(), QAccessible::Button);
  EXPECT_EQ(sixes->text(QAccessible::Name), QStringLiteral("Sixes"));
  EXPECT_EQ(sixes->text(QAccessible::Description), QStringLiteral("Score: 18")) << "the hint is on";
  EXPECT_EQ(Reader(CategoryButton("Ones"))->text(QAccessible::Description), QString()) << "Ones would score nothing";

  ASSERT_NE(sixes->actionInterface(), nullptr);
  sixes->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(Cell(0, 5), QStringLiteral("18"));
  EXPECT_EQ(CellName(0, 5), QStringLiteral("Ann, Sixes: 18"));

  Roll({2, 2, 3, 3, 4});
  Click(CategoryButton("Ones"));
  EXPECT_EQ(CellName(1, 0), QStringLiteral("Bob, Ones: 0"));
  EXPECT_EQ(CellName(0, TotalGridRow), QStringLiteral("Ann, Total: 18"));
  EXPECT_EQ(CellName(2, 0), QString()) << "an empty cell says nothing";
}

TEST_F(ScreenReaderTest, ATripleCellSaysItsColumnAndReadsAZeroAsScoredZero) {
  StartProgram();
  StartGame({"Ann"}, true);
  Roll({2, 2, 3, 3, 4});
  Click(CategoryButton("Sixes"));
  int column = 0;
  while (column < TripleColumns && Cell(column, 5) != QStringLiteral("X")) ++column;
  ASSERT_LT(column, TripleColumns) << "Sixes without a six is scored zero";
  EXPECT_EQ(CellName(column, 5), QStringLiteral("Ann, column %1, Sixes: scored zero").arg(column + 1));
}

TEST_F(ScreenReaderTest, WithoutHintsACategorySaysOnlyItsTitle) {
  WriteOptions({{"ToolTip", "0"}});
  StartProgram();
  StartGame({"Ann"}, false);
  Roll({6, 6, 6, 2, 3});
  QAccessibleInterface* sixes = Reader(CategoryButton("Sixes"));
  EXPECT_EQ(sixes->text(QAccessible::Name), QStringLiteral("Sixes"));
  EXPECT_FALSE(sixes->text(QAccessible::Description).contains(QStringLiteral("18")));
}

}  // namespace
}  // namespace kubaro::testing_ui
