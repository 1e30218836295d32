// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <set>

#include "GameWindowFixture.h"

namespace kubaro::testing_ui {
namespace {

// Plays the game through its main window the way a player would, then checks the score grid, the
// buttons, the sounds and the stored top-ten values. Each test starts the program itself, and most
// then start a game and feed it chosen dice, so that every score can be worked out beforehand.
// Where an action must change nothing, a Snapshot is taken before it and compared with one taken
// after. Options have to be written before the program starts, and a window must be active again
// before more input is sent to it.
constexpr Faces Straight = {1, 2, 3, 4, 5};
// The order matters, since tests use the index as the category. The one-player game stops after
// the first twelve, without KubaroButton, while the Triple game goes through all thirteen. The
// index is not always the grid row: FullHouse is index 10 but row 11.
constexpr std::array<const char*, 13> ButtonNames = {"Ones",      "Twos",   "Threes",      "Fours", "Fives",
                                                     "Sixes",     "Triple", "Fourtlet",    "Small", "Large",
                                                     "FullHouse", "Chance", "KubaroButton"};

// What a player sees of a game, to compare before and after.
struct Snapshot {
  // Stored column by column, fifteen rows each, so Cell(1, 11) is entry 26.
  QStringList Cells;
  QString PlayerUp;
  bool RollEnabled;
  // Roll1 to Roll3, so entry 0 is Roll1.
  std::vector<bool> Lamps;
  std::vector<bool> Buttons;

  // Defaulted, so a member added later is compared without further work, as long as Take fills it.
  bool operator==(const Snapshot&) const = default;
};

class KubaroFormTest : public GameWindowTest {
 protected:
  Snapshot Take() {
    // The initializers follow the order of the members; the three lists start empty and are filled
    // below.
    Snapshot shot{{}, PlayerUp(), RollButton()->isEnabled(), {}, {}};
    // Four columns are read whatever the kind of game, so two snapshots line up entry by entry.
    for (int column = 0; column < 4; ++column) {
      for (int row = 0; row < 15; ++row) shot.Cells << Cell(column, row);
    }
    for (int lamp = 1; lamp <= 3; ++lamp) shot.Lamps.push_back(Shows(QStringLiteral("Roll%1").arg(lamp)));
    for (const char* name : ButtonNames) shot.Buttons.push_back(CategoryButton(name)->isVisible());
    return shot;
  }

  int Count(const std::string& sound) const {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound));
  }
};

// Before a game the category buttons are visible yet do nothing, so visibility alone does not mean
// that a category can be scored.
TEST_F(KubaroFormTest, BeforeTheFirstGameNothingCanBePlayed) {
  StartProgram();
  EXPECT_FALSE(RollButton()->isEnabled());
  EXPECT_FALSE(Control<QWidget>(QStringLiteral("Replay"))->isEnabled());
  for (const char* name : ButtonNames) EXPECT_TRUE(CategoryButton(name)->isVisible()) << name;
  // Dice are numbered from 1, so entry 0 of DieFace is not looked at.
  for (int die = 1; die <= 5; ++die) EXPECT_EQ(Main().Table().View().DieFace[die], 6);
  EXPECT_EQ(RollButton()->toolTip(), QStringLiteral("Start a New Game First"));
  const Snapshot before = Take();
  // A category, a die and the space bar are the three ways to play, and each must be ignored here.
  Click(CategoryButton("Chance"));
  Click(Control<QWidget>(QStringLiteral("Dice1")));
  QTest::keyClick(&Main(), Qt::Key_Space);
  EXPECT_EQ(Take(), before);
  // A Snapshot holds no keep marks, so the click on the die needs a check of its own.
  EXPECT_FALSE(Shows(QStringLiteral("check1")));
}

// Names that look like markup are still names: drawn as typed, not as formatting or as nothing.
TEST_F(KubaroFormTest, PlayerUpShowsANameAsTyped) {
  StartProgram();
  StartGame({"<Big Al>", "<b>Ann</b>"}, false);
  auto* playerUp = Control<QLabel>(QStringLiteral("PlayerUp"));
  for (const QString& name : {QStringLiteral("<Big Al>"), QStringLiteral("<b>Ann</b>")}) {
    ASSERT_EQ(PlayerUp(), name);
    // A label that read the name as rich text would give the tags no room, and its size hint would
    // be narrower than the plain text.
    EXPECT_GE(playerUp->sizeHint().width(), playerUp->fontMetrics().horizontalAdvance(name)) << name.toStdString();
    // Scoring ends Ann's or Al's turn, which brings the next name up for the second pass.
    Roll(Straight);
    Click(CategoryButton("Chance"));
  }
}

