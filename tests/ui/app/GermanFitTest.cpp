// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
// Every window shows its German texts whole (the suite runs this at scale 1 and 2); one or two
// texts a window show that its translation is there. Each window is saved as a picture to look at.
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLibraryInfo>
#include <QStyle>
#include <QTabWidget>
#include <QTranslator>

#include "core/records/HighScorePassword.h"
#include "ui/app/KubaroApplication.h"
#include "ui/controls/TRaiseLowerButton.h"
#include "ui/dialogs/TAboutWindow.h"
#include "ui/dialogs/TOptForm.h"
#include "ui/game/AdviceText.h"
#include "ui/game/GameWindowFixture.h"
#include "ui/game/TGameQuit.h"
#include "ui/records/TPass.h"
#include "ui/records/TPassWordForm.h"
#include "ui/records/TScoreList.h"
#include "ui/records/TStatistics.h"
#include "ui/records/WindowTestSupport.h"
#include "ui/review/TGameReview.h"

namespace kubaro::testing_ui {
namespace {

// Opens the program's windows in German and compares the width in pixels that each text needs with
// the width its control has. The fixture installs the translator before a test starts the program,
// so the windows are built with German texts, and takes it away only after the program is gone.
// Most window tests then follow one path: open the window, compare a text or two, call ExpectFits,
// and save the picture. Texts are measured without their ampersands, which mark a shortcut key and
// take no room of their own.
QString Shown(QString text) { return text.remove(u'&'); }

// A label with line breaks needs room for its longest line only, so the lines are measured one by
// one and not added up.
int WidestLine(const QLabel& label) {
  int widest = 0;
  for (const QString& line : Shown(label.text()).split(u'\n'))
    widest = std::max(widest, label.fontMetrics().horizontalAdvance(line));
  return widest;
}

// The width a button's face needs for its text, with its icon or its check mark beside it.
int Needed(const QAbstractButton& button) {
  int width = button.fontMetrics().horizontalAdvance(Shown(button.text()));
  if (const auto* tool = qobject_cast<const QToolButton*>(&button)) {
    // A button that shows only its icon needs no room for text. The 0 lets it pass whatever its
    // width.
    if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly) return 0;
    if (tool->toolButtonStyle() != Qt::ToolButtonTextBesideIcon) return width;  // the icon above or none
  }
  // The 4 is the gap between icon and text: a text of 60 pixels beside an icon of 16 needs 80.
  if (!button.icon().isNull()) width += button.iconSize().width() + 4;
  const QStyle* style = button.style();
  // The mark's size and its distance from the text come from the style, so the sum follows the
  // style and scale the test runs with. Check boxes and radio buttons have separate measures.
  if (qobject_cast<const QCheckBox*>(&button) != nullptr) {
    width += style->pixelMetric(QStyle::PM_IndicatorWidth) + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
  } else if (qobject_cast<const QRadioButton*>(&button) != nullptr) {
    width +=
        style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) + style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
  }
  return width;
}

// Throws when the control is missing, because ASSERT cannot be used in a function that returns a
// value; the test framework reports the exception as a failure. The text comes back with its
// ampersand still in it.
template <typename T>
QString TextOf(QWidget& window, const char* name) {
  const T* control = window.findChild<T*>(QString::fromLatin1(name));
  if (control == nullptr) throw std::runtime_error(std::string("no control ") + name);
  return control->text();
}

class GermanFitTest : public GameWindowTest {
 protected:
  void SetUp() override {
    // The base fixture goes first. The program itself starts later, in the test, so the translator
    // is in place by then.
    GameWindowTest::SetUp();
    ASSERT_TRUE(german.load(QStringLiteral(":/i18n/kubaro_de.qm")))
        << "the German translation is built into the program";
    QApplication::installTranslator(&german);
  }
  void TearDown() override {
    // The order matters: removing a translator makes Qt send a language change to the windows that
    // are still open, so the program goes first.
    program.reset();
    QApplication::removeTranslator(&german);
  }

