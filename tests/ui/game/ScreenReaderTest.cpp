// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader learns of the main window: read through Qt's accessibility interfaces,
// the same ones the desktop's bridge reads.
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "GameWindowFixture.h"

namespace kubaro::testing_ui {
namespace {

// The names a screen reader is told of, in order, while a Listener lives.
std::vector<std::string>* heardNames = nullptr;

// A plain function, since Qt takes a function pointer that can carry no object; the list is
// therefore reached through heardNames. The name is read while the event is handled, so it is the
// one in force at that moment. Events other than name changes are dropped.
void Hear(QAccessibleEvent* event) {
  if (heardNames == nullptr || event->type() != QAccessible::NameChanged) return;
  // An event may have no interface, and then there is no name to record.
  if (QAccessibleInterface* reader = event->accessibleInterface())
    heardNames->push_back(reader->text(QAccessible::Name).toStdString());
}

// Takes the place of the desktop's bridge: accessibility is on, as with a screen reader running,
// and every accessibility event comes to Hear.
class Listener {
 public:
  // Installing a handler returns the one before it, which is kept for the destructor. The list is
  // set before accessibility is switched on, so no name is lost in between.
  Listener() : before_(QAccessible::installUpdateHandler(&Hear)) {
    heardNames = &heard_;
    Bridge()->setActive(true);
  }
  // Sets heardNames to null, not to an earlier list, so only one Listener may live at a time.
  ~Listener() {
    Bridge()->setActive(false);
    heardNames = nullptr;
    QAccessible::installUpdateHandler(before_);
  }
  // A copy would put the old handler back a second time, while heardNames still pointed into the
  // original.
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;

  // What was heard since the last call.
  std::vector<std::string> Take() { return std::exchange(heard_, {}); }
  // The same, in alphabetical order: what was heard, whatever came first.
  std::multiset<std::string> TakeAll() {
    // Kept in a variable because both iterators must come from the same vector, and a second Take
    // would return an empty one.
    const std::vector<std::string> heard = Take();
    return {heard.begin(), heard.end()};
  }

 private:
  static QPlatformAccessibility* Bridge() { return QGuiApplicationPrivate::platformIntegration()->accessibility(); }

  QAccessible::UpdateHandler before_;
  std::vector<std::string> heard_;
};

class ScreenReaderTest : public GameWindowTest {
 protected:
  // Uses EXPECT because ASSERT needs a function that returns void. A test therefore goes on after
  // a null reader and may crash on it.
  static QAccessibleInterface* Reader(QWidget* widget) {
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(widget);
    EXPECT_NE(reader, nullptr);
    return reader;
  }
  QString Name(const QString& control) { return Reader(Control<QWidget>(control))->text(QAccessible::Name); }
  QString CellName(int column, int row) {
    QAccessibleInterface* grid = Reader(Control<QWidget>(QStringLiteral("Scores")));
    // The children of the grid are counted row by row, so row 5, column 0 is child 5 *
    // GridColumnCount.
    QAccessibleInterface* cell = grid->child(row * GridColumnCount + column);
    // A missing cell gets a text of its own, since an empty cell also has an empty name.
    return cell == nullptr ? QStringLiteral("<none>") : cell->text(QAccessible::Name);
  }
  // Goes to whichever widget has the focus, so a test needs one focused when it calls this.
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
  } dice[] = {{"Dice1", "Die 1: three"},
              {"Dice4", "Die 2: one"},
              {"Dice2", "Die 3: five"},
              {"Dice3", "Die 4: six"},
              {"Dice5", "Die 5: two"}};
  for (const auto& die : dice) {
    EXPECT_EQ(Name(QString::fromLatin1(die.Die)), QString::fromLatin1(die.Reading));
  }
  EXPECT_EQ(Name(QStringLiteral("Label1")), QStringLiteral("Two rolls left"));
  // The number keys follow the reading order too: 2 keeps the control Dice4, which is read as die
  // 2.
  PressKey(Qt::Key_2);
  EXPECT_EQ(Name(QStringLiteral("Dice4")), QStringLiteral("Die 2: one, kept"));
  EXPECT_EQ(Reader(Control<QWidget>(QStringLiteral("Dice4")))->role(), QAccessible::Button);