TEST_F(KubaroFormTest, OnePlayerRegularGamePlayedToTheEndEntersTheTopTen) {
  StartProgram();
  StartGame({"Ann"}, false);
  EXPECT_TRUE(RollButton()->isEnabled());
  EXPECT_EQ(PlayerUp(), QStringLiteral("Ann"));
  EXPECT_TRUE(Shows(QStringLiteral("Player1Show")));
  // Twelve entries end this game although KubaroButton is never used.
  for (int category = 0; category < 12; ++category) {
    Roll(Straight);
    Click(CategoryButton(ButtonNames[category]));
    // The twelfth entry ends the game, so the state of its button is left unchecked.
    if (category < 11) {
      EXPECT_FALSE(CategoryButton(ButtonNames[category])->isVisible()) << ButtonNames[category];
    }
  }
  EXPECT_EQ(Cell(0, 0), QStringLiteral("1"));
  EXPECT_EQ(Cell(0, 5), QStringLiteral("0"));
  // 1 + 2 + 3 + 4 + 5 = 15 above, then 30 for Small, 40 for Large and 15 for Chance make 100.
  // Sixes, Triple, Fourtlet and FullHouse give 0 with these dice.
  EXPECT_EQ(Cell(0, 14), QStringLiteral("100"));

  ASSERT_EQ(GameOverWindows().size(), 1u);
  QWidget* gameOver = GameOverWindows().front();
  EXPECT_EQ(gameOver->windowTitle(), QStringLiteral("Game Over, Loser!"));
  EXPECT_FALSE(RollButton()->isEnabled());
  EXPECT_TRUE(Control<QWidget>(QStringLiteral("Replay"))->isEnabled());
  EXPECT_EQ(Count("roll.wav"), 12);
  ASSERT_FALSE(sounds.empty());
  EXPECT_EQ(sounds.back(), "gameover.wav");
  EXPECT_EQ(ReadValue(store::RegularTableKey, "Score1"), "100");
  EXPECT_EQ(ReadValue(store::RegularTableKey, "ScoreName1"), "Ann");

  // Leaving the game-over window starts no new game.
  ASSERT_TRUE(WaitActive(*gameOver));
  // Taken with the game-over window still open, so that closing it is the only thing between the
  // two snapshots.
  const Snapshot atEnd = Take();
  Click(gameOver->findChild<QPushButton*>(QStringLiteral("Exit")));
  EXPECT_FALSE(gameOver->isVisible());
  ASSERT_TRUE(WaitActive(Main()));
  EXPECT_EQ(Take(), atEnd);
  EXPECT_FALSE(RollButton()->isEnabled());
}

