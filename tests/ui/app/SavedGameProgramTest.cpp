// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include <sqlite3.h>
#include <QAction>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>

#include <optional>
#include <string>
#include <vector>

#include "core/game/PlayedGames.h"
#include "core/records/SavedGameStore.h"
#include "ui/game/GameWindowFixture.h"
#include "ui/records/TUnfinishedGames.h"
#include "ui/records/WindowTestSupport.h"

// The game in progress kept across the program's end, offered at the next start, and the question
// before a command throws a game away.
namespace kubaro::testing_ui {
namespace {

using testing_support::GameOf;
using testing_support::MessageBoxCatcher;
using testing_support::PlayedTurn;
using testing_support::PlayersOf;

// Plays scripted games by clicks in the program's window, ends or kills the program part-way,
// starts it again on the same store file and compares what comes back. PlayTurn and Exit drive the
// window, Sheet takes it down as text, and Unfinished reads the store apart from the program.
// Questions are modal, so a test queues the answer before the step that raises the question, and a
// timer clicks it from inside the box's event loop. A restart needs the old program object gone
// first, since the store tells games being played from games left behind.
constexpr std::array<const char*, CategoryCount> ButtonNames = {"Ones",      "Twos",   "Threes",      "Fours", "Fives",
                                                                "Sixes",     "Triple", "Fourtlet",    "Small", "Large",
                                                                "FullHouse", "Chance", "KubaroButton"};

// Hears the game's end.
struct Results : TableListener {
  void GameOver(const std::vector<PlayerResult>& totals) override { final = totals; }
  // Stays empty until the game is over, which lets FinishFrom stop on it and tell a game that
  // never ended.
  std::optional<std::vector<PlayerResult>> final;
};

class SavedGameProgramTest : public GameWindowTest {
 protected:
  // Answers the next question box of that name with the button ("Yes" or "No"), noting its text.
  // Looked for on a timer: the box runs its own event loop, and the answer comes from inside it.
  void Answer(const char* boxName, const char* button) {
    answers.push_back({boxName, button});
    // Connecting again would run the handler twice a tick. The running timer finds the new answer
    // in the queue anyway.
    if (answerer.isActive()) return;
    answerer.setInterval(5);
    QObject::connect(&answerer, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      // The timer ticks on after the last answer, so an empty queue must be ruled out before
      // front() is read.
      if (answers.empty() || box == nullptr || !box->isVisible()) return;
      // A copy, because pop_front destroys the queued pair while the button's name is still
      // needed.
      const auto [name, button] = answers.front();
      // A box of another name is left open and the answer stays first in line, so answers must be
      // queued in the order the questions come.
      if (box->objectName() != QString::fromLatin1(name)) return;
      answers.pop_front();
      asked << box->text();
      box->findChild<QPushButton*>(QString::fromLatin1(button))->click();
    });
    answerer.start();
  }

  void PlayTurn(const PlayedTurn& turn) {
    Roll(turn.Faces);
    // The category's number is the index into ButtonNames, so that array must keep the order of
    // the categories.
    Click(CategoryButton(ButtonNames[static_cast<std::size_t>(turn.Category)]));
  }

  QStringList Sheet() {
    QStringList cells;
    for (int column = 0; column < GridColumnCount; ++column) {
      for (int row = 0; row < GridRowCount; ++row) cells << Cell(column, row);
    }
    // With the player up added after the cells, two equal sheets also agree on whose turn it is.
    return cells << PlayerUp() << Control<QLabel>(QStringLiteral("KubrTotal"))->text();
  }

  // Ends the program as Exit does: the picture's click, then the program object goes.
  void Exit() {
    Click(Control<QWidget>(QStringLiteral("ExitGame")));
    program.reset();
  }

  void StartAndGoOn() {
    // Queued ahead of the start, because the question may open before StartProgram returns.
    Answer("SavedGameQuestion", "Yes");
    StartProgram();
    ASSERT_TRUE(QTest::qWaitFor([this] { return Main().Table().GameInProgress(); }));
  }

