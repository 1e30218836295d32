// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <fstream>
#include <functional>
#include <map>
#include <utility>

#include "core/records/OptionsService.h"
#include "core/records/RawDatabase.h"
#include "core/records/SettingsStore.h"
#include "core/records/StoreNames.h"
#include "core/records/TempFolder.h"
#include "ui/dialogs/TOptForm.h"
#include "ui/records/WindowTestSupport.h"

namespace kubaro::testing_support {
namespace {

using Values = std::map<std::string, std::string>;

// Rows of dark outline on the left and right edges of the blue picture in an image.
std::pair<int, int> OutlineRows(const QImage& image) {
  QRect ink;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor colour = image.pixelColor(x, y);
      // Picks out bluish pixels; greys have equal channels and never pass. A pixel with red 90 and
      // blue 220 counts, one with red 200 and blue 210 does not.
      if (colour.blue() > colour.red() + 60) ink |= QRect(x, y, 1, 1);
    }
  }
  const auto dark = [&](int x, int y) {
    const QColor colour = image.pixelColor(x, y);
    // Tells the outline from the lighter fill, whose red is higher.
    return colour.red() < 100 && colour.blue() > 150;
  };
  int left = 0;
  int right = 0;
  // With no blue at all the rectangle is null, its bottom is -1 and the loop does not run, so both
  // counts are 0.
  for (int y = ink.top(); y <= ink.bottom(); ++y) {
    // Looks at two columns on each edge, as the outline may be blended in the outermost one. The
    // condition is a bool, so a row adds at most 1.
    left += dark(ink.left(), y) || dark(ink.left() + 1, y);
    right += dark(ink.right(), y) || dark(ink.right() - 1, y);
  }
  return {left, right};
}

class OptFormTest : public testing::Test {
 protected:
  // The path is made from folder, which therefore has to be declared before storeFile.
  OptFormTest() : storeFile(folder / "settings.sqlite") {}

  void SeedOptions(const Values& values) {
    SettingsStore settings(storeFile);
    ASSERT_TRUE(settings.Open(store::OptionsKey));
    // Names left out of the map stay absent from the store, which lets a test cover missing
    // values.
    for (const auto& [name, text] : values) settings.WriteText(name, text);
  }

  Values StoredOptions() {
    Values values;
    SettingsStore settings(storeFile);
    EXPECT_TRUE(settings.Open(store::OptionsKey));
    for (const auto name :
         {store::DiceRollSound, store::KubaroSound, store::GameOverSound, store::Sound, store::ToolTip,
          store::TriplePause, store::AskBeforeEnding, store::ComputerSpeed, store::ShowAdvice}) {
      values[std::string(name)] = settings.ReadText(name);
    }
    return values;
  }

  // A fresh dialog as the Options command opens it, its first activation done.
  TOptForm& Open(const std::filesystem::path& store) {
    // The old form was built on the old service, so it has to go before the service is replaced.
    form.reset();
    service = std::make_unique<OptionsService>(store);
    // The callback stands in for enabling the main window and only counts its calls.
    form = std::make_unique<TOptForm>(*service, [this] { ++enabled; });
    form->show();
    // Activation is what loads the stored values into the controls. Tests call it again to see
    // them reloaded.
    form->FormActivate();
    return *form;
  }
  TOptForm& Open() { return Open(storeFile); }

  // Controls are looked up by object name, and the result is used without a check, so the name
  // must match a child of that type exactly.
  QCheckBox& Box(const char* name) { return *form->findChild<QCheckBox*>(QString::fromLatin1(name)); }
  QComboBox& Speed() { return *form->findChild<QComboBox*>(QStringLiteral("ComputerSpeed")); }
  QLineEdit& Path(const char* name) { return *form->findChild<QLineEdit*>(QString::fromLatin1(name)); }
  void Click(const char* name) { form->findChild<QAbstractButton*>(QString::fromLatin1(name))->click(); }

  // The order is sound, hints, triple wait, ask before ending, advice; the expected lists in the
  // tests depend on it.
  std::vector<bool> Ticks() {
    return {Box("SoundOption").isChecked(), Box("HintOption").isChecked(), Box("TripleWait").isChecked(),
            Box("AskBeforeEnding").isChecked(), Box("ShowAdvice").isChecked()};
  }
  // The order is roll, Kubaro, game over, again relied on by the tests.
  std::vector<QString> Paths() {
    return {Path("RollSound").text(), Path("KubaroSound").text(), Path("GameOverSound").text()};
  }

