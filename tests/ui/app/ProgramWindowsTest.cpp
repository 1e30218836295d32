// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QCheckBox>
#include <QRadioButton>

#include <functional>

#include "core/media/AviClip.h"
#include "core/media/AviClipWriter.h"
#include "core/records/HighScorePassword.h"
#include "ui/controls/ClipAnimation.h"
#include "ui/dialogs/TAboutWindow.h"
#include "ui/dialogs/TOptForm.h"
#include "ui/dialogs/TPlayerGet.h"
#include "ui/game/GameWindowFixture.h"
#include "ui/records/MaskedEdit.h"
#include "ui/records/TPass.h"
#include "ui/records/TPassWordForm.h"
#include "ui/records/TScoreList.h"
#include "ui/records/WindowTestSupport.h"

namespace kubaro::testing_ui {
namespace {

using testing_support::MessageBoxCatcher;

// What a player sees of a game in progress, to compare before and after.
struct Sight {
  // All 60 cells, column after column with 15 rows each, so column 1, row 11 is at index 26.
  QStringList Cells;
  QString PlayerUp;
  bool RollEnabled = false;
  int CurrentPlayer = 0;
  int RollCount = 0;

  // The defaulted comparison covers every member, so a field added later is compared without
  // further work.
  bool operator==(const Sight&) const = default;
};

// The program's other windows, opened from the main window while a game is in progress.
class ProgramWindowsTest : public GameWindowTest {
 protected:
  // Two players: Ann has scored, Bob has rolled once.
  void StartGameInProgress() {
    StartProgram();
    StartGame({"Ann", "Bob"}, false);
    Roll({1, 2, 3, 4, 5});
    Click(Control<QWidget>(QStringLiteral("Large")));
    // A full house that is left unscored. If a window started a new game by mistake, this roll
    // would be lost, which the tests can see.
    Roll({6, 6, 2, 2, 2});
  }

  Sight Look() {
    const GameState& state = Main().Table().State();
    Sight sight{{}, PlayerUp(), RollButton()->isEnabled(), state.CurrentPlayer, state.RollCount};
    // Reads four columns although two people play, so that a stray entry in an unused column shows
    // up as well.
    for (int column = 0; column < 4; ++column) {
      for (int row = 0; row < 15; ++row) sight.Cells << Cell(column, row);
    }
    return sight;
  }

  // Twelve frames of 4 by 2 pixels, in greys from 0xFF000000 to 0xFFB0B0B0. The name comes from
  // TAboutWindow, so the box finds the file; a test that wants the clip to be missing leaves this
  // call out.
  void WriteClip() {
    AviClipWriter writer(4, 2, 20000, ClipPixelFormat::Rgb24);
    for (std::uint32_t frame = 0; frame < 12; ++frame) writer.AddFrame(ClipFrame(8, 0xFF000000u | frame * 0x101010u));
    writer.Save(folder.filePath(QString::fromLatin1(TAboutWindow::ClipFileName)).toStdString());
  }