  Click(CategoryButton("Sixes"));
  EXPECT_EQ(Name(QStringLiteral("PlayerUp")), QStringLiteral("Player up: Bob"));
}

TEST_F(ScreenReaderTest, ARollIsHeardDieByDieWhenTheDiceRestWithTheRollsLeft) {
  StartProgram();
  StartGame({"Ann", "Bob"}, false);
  // Created after the game has started, so the names announced during the start are not in the
  // list.
  Listener listener;
  Roll({3, 5, 6, 1, 2});
  // A multiset keeps repeats, so a die announced twice would fail here, while the order of the
  // dice is left open.
  EXPECT_EQ(listener.TakeAll(), (std::multiset<std::string>{"Die 1: three", "Die 2: one", "Die 3: five", "Die 4: six",
                                                            "Die 5: two", "Two rolls left"}));

  PressKey(Qt::Key_2);
  EXPECT_EQ(listener.Take(), std::vector<std::string>{"Die 2: one, kept"});
  // Die 1 comes up three again and die 4 six again: a screen reader hears them all the same,
  // and not the kept die, which did not roll.
  Roll({3, 1, 6, 6, 4}, {false, false, false, true, false});
  EXPECT_EQ(listener.TakeAll(),
            (std::multiset<std::string>{"Die 1: three", "Die 3: one", "Die 4: six", "Die 5: four", "One roll left"}));
}

TEST_F(ScreenReaderTest, AScoreAndThePlayerUpAreHeardThenTheGameOver) {
  StartProgram();
  StartGame({"Ann", "Bob"}, false);
  Roll({6, 6, 6, 2, 3});
  // Created after the roll, so only what the scoring announces is heard.
  Listener listener;
  Click(CategoryButton("Sixes"));
  std::multiset<std::string> heard = listener.TakeAll();
  // Three sixes make 18, which is also Ann's total so far. Other names may be heard as well; these
  // three must come exactly once.
  for (const char* reading : {"Ann, Sixes: 18", "Ann, Total: 18", "Player up: Bob"}) {
    EXPECT_EQ(heard.count(reading), 1U) << reading;
  }
  EXPECT_EQ(heard.count("Game over"), 0U);

  Roll({1, 2, 3, 4, 6});
  Click(CategoryButton("Sixes"));
  // Sixes is already filled for both, so these eleven complete the twelve entries each that end
  // the game.
  for (const char* category :
       {"Ones", "Twos", "Threes", "Fours", "Fives", "Triple", "Fourtlet", "Small", "Large", "FullHouse", "Chance"}) {
    for (int player = 0; player < 2; ++player) {
      Roll({1, 2, 3, 4, 6});
      Click(CategoryButton(category));
    }
  }
  ASSERT_FALSE(GameOverWindows().empty());
  heard = listener.TakeAll();
  EXPECT_EQ(heard.count("Game over"), 1U);
  // 1 + 2 + 3 + 4 + 6 = 16, from Bob's last turn.
  EXPECT_EQ(heard.count("Bob, Chance: 16"), 1U);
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
  // Presses through the accessibility interface without a mouse event, and must score the roll
  // just as a click does.
  sixes->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(Cell(0, 5), QStringLiteral("18"));
  EXPECT_EQ(CellName(0, 5), QStringLiteral("Ann, Sixes: 18"));

  Roll({2, 2, 3, 3, 4});
  Click(CategoryButton("Ones"));
  // No die shows a one, and a Regular game reads that entry as 0, not as scored zero.
  EXPECT_EQ(CellName(1, 0), QStringLiteral("Bob, Ones: 0"));
  EXPECT_EQ(CellName(0, TotalGridRow), QStringLiteral("Ann, Total: 18"));
  EXPECT_EQ(CellName(2, 0), QString()) << "an empty cell says nothing";
}

TEST_F(ScreenReaderTest, ATripleCellSaysItsColumnAndReadsAZeroAsScoredZero) {
  StartProgram();
  StartGame({"Ann"}, true);
  Roll({2, 2, 3, 3, 4});
  Click(CategoryButton("Sixes"));
  // The test does not assume which column takes the entry; it looks for the X. The bound is tested
  // first, so no cell beyond the last column is read.
  int column = 0;
  while (column < TripleColumns && Cell(column, 5) != QStringLiteral("X")) ++column;
  ASSERT_LT(column, TripleColumns) << "Sixes without a six is scored zero";
  // Columns are spoken from 1, so column 0 is read as column 1.
  EXPECT_EQ(CellName(column, 5), QStringLiteral("Ann, column %1, Sixes: scored zero").arg(column + 1));
}

TEST_F(ScreenReaderTest, WithoutHintsACategorySaysOnlyItsTitle) {
  WriteOptions({{"ToolTip", "0"}});
  StartProgram();
  StartGame({"Ann"}, false);
  Roll({6, 6, 6, 2, 3});
  QAccessibleInterface* sixes = Reader(CategoryButton("Sixes"));
  EXPECT_EQ(sixes->text(QAccessible::Name), QStringLiteral("Sixes"));
  // Only the score must be absent; the description may hold other text.
  EXPECT_FALSE(sixes->text(QAccessible::Description).contains(QStringLiteral("18")));
}

}  // namespace
}  // namespace kubaro::testing_ui