TEST_F(KubaroFormTest, TwoPlayerTripleGameWithPausesCountsEveryEntry) {
  WriteOptions({{"TriplePause", "1"}});
  StartProgram();
  QStringList behindFirstPause;
  // Runs while a pause message is open. Only the first pause fills the list; later ones find it
  // filled and leave it alone.
  AnswerPauseMessages([&] {
    if (behindFirstPause.isEmpty()) behindFirstPause << Cell(0, 0) << Cell(0, 14) << PlayerUp();
  });
  StartGame({"Ann", "Bob"}, true);
  EXPECT_TRUE(Shows(QStringLiteral("KubrPic")));
  EXPECT_TRUE(Shows(QStringLiteral("TotalLabel")));
  EXPECT_TRUE(Shows(QStringLiteral("KubrTotal")));

  Roll(Straight);
  Click(CategoryButton("Ones"));
  EXPECT_EQ(pauseTexts, QStringList{QStringLiteral("Press ok to continue.")});
  // Behind the message: Ann's sheet with her new entry and its total, and Bob up next.
  EXPECT_EQ(behindFirstPause, (QStringList{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("Bob")}));
  // The message took the activation, and the main window needs it back before the next clicks.
  ASSERT_TRUE(WaitActive(Main()));
  EXPECT_EQ(PlayerUp(), QStringLiteral("Bob"));
  EXPECT_TRUE(Shows(QStringLiteral("Player2Show")));
  EXPECT_FALSE(Shows(QStringLiteral("Player1Show")));
  EXPECT_EQ(Cell(0, 0), QStringLiteral("0")) << "after the pause the grid shows Bob's sheet, where nothing shows 0";
  EXPECT_TRUE(RollButton()->isEnabled()) << "closing the message restarted nothing";

  // Then every category three times for each player, the dice always showing 1 2 3 4 5:
  // per column 15 above (no bonus) and 30 + 40 + 15 below, so 100, 200 and 300.
  std::array<std::deque<int>, 2> queues;
  // Each queue gets 3 * 13 = 39 categories, pass by pass, so a category comes round again only
  // after the other twelve.
  for (auto& queue : queues) {
    for (int pass = 0; pass < 3; ++pass) {
      for (int category = 0; category < 13; ++category) queue.push_back(category);
    }
  }
  queues[0].pop_front();  // Ann's Ones, scored above
  int player = 1;         // Bob is up
  // Bob has 39 entries left and Ann 38, and Bob begins. They alternate until Bob's last entry,
  // when Ann is up with an empty queue and the loop ends after 77 turns.
  while (!queues[player].empty()) {
    const int category = queues[player].front();
    queues[player].pop_front();
    // A category has to stay on offer until its third column is filled.
    ASSERT_TRUE(CategoryButton(ButtonNames[category])->isVisible()) << ButtonNames[category];
    Roll(Straight);
    Click(CategoryButton(ButtonNames[category]));
    player = 1 - player;
    // With 33 left Bob has made six entries, and so has Ann, counting the Ones scored before the
    // loop. She is up again, so the grid shows her sheet with Sixes just filled. A scored zero
    // reads X here, not 0 as in the Regular game.
    if (player == 0 && queues[1].size() == 33) {
      EXPECT_EQ(Cell(0, 5), QStringLiteral("X")) << "Ann's Sixes scored nothing";
    }
  }
  // Two players with 39 entries each make 78 turns, with one roll and one pause for each.
  EXPECT_EQ(pauseTexts.size(), 78);
  EXPECT_EQ(Count("roll.wav"), 78);
  ASSERT_EQ(GameOverWindows().size(), 1u);
  EXPECT_EQ(ReadValue(store::TripleTableKey, "Score1"), "600");
  EXPECT_EQ(ReadValue(store::TripleTableKey, "Score2"), "600");
  // Both players end with 100 + 200 + 300 = 600, so a set is used and either name may come first.
  const std::set<std::string> names = {ReadValue(store::TripleTableKey, "ScoreName1"),
                                       ReadValue(store::TripleTableKey, "ScoreName2")};
  EXPECT_EQ(names, (std::set<std::string>{"Ann", "Bob"}));
  EXPECT_EQ(ReadValue(store::RegularTableKey, "Score1"), "") << "a Triple game leaves the Regular table alone";
}

TEST_F(KubaroFormTest, NewGameThenCancelLeavesTheGameAsItWas) {
  StartProgram();
  StartGame({"Ann", "Bob"}, false);
  Roll(Straight);
  Click(CategoryButton("Ones"));
  // Bob's roll is left unscored, so there is a turn in progress that the cancelled dialog could
  // disturb.
  Roll({6, 6, 2, 2, 2});
  const Snapshot during = Take();
  ASSERT_EQ(PlayerUp(), QStringLiteral("Bob"));

  OpenSetup();
  // Other names, another number of players and the other kind of game, so that any setting leaking
  // through would show.
  FillSetup({"Cy", "Di", "Ed"}, true);
  Click(Dialog().findChild<QPushButton*>(QStringLiteral("Cancel")));
  ASSERT_TRUE(WaitActive(Main()));
  EXPECT_FALSE(Dialog().isVisible());
  EXPECT_EQ(Take(), during);
  Click(CategoryButton("FullHouse"));
  // Column 1 is Bob's. Two sixes and three twos make a full house, worth 25.
  EXPECT_EQ(Cell(1, 11), QStringLiteral("25")) << "Bob's roll still counts";
}