  void OpenTopTen() { QTest::keyClick(&Main(), Qt::Key_F10); }
};

// One way into another window and back out for each value. VisitName uses the values as indexes,
// so their order matters.
enum class Visit {
  TopTenFromThePicture,
  TopTenFromF10,
  ResetThroughThePrompt,
  PasswordDialogNoThanks,
  PasswordDialogNoAndOk,
  OptionsOk,
  OptionsCancel,
  About,
};

class ProgramWindowVisitTest : public ProgramWindowsTest, public testing::WithParamInterface<Visit> {
 protected:
  // Walks one route from the main window and presses the last button on it, but does not wait for
  // the main window to come back. The caller does that.
  void OpenAndLeave(Visit visit) {
    switch (visit) {
      case Visit::TopTenFromThePicture:
        Click(Control<QWidget>(QStringLiteral("HighScores")));
        Press(Active<TScoreList>(), "OK");
        break;
      case Visit::TopTenFromF10:
        OpenTopTen();
        Press(Active<TScoreList>(), "OK");
        break;
      // The braces are needed because a reference is initialised here, and later case labels may
      // not jump past it.
      case Visit::ResetThroughThePrompt: {
        OpenTopTen();
        Press(Active<TScoreList>(), "ResetScore");
        TPass& prompt = Active<TPass>();
        // Must be the password whose hash the test wrote into the store.
        QTest::keyClicks(prompt.findChild<MaskedEdit*>(QStringLiteral("Password")), QStringLiteral("pw"));
        Press(prompt, "Ok");
        Press(Active<TScoreList>(), "OK");
        break;
      }
      case Visit::PasswordDialogNoThanks:
        OpenTopTen();
        Press(Active<TScoreList>(), "ChangePass");
        Press(Active<TPassWordForm>(), "Cancel");
        Press(Active<TScoreList>(), "OK");
        break;
      case Visit::PasswordDialogNoAndOk:
        OpenTopTen();
        Press(Active<TScoreList>(), "ChangePass");
        // OK with nothing filled in leads straight back to the main window, so no press in the top
        // ten follows, unlike after Cancel.
        Press(Active<TPassWordForm>(), "OK");
        break;
      case Visit::OptionsOk:
      // Both ways out share the checks that the main window is disabled while the options are open
      // and enabled again after them.
      case Visit::OptionsCancel:
        QTest::keyClick(&Main(), Qt::Key_O, Qt::ControlModifier);
        EXPECT_FALSE(Main().isEnabled()) << "the main window waits while the options are open";
        Press(Active<TOptForm>(), visit == Visit::OptionsOk ? "OK" : "Cancel");
        EXPECT_TRUE(Main().isEnabled());
        break;
      case Visit::About:
        Command("About1");
        Press(Active<TAboutWindow>(), "Close");
        break;
    }
  }
};

TEST_P(ProgramWindowVisitTest, LeavingTheWindowStartsNoGame) {
  WriteClip();
  // Written before the program starts. The hash belongs to the password typed on the route through
  // the prompt.
  WriteValues(store::RegularTableKey, {{"Password", HashHighScorePassword("pw", 1000)}, {"Score1", "99"}});
  StartGameInProgress();
  const Sight during = Look();
  // Makes sure that the state to compare with is the intended one, with Bob to play.
  ASSERT_EQ(during.PlayerUp, QStringLiteral("Bob"));

  MessageBoxCatcher boxes;
  OpenAndLeave(GetParam());
  ASSERT_TRUE(WaitActive(Main()));
  // Being active is not the end of it: a new game could still be started by an event that comes a
  // little later, so pending events get 20 ms.
  QTest::qWait(20);
  EXPECT_TRUE(Main().isActiveWindow());
  EXPECT_TRUE(boxes.Texts().empty());
  EXPECT_EQ(Look(), during);
  // The state may look the same while the dice no longer count. Scoring 6, 6, 2, 2, 2 as a full
  // house must still give Bob his 25.
  Click(Control<QWidget>(QStringLiteral("FullHouse")));
  EXPECT_EQ(Cell(1, 11), QStringLiteral("25")) << "Bob's roll still counts";
}

// Gives each case a readable name in the test report. GoogleTest accepts only unique names made of
// letters, digits and underscores.
std::string VisitName(const testing::TestParamInfo<Visit>& info) {
  // The names stand in the order of the enumerators. A new Visit needs its name at the same
  // position, a larger array and an entry in the list of values below.
  constexpr std::array<const char*, 8> names = {
      "TopTenFromThePicture",  "TopTenFromF10", "ResetThroughThePrompt", "PasswordDialogNoThanks",
      "PasswordDialogNoAndOk", "OptionsOk",     "OptionsCancel",         "About"};
  return names[static_cast<std::size_t>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Windows, ProgramWindowVisitTest,
                         testing::Values(Visit::TopTenFromThePicture, Visit::TopTenFromF10,
                                         Visit::ResetThroughThePrompt, Visit::PasswordDialogNoThanks,
                                         Visit::PasswordDialogNoAndOk, Visit::OptionsOk, Visit::OptionsCancel,
                                         Visit::About),
                         VisitName);

// A click on a picture button of the main window while another window of the program is active:
// the click's command runs before the main window's own activation arrives from the display, and
// that activation must not use up what the command set for the window it opens.
TEST_F(ProgramWindowsTest, AClickIntoTheMainWindowFromAnotherWindowStartsNoGame) {
  WriteClip();
  StartGameInProgress();
  const Sight during = Look();
  struct Case {
    const char* Button;
    std::function<void()> Leave;
  };
  const Case cases[] = {
      {"HighScores", [] { Press(Active<TScoreList>(), "OK"); }},
      {"NewGame", [] { Press(Active<TPlayerGet>(), "Cancel"); }},
  };
  // Both cases run in the same game and are compared with the same Sight, so a change made by the
  // first would show in the second too.
  for (const Case& each : cases) {
    Command("About1");
    // The result is not used. The call is there so that the press comes only once the About box is
    // active.
    Active<TAboutWindow>();
    QWidget* button = Control<QWidget>(QString::fromLatin1(each.Button));
    // Press and release are sent apart, so that the activation can be placed between them.
    QTest::mousePress(button, Qt::LeftButton);
    Main().activateWindow();  // the display's answer to the press, delivered after a quick release
    QTest::mouseRelease(button, Qt::LeftButton);
    each.Leave();
    ASSERT_TRUE(WaitActive(Main()));
    QTest::qWait(20);
    EXPECT_EQ(Look(), during) << each.Button;
  }
}

TEST_F(ProgramWindowsTest, ThePromptWaitsHiddenFromStartUp) {
  StartProgram();
  // The prompt is there from the start and hidden, whereas a top ten window exists only after the
  // first request.
  TPass& prompt = program->TopTen().Prompt();
  EXPECT_FALSE(prompt.isVisible());
  EXPECT_EQ(program->TopTen().MostRecent(), nullptr);
}

TEST_F(ProgramWindowsTest, ResetThroughThePromptClearsTheTablesWhenTheTopTenWindowComesBack) {
  WriteValues(store::RegularTableKey,
              {{"Password", HashHighScorePassword("pw", 1000)}, {"Score1", "99"}, {"ScoreName1", "Ann"}});
  StartProgram();
  OpenTopTen();
  TScoreList& list = Active<TScoreList>();
  Press(list, "ResetScore");
  TPass& prompt = Active<TPass>();
  QTest::keyClicks(prompt.findChild<MaskedEdit*>(QStringLiteral("Password")), QStringLiteral("pw"));
  Press(prompt, "Ok");
  // Comparing addresses shows that the same window came back and not a new one.
  EXPECT_EQ(&Active<TScoreList>(), &list);
  EXPECT_FALSE(prompt.isVisible());
  // The answer is checked on another thread.
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return ReadValue(store::RegularTableKey, "Score1") == "0"; }, testing_support::HashWaitMs));
  // Read without a second wait, so the name must already be cleared once the score reads 0.
  EXPECT_EQ(ReadValue(store::RegularTableKey, "ScoreName1"), "");
}