  // Plays the rest of the game from `turn` on, and gives its totals.
  std::vector<PlayerResult> FinishFrom(GameMode mode, std::size_t turn) {
    Results results;
    Main().AddTableListener(results);
    const auto turns = GameOf(mode);
    // `turn` is an index into the script: after 9 turns played, index 9 is the next one. If the
    // game is over too soon, the loop stops with `turn` short of the script's length and the check
    // below fails.
    for (; turn < turns.size() && !results.final; ++turn) PlayTurn(turns[turn]);
    // The listener is a local, so the table must let go of it before this method returns.
    Main().RemoveTableListener(results);
    EXPECT_EQ(turn, turns.size()) << "the game ended early";
    return results.final.value_or(std::vector<PlayerResult>{});
  }

  std::vector<PlayerResult> StraightThrough(GameMode mode) {
    StartProgram();
    StartGame(PlayersOf(mode), mode == GameMode::Triple);
    const auto results = FinishFrom(mode, 0);
    program.reset();
    return results;
  }

  void PlayPart(GameMode mode, std::size_t turns) {
    StartProgram();
    StartGame(PlayersOf(mode), mode == GameMode::Triple);
    const auto played = GameOf(mode);
    for (std::size_t turn = 0; turn < turns; ++turn) PlayTurn(played[turn]);
  }

  void RemoveStore() {
    // SQLite can keep a write-ahead log and a shared-memory file beside the database, and they
    // must go with it. Removing a file that is not there is no error.
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(storeFile.string() + suffix);
  }

  // The unfinished games no running copy plays, put aside or not.
  std::vector<UnfinishedGame> Unfinished() { return SavedGameStore(storeFile, "viewer").Unfinished(); }

  QStringList asked;
  // Holds bare pointers, so the names given to Answer must outlive the queue, as string literals
  // do.
  std::deque<std::pair<const char*, const char*>> answers;
  // Declared last and so destroyed first, while the queue its handler reads still exists.
  QTimer answerer;
};

// The whole game, stopped part-way by Exit or by a crash and gone on with, ends as if played straight through.
TEST_F(SavedGameProgramTest, AGameStoppedPartWayAndGoneOnWithEndsWithTheSameTotals) {
  for (const GameMode mode : {GameMode::Regular, GameMode::Triple}) {
    SCOPED_TRACE(mode == GameMode::Triple ? "Triple" : "Regular");
    RemoveStore();
    const auto straight = StraightThrough(mode);
    // A game that never ended gives an empty list. Without this check, two such runs would compare
    // as equal.
    ASSERT_FALSE(straight.empty());
    RemoveStore();

    const std::size_t part = mode == GameMode::Triple ? 20 : 9;
    PlayPart(mode, part);
    const QStringList before = Sheet();
    Exit();
    StartAndGoOn();
    EXPECT_EQ(Sheet(), before) << "the window as it was";
    EXPECT_EQ(FinishFrom(mode, part), straight) << "after Exit";
    program.reset();

    RemoveStore();
    QProcess copy;
    copy.start(QStringLiteral(KUBARO_INTERRUPTED_GAME),
               {QString::fromStdString(storeFile.string()), mode == GameMode::Triple ? "triple" : "regular",
                QString::number(part)});
    // The output says the turns are scored. Killing the copy sooner could leave a shorter game,
    // and FinishFrom would go on at the wrong turn.
    ASSERT_TRUE(copy.waitForReadyRead(30000)) << "the other copy did not play";
    EXPECT_EQ(copy.readAll().trimmed(), "scored");
    // A killed process gets no chance to save on its way out, so the game must already be in the
    // store.
    copy.kill();
    ASSERT_TRUE(copy.waitForFinished(30000));
    StartAndGoOn();
    EXPECT_EQ(FinishFrom(mode, part), straight) << "after the crash";
    program.reset();
  }
  // Two modes with two restarts each make four questions: 0 and 1 are Regular, 2 and 3 Triple.
  ASSERT_EQ(asked.size(), 4);
  EXPECT_TRUE(asked[0].contains(QStringLiteral("Regular Kubaro! with Ann 30, Bob 73, and Ann up next.")))
      << asked[0].toStdString();
  EXPECT_TRUE(asked[2].contains(QStringLiteral("Triple Kubaro! with Cy"))) << asked[2].toStdString();
}

// "Put it aside" keeps the game: it is not offered again, and File, Unfinished games goes on with it.
TEST_F(SavedGameProgramTest, AGamePutAsideStaysAndIsGoneOnWithFromUnfinishedGames) {
  PlayPart(GameMode::Regular, 3);
  const QStringList before = Sheet();
  Exit();
  Answer("SavedGameQuestion", "No");
  StartProgram();
  ASSERT_TRUE(QTest::qWaitFor([this] { return !asked.empty(); }));
  // Gives a game gone on with by mistake time to show before the checks that none is in progress.
  QTest::qWait(20);
  EXPECT_FALSE(Main().Table().GameInProgress());
  EXPECT_FALSE(RollButton()->isEnabled());
  ASSERT_EQ(Unfinished().size(), 1u);
  EXPECT_TRUE(Unfinished()[0].Aside);
  program.reset();

  // In place before the start, to catch a box that opens at once. The answer queue is empty by
  // now, so its timer leaves boxes alone.
  MessageBoxCatcher boxes;
  StartProgram();
  QTest::qWait(50);
  EXPECT_TRUE(boxes.Texts().empty()) << "a game put aside is not offered";
  Main().findChild<QAction*>(QStringLiteral("UnfinishedGames"))->trigger();
  TUnfinishedGames* window = nullptr;
  ASSERT_TRUE(QTest::qWaitFor([&] {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (auto* shown = qobject_cast<TUnfinishedGames*>(top); shown != nullptr && shown->isVisible()) window = shown;
    }
    return window != nullptr;
  }));
  ASSERT_EQ(window->Games().size(), 1u);
  window->GoOnClick();
  ASSERT_TRUE(QTest::qWaitFor([this] { return Main().Table().GameInProgress(); }));
  EXPECT_EQ(Sheet(), before);
  EXPECT_TRUE(Unfinished().empty()) << "this copy plays it now";
  FinishFrom(GameMode::Regular, 3);
  program.reset();
  EXPECT_TRUE(Unfinished().empty()) << "the finished game removed it";
}