  // Every label and button of the window shows its whole text.
  static void ExpectFits(QWidget& window) {
    for (const QLabel* label : window.findChildren<QLabel*>()) {
      // Hidden labels are passed over, so a test has to bring a window into the state it wants
      // measured. Labels that wrap are left out because their text may break anywhere between
      // words, and the widest line says nothing about their width.
      if (!label->isVisible() || label->text().isEmpty() || label->wordWrap()) continue;
      // contentsRect leaves out the frame and the margins, so the text is held against the room it
      // can really use.
      EXPECT_LE(WidestLine(*label), label->contentsRect().width())
          << label->objectName().toStdString() << ": " << label->text().toStdString();
    }
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
      if (!button->isVisible() || button->text().isEmpty()) continue;
      EXPECT_LE(Needed(*button), button->width())
          << button->objectName().toStdString() << ": " << button->text().toStdString();
    }
    // These buttons carry their caption in Title(), so they are measured in a loop of their own,
    // hidden ones included.
    for (const TRaiseLowerButton* button : window.findChildren<TRaiseLowerButton*>()) {
      EXPECT_LE(button->fontMetrics().horizontalAdvance(button->Title()), button->width())
          << button->Title().toStdString();
    }
  }

  // The window as a picture, named by the scale it was drawn at, to look at after the run.
  static void Save(QWidget& window, const QString& name) {
    // The folder is a macro that holds a string literal, which lets the compiler join it to the
    // file name below. mkpath also succeeds when the folder is already there.
    QDir().mkpath(QStringLiteral(KUBARO_SCREENSHOT_DIR));
    // Keeps the runs at the two scales from overwriting each other: the main window gives
    // main-de.png and main-de-x2.png.
    const QString scale = window.devicePixelRatioF() > 1 ? QStringLiteral("-x2") : QString();
    window.grab().save(QStringLiteral(KUBARO_SCREENSHOT_DIR "/%1-de%2.png").arg(name, scale));
  }

  // The application keeps only a pointer to an installed translator, so this object has to live
  // until TearDown has removed it.
  QTranslator german;
};

TEST_F(GermanFitTest, TheMainWindowAndTheKeysPageShowWholeGermanTexts) {
  StartProgram();
  // Read as a property because the control is looked up as a plain QWidget, which has no text().
  EXPECT_EQ(Control<QWidget>(QStringLiteral("Roll"))->property("text").toString(), QStringLiteral("Würfeln"));
  EXPECT_EQ(CategoryButton("Sixes")->Title(), QStringLiteral("Sechser"));
  StartGame({"Ann"}, false);
  // Nothing is scored yet, so the tip names all 63 points.
  EXPECT_EQ(Control<QLabel>(QStringLiteral("Bonus"))->toolTip(), QStringLiteral("Punkte bis zum Bonus: 63"));
  ExpectFits(Main());
  Save(Main(), QStringLiteral("main"));
  Command("Keys1");
  QWidget* keys = nullptr;
  // The page is recognised by its object name. The main window may still be the active one when
  // the wait starts, so a check for a null pointer alone would not do.
  ASSERT_TRUE(QTest::qWaitFor([&keys] {
    keys = QApplication::activeWindow();
    return keys != nullptr && keys->objectName() == QStringLiteral("KeysPage");
  }));
  ExpectFits(*keys);
  Save(*keys, QStringLiteral("keys"));
  keys->close();
}

TEST_F(GermanFitTest, TheAdviceSentenceIsGerman) {
  Advice advice;
  // Rounded to one decimal and written with a comma, this becomes 231,4 in both sentences.
  advice.ExpectedFinal = 231.44;
  advice.Best.What = AdvisedChoice::Kind::Roll;
  advice.Best.Keep = {true, false, true, false, false};
  // An estimate adds two things to the sentence, the "etwa" before the number and the
  // "(geschätzt)" after it. Setting it to false below has to remove both.
  advice.Estimate = true;
  EXPECT_EQ(
      AdviceSentence(advice),
      QStringLiteral("Rat: die eingekreisten Würfel halten und noch einmal würfeln; am Ende etwa 231,4 (geschätzt)."));
  // Replaces the whole choice, so no dice are kept any more and the sentence has to name the
  // category in German.
  advice.Best = {AdvisedChoice::Kind::Score, {}, Sixes};
  advice.Estimate = false;
  EXPECT_EQ(AdviceSentence(advice), QStringLiteral("Rat: jetzt Sechser werten; am Ende 231,4 erwartet."));
}

TEST_F(GermanFitTest, TheSetUpDialogShowsWholeGermanTexts) {
  StartProgram();
  OpenSetup();
  // Chooses four players first, so that the controls shown for the largest table are visible and
  // get measured.
  Click(Dialog().findChild<QRadioButton*>(QStringLiteral("Player4")));
  EXPECT_EQ(TextOf<QLabel>(Dialog(), "PlayerLabel"), QStringLiteral("Wie viele spielen mit?"));
  EXPECT_EQ(TextOf<QRadioButton>(Dialog(), "TripKubr"), QStringLiteral("Dreifach-Kubaro!"));
  EXPECT_EQ(TextOf<QPushButton>(Dialog(), "Cancel"), QStringLiteral("Abbrechen"));
  ExpectFits(Dialog());
  Save(Dialog(), QStringLiteral("setup"));
}

TEST_F(GermanFitTest, TheOptionsShowWholeGermanTexts) {
  StartProgram();
  Command("Options1");
  TOptForm& options = Active<TOptForm>();
  EXPECT_EQ(options.windowTitle(), QStringLiteral("Optionen"));
  EXPECT_EQ(TextOf<QCheckBox>(options, "AskBeforeEnding"), QStringLiteral("Vor dem Beenden nachfragen"));
  ExpectFits(options);
  Save(options, QStringLiteral("options"));
}

