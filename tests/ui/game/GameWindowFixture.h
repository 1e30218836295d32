// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/records/SavedGameStore.h"
#include "core/records/SettingsStore.h"
#include "core/records/StoreNames.h"
#include "ui/app/KubaroProgram.h"
#include "ui/art/ArtPicture.h"
#include "ui/controls/TRaiseLowerButton.h"
#include "ui/dialogs/TPlayerGet.h"
#include "ui/game/TKubaroForm.h"

namespace kubaro::testing_ui {

using Faces = std::array<int, 5>;
using Held = std::array<bool, 5>;

// Dice whose faces the test chooses. The draws of the steps' pauses always take the shortest.
class ScriptedRandom : public RandomSource {
 public:
  void Reseed() override {}
  int Uniform(int low, int high) override {
    if (low != 1 || high != 6) return low;
    if (faces_.empty()) return 6;
    const int face = faces_.front();
    faces_.pop_front();
    return face;
  }

  // Queues the draws of one roll so that the dice that are not held end on the given faces:
  // in step s die d changes while s is below its limit (2, 4, 6, 8; die 5 in all ten steps),
  // and a die's last draw is its result.
  void ScriptRoll(const Faces& finals, const Held& held = {}) {
    constexpr std::array<int, 5> limits = {2, 4, 6, 8, 11};
    for (int step = 1; step <= 10; ++step) {
      for (int die = 0; die < 5; ++die) {
        if (held[die] || step >= limits[die]) continue;
        const bool last = step == std::min(limits[die] - 1, 10);
        faces_.push_back(last ? finals[die] : finals[die] % 6 + 1);
      }
    }
  }