TEST_F(ProgramWindowsTest, OptionsChangedInTheWindowTakeEffectWhenTheMainWindowComesBack) {
  StartGameInProgress();
  // The click below toggles the box, so sound has to be on first for it to end up off.
  ASSERT_TRUE(Main().Table().State().SoundOn);
  Command("Options1");
  TOptForm& options = Active<TOptForm>();
  EXPECT_TRUE(options.findChild<QCheckBox*>(QStringLiteral("SoundOption"))->isChecked());
  options.findChild<QCheckBox*>(QStringLiteral("SoundOption"))->click();
  Press(options, "OK");
  ASSERT_TRUE(WaitActive(Main()));
  // OK puts the switch into the store, and the main window takes it over from there when it
  // becomes active.
  EXPECT_EQ(ReadValue(store::OptionsKey, "Sound"), "0");
  EXPECT_FALSE(Main().Table().State().SoundOn);

  WriteOptions({{"Sound", "1"}});  // changed outside, then Cancel: the main window still re-reads
  Command("Options1");
  Press(Active<TOptForm>(), "Cancel");
  ASSERT_TRUE(WaitActive(Main()));
  EXPECT_TRUE(Main().Table().State().SoundOn);
}

TEST_F(ProgramWindowsTest, AboutWithoutItsClipShowsTheErrorAndStillOpens) {
  StartProgram();
  MessageBoxCatcher boxes;
  Command("About1");
  // The box must open in spite of the error, only without a playing clip.
  TAboutWindow& box = Active<TAboutWindow>();
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Cannot open AVI."});
  EXPECT_FALSE(box.Animation().IsPlaying());
  Press(box, "Close");
  EXPECT_TRUE(WaitActive(Main()));
}

TEST_F(ProgramWindowsTest, EveryRequestMakesANewWindow) {
  WriteClip();
  StartProgram();
  OpenTopTen();
  TScoreList& first = Active<TScoreList>();
  Press(first, "OK");
  ASSERT_TRUE(WaitActive(Main()));
  OpenTopTen();
  EXPECT_NE(&Active<TScoreList>(), &first);
  EXPECT_EQ(program->TopTen().MostRecent(), &Active<TScoreList>());

  Command("About1");
  TAboutWindow& about = Active<TAboutWindow>();
  Command("About1");
  // Waiting for just any active About box would be satisfied by the first one, so the second is
  // told apart by its address.
  EXPECT_TRUE(QTest::qWaitFor([&] {
    auto* active = qobject_cast<TAboutWindow*>(QApplication::activeWindow());
    return active != nullptr && active != &about;
  }));
  EXPECT_TRUE(about.isVisible()) << "several About boxes can be open at once";
}

TEST_F(ProgramWindowsTest, TheProgramEndsWhileItsOtherWindowsAreOpen) {
  WriteClip();
  WriteValues(store::RegularTableKey, {{"Password", HashHighScorePassword("pw", 1000)}});
  StartProgram();
  // Piles up a top ten window, the password prompt, an About box and a second top ten window,
  // waiting for each before the next command.
  OpenTopTen();
  Press(Active<TScoreList>(), "ResetScore");
  Active<TPass>();
  Command("About1");
  Active<TAboutWindow>();
  Command("HighScores1");
  Active<TScoreList>();
  QTimer stuck;  // ends the loop when the program does not
  stuck.setSingleShot(true);
  // The exit code 1 turns a program that hangs into a failed comparison instead of a test that
  // never ends.
  QObject::connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(1); });
  stuck.start(10000);
  // Queued and not called directly, because a request to quit has no effect before exec() is
  // running.
  QTimer::singleShot(0, &Main(), [this] { Command("Exit2"); });
  EXPECT_EQ(QApplication::exec(), 0);
}

}  // namespace
}  // namespace kubaro::testing_ui