// Without its clip the window reports the core's error, in German too.
TEST_F(GermanFitTest, AboutShowsWholeGermanTexts) {
  StartProgram();
  // Has to exist before the command runs, because the error about the clip comes up while the
  // About window opens.
  testing_support::MessageBoxCatcher boxes;
  Command("About1");
  TAboutWindow& about = Active<TAboutWindow>();
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"AVI-Datei lässt sich nicht öffnen."});
  EXPECT_EQ(TextOf<QLabel>(about, "Label4"), QStringLiteral("von Hollowmere Games"));
  // The ampersand is still there because TextOf returns the raw text; only the measuring drops it.
  EXPECT_EQ(TextOf<QPushButton>(about, "Close"), QStringLiteral("S&chließen"));
  ExpectFits(about);
  Save(about, QStringLiteral("about"));
}

TEST_F(GermanFitTest, TheTopTenAndItsPromptShowWholeGermanTexts) {
  // With a password in the store, ResetScore has to ask for it, and that brings up the prompt
  // measured in the second half. The score gives the list an entry to show.
  WriteValues(store::RegularTableKey,
              {{"Password", HashHighScorePassword("pw", 1000)}, {"Score1", "99"}, {"ScoreName1", "Ann"}});
  StartProgram();
  QTest::keyClick(&Main(), Qt::Key_F10);
  TScoreList& list = Active<TScoreList>();
  EXPECT_EQ(TextOf<QLabel>(list, "Topten"), QStringLiteral("Kubaro! Ruhmeshalle"));
  EXPECT_EQ(list.findChild<QTabWidget*>()->tabText(1), QStringLiteral("Dreifach"));
  ExpectFits(list);
  Save(list, QStringLiteral("topten"));

  Press(list, "ResetScore");
  TPass& prompt = Active<TPass>();
  EXPECT_EQ(prompt.windowTitle(), QStringLiteral("Passwort erforderlich"));
  EXPECT_TRUE(TextOf<QLabel>(prompt, "Label1").startsWith(QStringLiteral("Zum Löschen der Bestenliste")));
  ExpectFits(prompt);
  Save(prompt, QStringLiteral("prompt"));
}

TEST_F(GermanFitTest, ThePasswordDialogShowsWholeGermanTexts) {
  StartProgram();
  QTest::keyClick(&Main(), Qt::Key_F10);
  Press(Active<TScoreList>(), "ChangePass");
  TPassWordForm& dialog = Active<TPassWordForm>();
  // Yes is pressed before the checks, so the texts compared and measured are those the dialog
  // shows after that answer.
  Press(dialog, "YesButton");
  EXPECT_EQ(TextOf<QLabel>(dialog, "NewPassLabel"), QStringLiteral("Neues Passwort"));
  EXPECT_EQ(TextOf<QPushButton>(dialog, "Cancel"), QStringLiteral("Nein danke"));
  ExpectFits(dialog);
  Save(dialog, QStringLiteral("password"));
}

TEST_F(GermanFitTest, TheGameOverWindowShowsWholeGermanTexts) {
  // Built directly and without a parent, so this test needs neither the program nor a played game.
  TGameQuit over(nullptr, true, [] {});
  over.show();
  // Widths are settled only once the window is on screen, so the measuring has to wait for that.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&over));
  EXPECT_EQ(TextOf<QLabel>(over, "Label1"), QStringLiteral("Spielende!"));
  EXPECT_EQ(TextOf<QPushButton>(over, "Review"), QStringLiteral("So hast du gespielt"));
  ExpectFits(over);
  Save(over, QStringLiteral("gameover"));
}