 private:
  std::deque<int> faces_;
};

// Notes the documents the program asks the desktop to open.
class FakeDocuments : public DocumentOpener {
 public:
  void OpenDocument(const QString& fileName) override { opened << fileName; }
  QStringList opened;
};

// The real program on a temporary store, with scripted dice, no pacing (unless a test sets one)
// and a sound recorder.
class GameWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    storeFile = folder.filePath(QStringLiteral("settings.sqlite")).toStdString();
    WriteOptions({{"Sound", "1"},
                  {"DiceRollSound", "roll.wav"},
                  {"KubaroSound", "kubaro.wav"},
                  {"GameOverSound", "gameover.wav"},
                  {"ToolTip", "1"},
                  {"TriplePause", "0"}});
  }

  void StartProgram() {
    ProgramSeams seams;
    seams.StoreFile = storeFile;
    seams.WorkingDirectory = folder.path().toStdString();
    seams.Random = dice != nullptr ? dice : &random;
    seams.PacingUnit = pacing;
    seams.ComputerSeed = [] { return std::uint32_t{7}; };
    seams.PrepareBestPlay = prepareBestPlay;
    seams.PlaySound = [this](const std::string& path) { sounds.push_back(path); };
    seams.Documents = &documents;
    program = std::make_unique<KubaroProgram>(std::move(seams));
    program->Show();
    ASSERT_TRUE(WaitActive(Main()));
  }

  void WriteOptions(const std::map<std::string, std::string>& values) { WriteValues(store::OptionsKey, values); }

  void WriteValues(std::string_view key, const std::map<std::string, std::string>& values) {
    SettingsStore store(storeFile);
    ASSERT_TRUE(store.Open(key));
    for (const auto& [name, text] : values) store.WriteText(name, text);
  }

  std::string ReadValue(std::string_view key, const std::string& name) {
    SettingsStore store(storeFile);
    EXPECT_TRUE(store.Open(key));
    return store.ReadText(name);
  }

  // Every unfinished game is gone: the next start offers none.
  void ForgetSavedGame() {
    const SavedGameStore store(storeFile, "tests");
    for (const UnfinishedGame& game : store.Unfinished()) store.Discard(game.Id);
  }

  static bool WaitActive(QWidget& window) {
    return QTest::qWaitFor([&] { return window.isActiveWindow(); });
  }

  TKubaroForm& Main() { return program->MainForm(); }
  TPlayerGet& Dialog() { return program->PlayerGet(); }

  template <typename T>
  T* Control(const QString& name) {
    T* control = Main().findChild<T*>(name);
    EXPECT_NE(control, nullptr) << name.toStdString();
    return control;
  }
  QToolButton* RollButton() { return Control<QToolButton>(QStringLiteral("Roll")); }
  TRaiseLowerButton* CategoryButton(const char* name) { return Control<TRaiseLowerButton>(QString::fromLatin1(name)); }
  QString Cell(int column, int row) { return Main().ScoreCell(column, row); }
  QString PlayerUp() { return Control<QLabel>(QStringLiteral("PlayerUp"))->text(); }
  bool Shows(const QString& name) { return Control<QWidget>(name)->isVisible(); }

  void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }

  void Command(const char* action) { Control<QAction>(QString::fromLatin1(action))->trigger(); }

  // The one window of the kind that is showing, once it is the active window.
  template <typename Window>
  static Window& Active() {
    Window* found = nullptr;
    const bool active = QTest::qWaitFor([&] {
      found = qobject_cast<Window*>(QApplication::activeWindow());
      return found != nullptr && found->isVisible();
    });
    if (!active) throw std::runtime_error("the window did not become active");
    return *found;
  }

  static void Press(QWidget& window, const char* button) {
    QTest::mouseClick(window.findChild<QAbstractButton*>(QString::fromLatin1(button)), Qt::LeftButton);
  }

  // The set-up dialog, opened with New Game and confirmed with OK.
  void OpenSetup() {
    Click(Control<ArtPicture>(QStringLiteral("NewGame")));
    ASSERT_TRUE(WaitActive(Dialog()));
  }
  // Who plays each row, in row order; the rows not named keep a person.
  void ChooseKinds(const std::vector<PlayerKind>& kinds) {
    for (std::size_t row = 1; row <= kinds.size(); ++row) {
      auto* box = Dialog().findChild<QComboBox*>(QStringLiteral("PlayerKind%1").arg(row));
      box->setCurrentIndex(box->findData(static_cast<int>(kinds[row - 1])));
    }
  }
  void FillSetup(const std::vector<std::string>& names, bool triple) {
    auto* count = Dialog().findChild<QRadioButton*>(QStringLiteral("Player%1").arg(names.size()));
    Click(count);
    Click(Dialog().findChild<QRadioButton*>(triple ? QStringLiteral("TripKubr") : QStringLiteral("RegKubr")));
    for (std::size_t row = 1; row <= names.size(); ++row) {
      Dialog()
          .findChild<QComboBox*>(QStringLiteral("PlayerName%1").arg(row))
          ->setEditText(QString::fromStdString(names[row - 1]));
    }
  }
  void StartGame(const std::vector<std::string>& names, bool triple) {
    OpenSetup();
    FillSetup(names, triple);
    Click(Dialog().findChild<QPushButton*>(QStringLiteral("OK")));
    ASSERT_TRUE(WaitActive(Main()));
  }

  void Roll(const Faces& finals, const Held& held = {}) {
    random.ScriptRoll(finals, held);
    Click(RollButton());
  }

  // The game-over windows that are showing.
  static std::vector<QWidget*> GameOverWindows() {
    std::vector<QWidget*> shown;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->objectName() == QStringLiteral("GameQuit") && window->isVisible()) shown.push_back(window);
    }
    return shown;
  }

  // Closes the game-over window and waits until the main window has the activation back and the
  // activation handed on as the window hid has been dealt with, so the next window opened keeps it.
  void CloseGameOver() {
    for (QWidget* window : GameOverWindows()) window->close();
    ASSERT_TRUE(WaitActive(Main()));
    QCoreApplication::processEvents();
  }

  // Answers every pause message as soon as it shows, after looking at the window behind it.
  void AnswerPauseMessages(std::function<void()> look = {}) {
    pauseCloser.setInterval(1);
    QObject::connect(&pauseCloser, &QTimer::timeout, [this, look] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || box->objectName() != QStringLiteral("PauseMessage")) return;
      pauseTexts.push_back(box->text());
      if (look) look();
      box->button(QMessageBox::Ok)->click();
    });
    pauseCloser.start();
  }

  QTemporaryDir folder;
  std::filesystem::path storeFile;
  std::chrono::microseconds pacing{0};  // no pause between the steps of a roll: it rests at once
  ScriptedRandom random;
  RandomSource* dice = nullptr;  // the dice in place of the scripted ones, when set
  bool prepareBestPlay = false;  // the table of best play only when the advice or an Expert asks
  std::vector<std::string> sounds;
  FakeDocuments documents;
  std::unique_ptr<KubaroProgram> program;
  QTimer pauseCloser;
  QStringList pauseTexts;
};

}  // namespace kubaro::testing_ui