TEST_F(KubaroFormTest, ReplayStartsAgainWithTheSamePlayers) {
  StartProgram();
  StartGame({"Ann", "Bob"}, false);
  Roll(Straight);
  Click(CategoryButton("Chance"));
  Click(Control<QWidget>(QStringLiteral("Replay")));
  ASSERT_TRUE(WaitActive(Main()));
  // Ann's Chance would still show 15 here if the sheets had not been emptied.
  EXPECT_EQ(Cell(0, 12), QString());
  EXPECT_EQ(PlayerUp(), QStringLiteral("Ann"));
  EXPECT_TRUE(CategoryButton("Chance")->isVisible());
  EXPECT_TRUE(RollButton()->isEnabled());
}

TEST_F(KubaroFormTest, KeepMarksFollowTheDiceAndHeldDiceKeepTheirFaces) {
  StartProgram();
  StartGame({"Ann"}, false);
  Click(Control<QWidget>(QStringLiteral("Dice2")));
  EXPECT_FALSE(Shows(QStringLiteral("Check2"))) << "no die can be kept before the first roll";
  Roll({1, 2, 3, 4, 5});
  EXPECT_EQ(sounds.back(), "roll.wav");
  Click(Control<QWidget>(QStringLiteral("Dice2")));
  Click(Control<QWidget>(QStringLiteral("Dice4")));
  EXPECT_TRUE(Shows(QStringLiteral("Check2")));
  EXPECT_TRUE(Shows(QStringLiteral("Check4")));
  // The second list marks the held dice, and the zeros fill their places. Dice 2 and 4 must come
  // out as 2 and 4, not 0.
  Roll({6, 0, 6, 0, 6}, {false, true, false, true, false});
  const auto& dice = Main().Table().State().DiceValues;
  EXPECT_EQ((Faces{dice[1], dice[2], dice[3], dice[4], dice[5]}), (Faces{6, 2, 6, 4, 6}));
  EXPECT_EQ(Main().Table().View().DieFace[3], 6);
  // The lamps tell the rolls left: after two of three rolls Roll1 is lit and Roll2 is not.
  EXPECT_TRUE(Shows(QStringLiteral("Roll1")));
  EXPECT_FALSE(Shows(QStringLiteral("Roll2")));

  Click(Control<QWidget>(QStringLiteral("NoChecks")));
  EXPECT_FALSE(Shows(QStringLiteral("Check2")));
  EXPECT_FALSE(Shows(QStringLiteral("Check4")));
}

TEST_F(KubaroFormTest, TheSpaceBarRollsUntilTheThirdRoll) {
  StartProgram();
  StartGame({"Ann"}, false);
  ASSERT_EQ(QApplication::focusWidget(), RollButton());
  // This only sets the faces of the next roll; the key press below has to start it.
  random.ScriptRoll(Straight);
  QTest::keyClick(RollButton(), Qt::Key_Space);  // the focused Roll button takes the space bar itself
  EXPECT_EQ(Main().Table().State().RollCount, 1);

  // With the focus gone from the button, the keys sent to the window test the window's own
  // handling.
  RollButton()->clearFocus();
  QTest::keyClick(&Main(), Qt::Key_A);
  EXPECT_EQ(Main().Table().State().RollCount, 1) << "other keys do nothing";
  random.ScriptRoll(Straight);
  QTest::keyClick(&Main(), Qt::Key_Space);  // typed into the window itself
  EXPECT_EQ(Main().Table().State().RollCount, 2);
  random.ScriptRoll(Straight);
  QTest::keyClick(&Main(), Qt::Key_Space);
  EXPECT_EQ(Main().Table().State().RollCount, 3);
  EXPECT_FALSE(RollButton()->isEnabled());
  EXPECT_FALSE(Shows(QStringLiteral("Roll1")));
  // No faces are scripted for this press, because a fourth roll must not happen. The sound count
  // below confirms it.
  QTest::keyClick(&Main(), Qt::Key_Space);
  EXPECT_EQ(Main().Table().State().RollCount, 3);
  EXPECT_EQ(Count("roll.wav"), 3);
}

