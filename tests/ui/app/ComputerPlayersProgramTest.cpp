// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QMenu>

#include <random>
#include <string>
#include <vector>

#include "core/game/TableFakes.h"
#include "core/records/TopTenTable.h"
#include "ui/game/GameWindowFixture.h"
#include "ui/records/TStatistics.h"

// The computer at the table through the program's windows: a person plays by clicks against the
// three strengths, the computer's turns play themselves, and only the person reaches the Top Ten.
namespace kubaro::testing_ui {
namespace {

constexpr std::array<const char*, CategoryCount> ButtonNames = {"Ones",      "Twos",   "Threes",      "Fours", "Fives",
                                                                "Sixes",     "Triple", "Fourtlet",    "Small", "Large",
                                                                "FullHouse", "Chance", "KubaroButton"};

class ComputerPlayersProgramTest : public GameWindowTest {
 protected:
  ComputerPlayersProgramTest() { dice = &seeded; }

  void StartAgainstTheComputer(bool triple) {
    StartProgram();
    OpenSetup();
    FillSetup({"Ann", "Eddy", "Gus", "Xena"}, triple);
    ChooseKinds({PlayerKind::Person, PlayerKind::Easy, PlayerKind::Good, PlayerKind::Expert});
    Click(Dialog().findChild<QPushButton*>(QStringLiteral("OK")));
    ASSERT_TRUE(WaitActive(Main()));
  }

  bool PersonUp() {
    const TableSituation now = Main().Table().Situation();
    return now.InProgress && now.PlayerUp == 1 && !Main().DiceTumbling();
  }

  // Ann rolls once and scores the first category the table offers, by clicks on the window.
  void PlayPersonsTurn() {
    Click(RollButton());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Main().DiceTumbling(); }));
    const TableSituation now = Main().Table().Situation();
    const int category = now.Scorings.empty() ? FiveOfAKind : now.Scorings.front().Category;
    Click(CategoryButton(ButtonNames[static_cast<std::size_t>(category)]));
  }

  // Plays to the end: Ann's turns by clicks, the others' by the computer. While a computer is up,
  // Roll takes no click.
  void PlayToGameOver() {
    for (int turn = 0; turn < 200 && GameOverWindows().empty(); ++turn) {
      ASSERT_TRUE(QTest::qWaitFor([this] { return PersonUp() || !GameOverWindows().empty(); }, 120000))
          << "the computer's turns come to an end";
      if (!GameOverWindows().empty()) break;
      PlayPersonsTurn();
      if (Main().Table().Situation().PlayerUp != 1) {
        EXPECT_TRUE(Main().Computer().ComputerUp());
        EXPECT_FALSE(RollButton()->isEnabled()) << "the computer's turn is not the person's to roll";
      }
    }
  }

  // File, Statistics (F7): every player of the kept games, the person first, the computers marked.
  void ExpectStatisticsOfEveryone() {
    QTest::keyClick(&Main(), Qt::Key_F7);
    TStatistics* statistics = &Active<TStatistics>();
    const std::vector<PlayerId>& players = statistics->Players();
    ASSERT_EQ(players.size(), 4U);
    EXPECT_EQ(players[0].Name, "Ann");
    EXPECT_EQ(players[0].Kind, PlayerKind::Person);
    for (std::size_t seat = 1; seat < players.size(); ++seat)
      EXPECT_TRUE(IsComputer(players[seat].Kind)) << players[seat].Name;
    EXPECT_EQ(statistics->Shown().GamesPlayed, 1) << "Ann's game of the mode shown";
    statistics->close();
  }

  TopTenTable Stored(GameMode mode) {
    SettingsStore settings(storeFile);
    EXPECT_TRUE(settings.Open(TableKey(mode)));
    return ReadTopTen(settings);
  }

  std::mt19937 engine{2026};
  testing_support::SeededRandom seeded{engine};
};