  // Answers the next file dialog: chooses the file, or cancels when it is empty. startedAt gets
  // the file that the dialog offered when it opened.
  void AnswerFileDialog(const QString& file, QString* startedAt = nullptr) {
    // The click that opens the dialog returns only when the dialog has ended, so the answer must
    // be queued before the click. The timer then fires inside the dialog's own event loop, and the
    // wait covers a dialog that is not active yet. The file is captured by copy, but startedAt
    // must stay alive until the dialog is done.
    QTimer::singleShot(0, [file, startedAt] {
      QFileDialog* dialog = nullptr;
      ASSERT_TRUE(
          QTest::qWaitFor([&] { return (dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())); }));
      // Gives an empty text when the dialog has nothing selected.
      if (startedAt != nullptr) *startedAt = dialog->selectedFiles().value(0);
      if (file.isEmpty()) {
        dialog->reject();
        return;
      }
      dialog->findChild<QLineEdit*>("fileNameEdit")->setText(file);  // typed, as a user would
      // accept is virtual, so the call through QDialog still runs the version of QFileDialog.
      static_cast<QDialog*>(dialog)->accept();                       // QFileDialog hides its override
    });
  }

  // Types a name into the file dialog of the test's folder as a user does: the completion list
  // opens at the first letters, takes the rest and Return.
  void TypeIntoCompletion(QFileDialog& dialog, const QString& name) {
    const QString here = QString::fromStdString(folder.Path().string());
    dialog.setDirectory(here);
    auto* files = dialog.findChild<QFileSystemModel*>();
    ASSERT_NE(files, nullptr);
    // The model reads the folder in the background, and until its rows arrive there is nothing to
    // complete.
    ASSERT_TRUE(QTest::qWaitFor([&] { return files->rowCount(files->index(here)) > 0; }));
    // The first two letters go to the edit field and open the list. From then on the popup has the
    // keyboard, so the rest is sent there: for roll.wav, "ro" to the field and "ll.wav" to the
    // popup.
    QTest::keyClicks(dialog.findChild<QLineEdit*>("fileNameEdit"), name.left(2));
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }))
        << "the completion list opens as the name is typed";
    QTest::keyClicks(QApplication::activePopupWidget(), name.mid(2));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
  }

  QString WaveFile(const char* name) {
    const auto path = folder / name;
    // Only the name matters to the file dialog, so the content is not a playable sound. The
    // temporary stream closes the file at the end of the statement.
    std::ofstream(path) << "RIFF";
    return QString::fromStdString(path.string());
  }

  TempFolder folder;
  std::filesystem::path storeFile;
  std::unique_ptr<OptionsService> service;
  // Declared after service, so it is destroyed first.
  std::unique_ptr<TOptForm> form;
  // Counts over all the forms a test opens; Open does not reset it.
  int enabled = 0;
};