// Damages the stored text between two runs, so the restart finds a game whose numbers contradict
// each other.
TEST_F(SavedGameProgramTest, AGameThatCannotBeRestoredIsToldOfAndKeptAside) {
  PlayPart(GameMode::Regular, 3);
  Exit();
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(storeFile.c_str(), &db), SQLITE_OK);
  // Puts a 1 in front of the number after "totals 1 ", so a 9 there would read 19.
  sqlite3_exec(db, "UPDATE unfinished_games SET game = replace(game, 'totals 1 ', 'totals 1 1')", nullptr, nullptr,
               nullptr);
  sqlite3_close(db);

  MessageBoxCatcher boxes;
  StartProgram();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.Texts().empty(); }));
  EXPECT_EQ(boxes.Texts().front(),
            "A game was left unfinished, but it cannot be restored: the totals of player 1 do not add up.\n"
            "It is kept aside: File, Unfinished games lists it.");
  EXPECT_FALSE(Main().Table().GameInProgress());
  const auto games = Unfinished();
  ASSERT_EQ(games.size(), 1u);
  EXPECT_TRUE(games[0].Aside);
  // The entry is still listed, but without a game that could be gone on with.
  EXPECT_FALSE(games[0].Game.has_value());
}

// A second copy on the same store says so, keeps its own game and never touches the first one's.
TEST_F(SavedGameProgramTest, ASecondCopyKeepsItsOwnGameAndLeavesTheFirstOnesAlone) {
  QProcess first;
  first.start(QStringLiteral(KUBARO_INTERRUPTED_GAME), {QString::fromStdString(storeFile.string()), "regular", "5"});
  ASSERT_TRUE(first.waitForReadyRead(30000)) << "the other copy did not play";
  MessageBoxCatcher boxes;
  PlayPart(GameMode::Regular, 2);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.Texts().empty(); }));
  EXPECT_TRUE(boxes.Texts().front().starts_with("Another copy of Kubaro is running.")) << boxes.Texts().front();
  EXPECT_TRUE(Unfinished().empty()) << "both games are played by running copies";
  first.kill();
  ASSERT_TRUE(first.waitForFinished(30000));
  // Makes this copy score once more after the other's death, when a mix-up of the two games would
  // show in the counts below.
  PlayTurn(GameOf(GameMode::Regular)[2]);
  const auto games = Unfinished();
  ASSERT_EQ(games.size(), 1u) << "only the killed copy's game is unfinished";
  ASSERT_TRUE(games[0].Game.has_value());
  int scorings = 0;
  // A category that is no longer open has been scored, so the false entries of all players add up
  // to the turns played.
  for (const auto& open : games[0].Game->CategoryOpen)
    scorings += static_cast<int>(std::count(open.begin(), open.end(), false));
  EXPECT_EQ(scorings, 5) << "the killed copy's game after its five turns";
  program.reset();
  // With this program gone too, its own game joins the killed copy's.
  EXPECT_EQ(Unfinished().size(), 2u);
}

