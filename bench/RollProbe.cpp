// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
// Roll probe: the CPU time of one roll on a real window, pacing aside.
//
//   kubaro_roll_probe [ROLLS]
//
// Wires the program as it starts, with its clock-seeded dice and the pacing unit at 0, starts a
// four-player Triple game with score hints on and plays it: three rolls a turn, then the first
// open category, a new game after game over, until ROLLS rolls (default 600) have been timed.
// Each roll is timed with this thread's CPU clock around the Roll button's click (ten steps,
// each changing die repainted at once), and again including the painting that the roll leaves
// queued for the event loop. Prints the medians in microseconds. Run it on an X server.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <ctime>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/records/SettingsStore.h"
#include "core/records/StoreNames.h"
#include "ui/app/KubaroApplication.h"
#include "ui/app/KubaroProgram.h"
#include "ui/art/ArtPicture.h"
#include "ui/controls/TRaiseLowerButton.h"
#include "ui/dialogs/TPlayerGet.h"
#include "ui/game/TKubaroForm.h"

namespace {

constexpr const char* CategoryNames[] = {"Ones",     "Twos",  "Threes", "Fours",     "Fives",  "Sixes",       "Triple",
                                         "Fourtlet", "Small", "Large",  "FullHouse", "Chance", "KubaroButton"};

double ThreadCpuMicroseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Hints on, so that every roll also shows the score hints; sound off, as on a machine without audio.
void WriteOptions(const std::filesystem::path& storeFile) {
  kubaro::SettingsStore store(storeFile);
  if (!store.Open(kubaro::store::OptionsKey)) return;
  store.WriteText(kubaro::store::ToolTip, "1");
  store.WriteText(kubaro::store::Sound, "0");
  store.WriteText(kubaro::store::TriplePause, "0");
}

class RollPlayer {
 public:
  explicit RollPlayer(KubaroProgram& program) : program_(program), form_(program.MainForm()) {}

  bool StartGame() {
    auto* newGame = form_.findChild<ArtPicture*>(QStringLiteral("NewGame"));
    emit newGame->clicked();
    TPlayerGet& setup = program_.PlayerGet();
    if (!QTest::qWaitFor([&] { return setup.isActiveWindow(); })) return false;
    setup.findChild<QRadioButton*>(QStringLiteral("Player4"))->click();
    setup.findChild<QRadioButton*>(QStringLiteral("TripKubr"))->click();
    setup.findChild<QPushButton*>(QStringLiteral("OK"))->click();
    return QTest::qWaitFor([&] {
      const kubaro::GameState& state = form_.Table().State();
      return state.Mode == kubaro::GameMode::Triple && state.CurrentPlayer == 1 && !GameOver();
    });
  }

  // One turn: up to three timed rolls, then the first open category.
  void PlayTurn(std::vector<double>& handler, std::vector<double>& withPaint) {
    for (int roll = 0; roll < kubaro::RollsPerTurn && Roll().isEnabled(); ++roll) TimeRoll(handler, withPaint);
    for (const char* name : CategoryNames) {
      auto* button = form_.findChild<TRaiseLowerButton*>(QString::fromLatin1(name));
      if (button->isVisible()) {
        emit button->clicked();
        break;
      }
    }
    QCoreApplication::processEvents();
  }

  bool GameOver() const { return form_.Table().IsGameOver(); }

 private:
  QToolButton& Roll() { return *form_.findChild<QToolButton*>(QStringLiteral("Roll")); }

  void TimeRoll(std::vector<double>& handler, std::vector<double>& withPaint) {
    QCoreApplication::processEvents();  // nothing left over from before counts against the roll
    const double start = ThreadCpuMicroseconds();
    Roll().click();
    const double handled = ThreadCpuMicroseconds();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    const double painted = ThreadCpuMicroseconds();
    handler.push_back(handled - start);
    withPaint.push_back(painted - start);
  }

  KubaroProgram& program_;
  TKubaroForm& form_;
};

}  // namespace

int main(int argc, char** argv) {
  KubaroApplication application(argc, argv);
  const int rolls = argc > 1 ? std::max(1, std::atoi(argv[1])) : 600;
  QTemporaryDir folder;
  ProgramSeams seams;
  seams.StoreFile = folder.filePath(QStringLiteral("settings.sqlite")).toStdString();
  seams.PacingUnit = std::chrono::microseconds(0);
  WriteOptions(seams.StoreFile);
  KubaroProgram program(std::move(seams));
  program.Show();
  if (!QTest::qWaitForWindowExposed(&program.MainForm())) {
    std::fprintf(stderr, "the main window did not show\n");
    return 1;
  }

  RollPlayer player(program);
  std::vector<double> handler;
  std::vector<double> withPaint;
  while (static_cast<int>(handler.size()) < rolls) {
    if (!player.StartGame()) {
      std::fprintf(stderr, "no game started\n");
      return 1;
    }
    while (!player.GameOver() && static_cast<int>(handler.size()) < rolls) player.PlayTurn(handler, withPaint);
  }
  std::printf("rolls=%zu roll_cpu_us_median=%.0f roll_with_paint_cpu_us_median=%.0f roll_cpu_us_max=%.0f\n",
              handler.size(), Median(handler), Median(withPaint), *std::max_element(handler.begin(), handler.end()));
  return 0;
}