TEST_F(KubaroFormTest, UndoFromTheMenuShortcutOrTheButtonTakesTheScoringBack) {
  StartProgram();
  StartGame({"Ann"}, false);
  EXPECT_EQ(RollButton()->toolTip(), QStringLiteral("Click here to roll"));
  auto* undoButton = Control<QToolButton>(QStringLiteral("UndoButton"));
  auto* undoItem = Control<QAction>(QStringLiteral("Undo"));
  struct Way {
    std::function<void()> Undo;
    const char* Instead;  // where the same roll goes after the undo
    int Row;
    const char* Score;
  };
  // Each way scores the roll elsewhere after its undo, so the first pass uses up FullHouse and the
  // second needs Chance: 3 + 3 + 3 + 2 + 2 = 13.
  const Way ways[] = {
      {[&] { QTest::keyClick(&Main(), Qt::Key_Z, Qt::ControlModifier); }, "FullHouse", 11, "25"},
      {[&] { Click(undoButton); }, "Chance", 12, "13"},
  };
  for (const Way& way : ways) {
    Roll({3, 3, 3, 2, 2});
    // In the second pass the FullHouse entry came just before, so this also shows that a new roll
    // ends the chance to undo it.
    EXPECT_FALSE(undoButton->isEnabled());
    Click(CategoryButton("Threes"));
    EXPECT_EQ(Cell(0, 2), QStringLiteral("9"));
    EXPECT_TRUE(undoButton->isEnabled());
    EXPECT_TRUE(undoItem->isEnabled());
    way.Undo();
    EXPECT_EQ(Cell(0, 2), QString());
    EXPECT_TRUE(CategoryButton("Threes")->isVisible());
    EXPECT_FALSE(undoButton->isEnabled());
    EXPECT_FALSE(undoItem->isEnabled());
    // No new roll is made: the undo must bring back the dice along with the open category.
    Click(CategoryButton(way.Instead));
    EXPECT_EQ(Cell(0, way.Row), QString::fromLatin1(way.Score));
  }
}

TEST_F(KubaroFormTest, TheSoundsPlayOnlyWhenSoundIsOn) {
  for (const bool on : {true, false}) {
    WriteOptions({{"Sound", on ? "1" : "0"}});
    // The list outlives the program, so the sounds of the first pass would otherwise count in the
    // second.
    sounds.clear();
    StartProgram();
    StartGame({"Ann"}, false);
    Roll({4, 4, 4, 4, 4});
    Click(CategoryButton("KubaroButton"));
    EXPECT_EQ(Cell(0, 13), QStringLiteral("50"));
    const std::vector<std::string> expected =
        on ? std::vector<std::string>{"roll.wav", "kubaro.wav"} : std::vector<std::string>{};
    EXPECT_EQ(sounds, expected) << (on ? "on" : "off");
    program.reset();
    ForgetSavedGame();  // the claim was saved: the next start would offer it first
  }
}

TEST_F(KubaroFormTest, F2OpensTheSetUpDialog) {
  StartProgram();
  QTest::keyClick(&Main(), Qt::Key_F2);
  EXPECT_TRUE(WaitActive(Dialog()));
}

TEST_F(KubaroFormTest, ReadMeOpensTheDocumentAndLeavesTheGameAlone) {
  StartProgram();
  StartGame({"Ann"}, false);
  Roll(Straight);
  const Snapshot during = Take();
  Control<QAction>(QStringLiteral("KubaroDocument1"))->trigger();
  EXPECT_EQ(documents.opened, QStringList{QStringLiteral("Readme.doc")});
  EXPECT_EQ(Take(), during);
}

TEST_F(KubaroFormTest, ExitAndClosingTheWindowEndTheProgram) {
  enum class Way { ExitPicture, ExitMenu, CloseBox };
  for (const Way way : {Way::ExitPicture, Way::ExitMenu, Way::CloseBox}) {
    StartProgram();
    QTimer stuck;  // ends the loop when the program does not
    stuck.setSingleShot(true);
    QObject::connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    stuck.start(10000);
    // The zero timer fires only once exec runs. Asking the application to quit before that would
    // have no effect, and the loop would go on until the other timer.
    QTimer::singleShot(0, &Main(), [this, way] {
      switch (way) {
        case Way::ExitPicture: Click(Control<QWidget>(QStringLiteral("ExitGame"))); break;
        case Way::ExitMenu: Control<QAction>(QStringLiteral("Exit2"))->trigger(); break;
        case Way::CloseBox: Main().close(); break;
      }
    });
    // A normal end gives 0, and the ten-second timer gives 1.
    EXPECT_EQ(QApplication::exec(), 0) << static_cast<int>(way);
    program.reset();
  }
}

}  // namespace
}  // namespace kubaro::testing_ui