TEST_F(OptFormTest, FirstRunShowsEverythingOffAndEmpty) {
  TOptForm& options = Open();
  EXPECT_EQ(options.windowTitle(), "Options");
  ExpectFixedDialog(options);
  EXPECT_TRUE(options.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(Ticks(), (std::vector<bool>{false, false, false, false, false}));
  EXPECT_EQ(Paths(), (std::vector<QString>{"", "", ""}));
  // With no speed stored the list falls back to normal.
  EXPECT_EQ(Speed().currentText(), "normal");
  EXPECT_EQ(TabOrder(options, {"SoundOption", "HintOption", "TripleWait", "AskBeforeEnding", "ShowAdvice",
                               "ComputerSpeed", "RollSound", "KubaroSound", "GameOverSound", "OK", "Cancel"}),
            (std::vector<std::string>{"SoundOption", "HintOption", "TripleWait", "AskBeforeEnding", "ShowAdvice",
                                      "ComputerSpeed", "RollSound", "KubaroSound", "GameOverSound", "OK", "Cancel"}));
}

TEST_F(OptFormTest, ShowsTheStoredOptionsAndOnlyExactlyOneIsOn) {
  SeedOptions({{"DiceRollSound", "/sounds/roll.wav"},
               {"KubaroSound", "k.wav"},
               {"GameOverSound", "C:\\end.wav"},
               {"Sound", "yes"},
               {"ToolTip", "1"},
               {"TriplePause", "1 "},
               {"ComputerSpeed", "slow"}});
  Open();
  // Only the hints are on. "yes" is not "1", nor is "1 " with its trailing space, and the two
  // options missing from the store count as off.
  EXPECT_EQ(Ticks(), (std::vector<bool>{false, true, false, false, false}));
  EXPECT_EQ(Speed().currentText(), "slow");
  EXPECT_EQ(Paths(), (std::vector<QString>{"/sounds/roll.wav", "k.wav", "C:\\end.wav"}));
}

TEST_F(OptFormTest, OkWritesEveryOptionEnablesTheMainWindowAndHides) {
  TOptForm& options = Open();
  Box("SoundOption").click();
  Box("TripleWait").click();
  Box("AskBeforeEnding").click();
  Box("ShowAdvice").click();
  Speed().setCurrentIndex(Speed().findText("fast"));
  QTest::keyClicks(&Path("RollSound"), "roll.wav");
  QTest::keyClicks(&Path("GameOverSound"), "/tmp/over and out.wav");
  Click("OK");

  // Options that were never touched are written too: the Kubaro sound as an empty text and the
  // hints as "0".
  EXPECT_EQ(StoredOptions(), (Values{{"DiceRollSound", "roll.wav"},
                                     {"KubaroSound", ""},
                                     {"GameOverSound", "/tmp/over and out.wav"},
                                     {"Sound", "1"},
                                     {"ToolTip", "0"},
                                     {"TriplePause", "1"},
                                     {"AskBeforeEnding", "1"},
                                     {"ComputerSpeed", "fast"},
                                     {"ShowAdvice", "1"}}));
  EXPECT_EQ(enabled, 1);
  EXPECT_FALSE(options.isVisible());
}

TEST_F(OptFormTest, CancelAndEscapeWriteNothingButEnableTheMainWindow) {
  SeedOptions({{"Sound", "1"}, {"DiceRollSound", "roll.wav"}});
  // A copy of the whole database, so a write to any value shows up and not just one to the options
  // changed here.
  const auto before = RawDatabase(storeFile).AllValues();
  for (const bool escape : {false, true}) {
    TOptForm& options = Open();
    // Sound is stored as on, so this click turns it off; saving it would change the database.
    Box("SoundOption").click();
    Box("HintOption").click();
    QTest::keyClicks(&Path("KubaroSound"), "five.wav");
    if (escape) {
      QTest::keyClick(&options, Qt::Key_Escape);
    } else {
      Click("Cancel");
    }
    EXPECT_FALSE(options.isVisible());
    EXPECT_EQ(RawDatabase(storeFile).AllValues(), before);
  }
  // One call for each of the two dialogs closed so far. The close below makes it three.
  EXPECT_EQ(enabled, 2);

  TOptForm& options = Open();
  EXPECT_TRUE(options.close()) << "closing from outside is Cancel, never refused";
  EXPECT_EQ(enabled, 3);
  EXPECT_EQ(RawDatabase(storeFile).AllValues(), before);
}

TEST_F(OptFormTest, ActivationDiscardsChangesNotYetSaved) {
  SeedOptions({{"Sound", "1"}, {"DiceRollSound", "roll.wav"}});
  TOptForm& options = Open();
  Box("SoundOption").click();
  Path("RollSound").setText("other.wav");
  // Stands for the window being activated again, which reads the store anew and overwrites both
  // edits.
  options.FormActivate();
  EXPECT_EQ(Ticks(), (std::vector<bool>{true, false, false, false, false}));
  EXPECT_EQ(Path("RollSound").text(), "roll.wav");
}

TEST_F(OptFormTest, StoreThatCannotBeOpenedShowsAllOffKeepsThePathsAndWritesNothing) {
  const auto blocker = folder / "blocker";
  // A regular file in the place of the parent folder keeps the store from being opened or created.
  std::ofstream(blocker) << "a file where a folder should be";
  TOptForm& options = Open(blocker / "settings.sqlite");
  Box("SoundOption").click();
  Path("RollSound").setText("typed.wav");
  // Without a store the ticks are all cleared, even the one just set, while the path fields keep
  // what was typed.
  options.FormActivate();
  EXPECT_EQ(Ticks(), (std::vector<bool>{false, false, false, false, false}));
  EXPECT_EQ(Path("RollSound").text(), "typed.wav");
  // OK must finish as usual although nothing can be saved, or the main window would stay disabled.
  Click("OK");
  EXPECT_EQ(enabled, 1);
  EXPECT_FALSE(options.isVisible());
  EXPECT_FALSE(std::filesystem::exists(blocker / "settings.sqlite"));
}

TEST_F(OptFormTest, ValueOfAnotherTypeIsTheStoresError) {
  SeedOptions({{"Sound", "1"}});
  // WriteText stores text, so a value of another type has to be put in with SQL.
  RawDatabase(storeFile).Execute("UPDATE vals SET data = 1 WHERE name = 'Sound'");
  const OptionsService options(storeFile);
  form = std::make_unique<TOptForm>(options, [] {});
  try {
    form->FormActivate();
    FAIL() << "no error";
  } catch (const StoreError& error) {
    EXPECT_STREQ(error.what(), "Invalid data type for 'Sound'");
  }
}

TEST_F(OptFormTest, BrowseButtonsShareOneWaveFileDialogThatStartsAtTheFileChosenLast) {
  const QString roll = WaveFile("roll.wav");
  const QString over = WaveFile("over.wav");
  Open();
  auto dialogs = form->findChildren<QFileDialog*>();
  // All three buttons share this one dialog, which is how the last choice carries over from one
  // button to another.
  ASSERT_EQ(dialogs.size(), 1);
  EXPECT_EQ(dialogs.front()->nameFilters(), QStringList{"Wave files (*.wav)"});

  AnswerFileDialog(roll);
  Click("RollSnd");
  EXPECT_EQ(Path("RollSound").text(), roll);

  QString startedAt;
  AnswerFileDialog(over, &startedAt);
  Click("GOSnd");
  // The game over button starts at the file chosen through the roll button, although its own field
  // was empty.
  EXPECT_EQ(startedAt, roll);
  EXPECT_EQ(Path("GameOverSound").text(), over);

  Path("KubaroSound").setText("kept.wav");
  // An empty name makes the helper cancel the dialog.
  AnswerFileDialog(QString(), &startedAt);
  Click("KubaroSnd");
  // The starting file is the last one accepted, not the text that stands in the field of the
  // button.
  EXPECT_EQ(startedAt, over);
  EXPECT_EQ(Path("KubaroSound").text(), "kept.wav") << "a cancelled browse changes nothing";
  EXPECT_EQ(Path("RollSound").text(), roll);
}

// The name typed into the file dialog opens its completion list; Return takes the name and ends
// the dialog. A list left open would swallow the next click, so OK needed two.
TEST_F(OptFormTest, OneClickOnOkAfterANameWasTypedIntoTheFileDialog) {
  const QString roll = WaveFile("roll.wav");
  Open();
  // Queued before the click below, which does not return until the dialog has ended.
  QTimer::singleShot(0, [this] {
    QFileDialog* dialog = nullptr;
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return (dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())); }));
    // A failed assertion in the helper returns only from the helper, so the line after it still
    // runs and can end the dialog.
    TypeIntoCompletion(*dialog, "roll.wav");
    if (dialog->isVisible()) dialog->reject();  // never leaves the test waiting in the dialog
  });
  Click("RollSnd");
  ASSERT_EQ(Path("RollSound").text(), roll);

  // Through the window, as the display delivers it, so that an open popup sees the press first.
  auto* ok = form->findChild<QPushButton*>("OK");
  // The window takes the position in its own coordinates, while geometry is relative to the parent
  // of the button, so this relies on OK lying directly on the form. A click sent to the button
  // itself would bypass an open popup and hide the problem.
  QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, ok->geometry().center());
  EXPECT_FALSE(form->isVisible()) << "the first click on OK was lost";
  EXPECT_EQ(enabled, 1);
  EXPECT_EQ(StoredOptions()["DiceRollSound"], roll.toStdString());
}

// A folder outlined as drawn whole: as many rows of dark outline on its right edge as on its left.
// Run also at scale 2, where the icons were cut off on the right.
TEST_F(OptFormTest, BrowseButtonsShowTheirWholeFolder) {
  Open();
  for (const char* name : {"RollSnd", "KubaroSnd", "GOSnd"}) {
    // The grabbed image is in device pixels, so at scale 2 both counts are about twice as high and
    // remain comparable.
    const QImage face = form->findChild<QToolButton*>(name)->grab().toImage();
    const auto [left, right] = OutlineRows(face);
    // Without this a face with no picture would pass, since 0 is at least 0 - 2.
    EXPECT_GT(left, 0) << name;
    // Two rows of difference are allowed for rounding: 20 on the left needs 18 on the right. An
    // icon cut off on the right ends in its fill and has far fewer dark rows there.
    EXPECT_GE(right, left - 2) << name << " at scale " << face.devicePixelRatio();
  }
}

}  // namespace
}  // namespace kubaro::testing_support