// A whole game, then its review (F6) and the Statistics window (F7) that keeps it.
TEST_F(GermanFitTest, TheReviewAndTheStatisticsShowWholeGermanTexts) {
  // Has to be set before StartProgram. The wait below then makes sure the table is there from the
  // first roll on.
  prepareBestPlay = true;  // the review weighs every choice
  StartProgram();
  ASSERT_TRUE(QTest::qWaitFor([this] { return program->BestPlayReady(); }, 120000));
  StartGame({"Ann"}, false);
  // Each of the thirteen categories is taken once, which ends the game. The roll is the same every
  // time, since the test is about the texts and not the score.
  for (const char* category : {"Ones", "Twos", "Threes", "Fours", "Fives", "Sixes", "Triple", "Fourtlet", "Small",
                               "Large", "FullHouse", "Chance", "KubaroButton"}) {
    Roll({6, 6, 6, 5, 5});
    Click(CategoryButton(category));
  }
  ASSERT_TRUE(QTest::qWaitFor([] { return !GameOverWindows().empty(); }));
  CloseGameOver();

  QTest::keyClick(&Main(), Qt::Key_F6);
  TGameReview& review = Active<TGameReview>();
  EXPECT_EQ(review.windowTitle(), QStringLiteral("Spielauswertung"));
  ExpectFits(review);
  Save(review, QStringLiteral("review"));
  review.close();
  // The main window has to be active again before F7. Handling the waiting events as well lets the
  // closing of the review finish, so that it is not taken for the next window.
  ASSERT_TRUE(WaitActive(Main()));
  QCoreApplication::processEvents();

  QTest::keyClick(&Main(), Qt::Key_F7);
  TStatistics& statistics = Active<TStatistics>();
  EXPECT_EQ(statistics.windowTitle(), QStringLiteral("Statistik"));
  EXPECT_EQ(statistics.Shown().GamesPlayed, 1);
  // QString::number writes a point whatever the language, so a mean of 98 gives 98.0 and the
  // replacement turns it into the expected 98,0.
  EXPECT_EQ(TextOf<QLabel>(statistics, "Mean"), QString::number(statistics.Shown().Mean, 'f', 1).replace(u'.', u','))
      << "German writes a decimal comma";
  ExpectFits(statistics);
  Save(statistics, QStringLiteral("statistics"));
  statistics.close();
}

// The question before a game in progress ends: its text and its buttons are German.
TEST_F(GermanFitTest, TheQuestionBeforeEndingAGameIsGerman) {
  WriteOptions({{"AskBeforeEnding", "1"}});
  StartProgram();
  StartGame({"Ann"}, false);
  Roll({1, 1, 1, 2, 3});
  Click(CategoryButton("Ones"));
  QString text;
  QStringList buttons;
  QTimer answer;
  answer.setInterval(5);
  // The question may hold up the click on Replay until it is answered, so a timer started
  // beforehand looks for the box every 5 ms and answers it from inside.
  QObject::connect(&answer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    // Stopped first, so that a later tick cannot handle the same box again while it is being
    // measured and saved.
    answer.stop();
    text = box->text();
    for (const QAbstractButton* button : box->buttons()) buttons << button->text();
    ExpectFits(*box);
    Save(*box, QStringLiteral("question"));
    // The answer No, shown as "Weiterspielen", lets the game go on. It comes last because the box
    // has to be open for everything above.
    box->findChild<QPushButton*>(QStringLiteral("No"))->click();
  });
  answer.start();
  Click(Control<QWidget>(QStringLiteral("Replay")));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !text.isEmpty(); }));
  // The three ones scored under Ones make the 3 points.
  EXPECT_EQ(text, QStringLiteral("Dieses Spiel neu beginnen?\nDer Punktestand bisher: Ann 3"));
  EXPECT_EQ(buttons, (QStringList{QStringLiteral("Neu beginnen"), QStringLiteral("Weiterspielen")}));
}

// The program's own choice of translations: Qt's texts come in German with the game's, and stay
// English when Qt's file is not there or the game has no translation for the language.
TEST_F(GermanFitTest, QtsOwnTextsFollowTheGamesLanguage) {
  // The fixture's German translator would answer for every language, so it goes first. After that,
  // only what InstallTranslations brings in counts.
  QApplication::removeTranslator(&german);
  const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  // Looks the word up anew on each call, in a context that belongs to Qt and not to the game, so
  // it shows whether Qt's own file is loaded.
  const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
  {
    // Each block has an owner of its own that ends with it, so the translations of one case are
    // gone before the next case installs its own.
    QObject owner;
    InstallTranslations(owner, QLocale(QLocale::French, QLocale::France), qtFolder);
    EXPECT_EQ(QCoreApplication::translate("TPlayerGet", "Cancel"), QStringLiteral("Cancel"));
    EXPECT_EQ(cancel(), QStringLiteral("Cancel"));
  }
  {
    QObject owner;
    // The folder "none" is never made, so the game's own text turns German while Qt's stays
    // English.
    InstallTranslations(owner, QLocale(QLocale::German, QLocale::Germany), folder.filePath(QStringLiteral("none")));
    EXPECT_EQ(QCoreApplication::translate("TPlayerGet", "Cancel"), QStringLiteral("Abbrechen"));
    EXPECT_EQ(cancel(), QStringLiteral("Cancel"));
  }
  // Placed after the two cases that do not need Qt's German file, so those are checked even on a
  // machine without it.
  if (!QFile::exists(qtFolder + QStringLiteral("/qtbase_de.qm"))) GTEST_SKIP() << "Qt's translations are not installed";
  QObject owner;
  InstallTranslations(owner, QLocale(QLocale::German, QLocale::Germany), qtFolder);
  EXPECT_EQ(cancel(), QStringLiteral("Abbrechen"));
}

}  // namespace
}  // namespace kubaro::testing_ui