TEST_F(ComputerPlayersProgramTest, APersonAgainstEachStrengthPlaysToTheEndAndOnlyThePersonEntersTheTopTen) {
  WriteOptions({{"TriplePause", "1"}});
  AnswerPauseMessages();
  for (const bool triple : {false, true}) {
    SCOPED_TRACE(triple ? "Triple" : "Regular");
    const GameMode mode = triple ? GameMode::Triple : GameMode::Regular;
    StartAgainstTheComputer(triple);
    PlayToGameOver();
    ASSERT_EQ(GameOverWindows().size(), 1U);
    QWidget* gameOver = GameOverWindows().front();
    auto* line = gameOver->findChild<QLabel*>(QStringLiteral("ComputerPlayed"));
    ASSERT_NE(line, nullptr) << "the game-over window says the computer played";
    EXPECT_TRUE(line->isVisible());

    const TableSituation end = Main().Table().Situation();
    ASSERT_EQ(end.Players.size(), 4U);
    EXPECT_TRUE(end.GameOver);
    const TopTenTable table = Stored(mode);
    EXPECT_EQ(table[0].Name, "Ann");
    EXPECT_EQ(table[0].Score, end.Players[0].Total);
    EXPECT_EQ(table[1].Name, "") << "no computer entered";
    if (triple) {
      EXPECT_GT(pauseTexts.size(), std::size_t{CategoryCount * TripleColumns}) << "the computers' turns pause too";
    } else {
      EXPECT_TRUE(pauseTexts.empty()) << "a Regular game never pauses";
    }
    CloseGameOver();
    if (triple) ExpectStatisticsOfEveryone();
    program.reset();
  }
}

// At a real pace: Undo in the wait before the computer's first roll takes the person's scoring
// back; once the computer has begun, Undo, Roll and Replay are closed, the computer stops while
// another window is active, and its own scoring cannot be taken back.
TEST_F(ComputerPlayersProgramTest, TheComputersTurnWaitsForTheWindowAndCannotBeTakenBack) {
  pacing = std::chrono::microseconds(20);
  WriteOptions({{"ComputerSpeed", "fast"}});
  StartProgram();
  OpenSetup();
  FillSetup({"Ann", "Eddy"}, false);
  ChooseKinds({PlayerKind::Person, PlayerKind::Easy});
  Click(Dialog().findChild<QPushButton*>(QStringLiteral("OK")));
  ASSERT_TRUE(WaitActive(Main()));
  auto* undo = Control<QToolButton>(QStringLiteral("UndoButton"));

  PlayPersonsTurn();
  ASSERT_TRUE(Main().Computer().ComputerUp());
  EXPECT_FALSE(Main().Computer().TurnBegun());
  ASSERT_TRUE(undo->isEnabled()) << "the person may still take the scoring back";
  Click(undo);
  EXPECT_EQ(Main().Table().Situation().PlayerUp, 1);
  EXPECT_FALSE(Main().Computer().ComputerUp());
  Click(CategoryButton("Chance"));

  ASSERT_TRUE(QTest::qWaitFor([this] { return Main().Computer().TurnBegun(); }, 20000));
  EXPECT_FALSE(undo->isEnabled());
  EXPECT_FALSE(Control<QAction>(QStringLiteral("Undo"))->isEnabled());
  EXPECT_FALSE(RollButton()->isEnabled());
  EXPECT_FALSE(Control<ArtPicture>(QStringLiteral("Replay"))->isEnabled());

  Control<QAction>(QStringLiteral("HighScores1"))->trigger();
  QWidget* scores = nullptr;
  ASSERT_TRUE(QTest::qWaitFor([&] {
    scores = QApplication::activeWindow();
    return scores != nullptr && scores != &Main();
  }));
  QTest::qWait(300);  // the dice that were tumbling come to rest
  const TableSituation held = Main().Table().Situation();
  QTest::qWait(1000);  // five of the computer's steps at its fast pace
  const TableSituation still = Main().Table().Situation();
  EXPECT_EQ(still.PlayerUp, 2);
  EXPECT_EQ(still.RollsLeft, held.RollsLeft) << "no roll while another window is active";
  EXPECT_EQ(still.Kept, held.Kept) << "no keep mark either";
  scores->close();
  Main().activateWindow();

  ASSERT_TRUE(QTest::qWaitFor([this] { return PersonUp(); }, 30000)) << "the computer goes on and finishes its turn";
  EXPECT_FALSE(Main().Table().View().UndoEnabled) << "the computer's scoring stands";
}

TEST_F(ComputerPlayersProgramTest, AGameOfPeopleSaysNothingOfTheComputer) {
  StartProgram();
  StartGame({"Ann"}, false);
  PlayToGameOver();
  ASSERT_EQ(GameOverWindows().size(), 1U);
  EXPECT_EQ(GameOverWindows().front()->findChild<QLabel*>(QStringLiteral("ComputerPlayed")), nullptr);
}

}  // namespace
}  // namespace kubaro::testing_ui