// Asked only with the option on; "Keep playing" keeps the game as it was.
TEST_F(SavedGameProgramTest, WithTheOptionOnReplayNewGameAndExitAskFirst) {
  WriteOptions({{"AskBeforeEnding", "1"}});
  PlayPart(GameMode::Regular, 3);
  const QStringList during = Sheet();

  Answer("EndGameQuestion", "No");
  Click(Control<QWidget>(QStringLiteral("Replay")));
  EXPECT_EQ(Sheet(), during);
  Answer("EndGameQuestion", "No");
  // close() gives false when the window refuses to close, which is what "No" must lead to.
  EXPECT_FALSE(Main().close());
  EXPECT_TRUE(Main().isVisible());
  Answer("EndGameQuestion", "No");
  StartGame({"Di"}, false);
  QTest::qWait(20);
  EXPECT_EQ(Sheet(), during);
  ASSERT_EQ(asked.size(), 3);
  EXPECT_EQ(asked[0], QStringLiteral("Start this game over?\nThe scores so far: Ann 9, Bob 17"));
  EXPECT_EQ(asked[1], QStringLiteral("Quit in the middle of the game?\nThe scores so far: Ann 9, Bob 17"));
  EXPECT_EQ(asked[2], QStringLiteral("Leave this game for a new one?\nThe scores so far: Ann 9, Bob 17"));

  Answer("EndGameQuestion", "Yes");
  StartGame({"Di"}, false);
  ASSERT_TRUE(QTest::qWaitFor([this] { return PlayerUp() == QStringLiteral("Di"); }));
  EXPECT_EQ(Cell(0, 0), QString());
  // Waits in the queue through the turn, until Replay raises the question.
  Answer("EndGameQuestion", "Yes");
  // Fills a cell first, so that the empty one after Replay shows a sheet started over.
  PlayTurn({{1, 1, 1, 2, 3}, Ones});
  Click(Control<QWidget>(QStringLiteral("Replay")));
  EXPECT_EQ(Cell(0, 0), QString());
  // Three times "No" and twice "Yes".
  EXPECT_EQ(asked.size(), 5);
}

TEST_F(SavedGameProgramTest, WithTheOptionOffNothingIsAsked) {
  PlayPart(GameMode::Regular, 3);
  MessageBoxCatcher boxes;
  Click(Control<QWidget>(QStringLiteral("Replay")));
  EXPECT_EQ(Cell(0, 0), QString());
  // Replay cleared the sheet, so a turn is scored again to close the window in the middle of a
  // game.
  PlayTurn({{1, 1, 1, 2, 3}, Ones});
  EXPECT_TRUE(Main().close());
  EXPECT_TRUE(boxes.Texts().empty());
}

}  // namespace
}  // namespace kubaro::testing_ui
