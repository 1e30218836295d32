// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up probe: the time from process start to the main window's first paint.
//
//   kubaro_startup_probe main STORE_FOLDER                 the program's own wiring, its store in that folder
//   kubaro_startup_probe empty WIDTHxHEIGHT                the floor: an empty window of that size
//   kubaro_startup_probe text WIDTHxHEIGHT STORE_FOLDER    the floor plus what any start-up of this
//       program does before its first frame: the store reads of the game table's creation and one
//       line of text in the window's base font
//
// Prints one line, e.g. "first_paint_ms=118.2 cpu_ms=61.0 window=385x451", and ends the process
// right after the paint, without tearing down: the peak memory that /usr/bin/time reports is then
// the peak of start-up alone. bench/startup.sh runs both modes in turn under one X server and compares them.

#include <unistd.h>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QSize>
#include <QWidget>
#include <QWindow>
#include <ctime>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/records/SqliteTableStore.h"
#include "ui/app/KubaroApplication.h"
#include "ui/app/KubaroProgram.h"
#include "ui/art/KubaroFonts.h"
#include "ui/game/TKubaroForm.h"

namespace {

// The kernel stamps each task with its start in boot-relative time and shows it in field 22 of
// /proc/self/stat, in clock ticks since boot. CLOCK_BOOTTIME runs on the same scale, so the
// difference is the time since the process was forked, dynamic loading included. The tick
// (10 ms at the usual 100 Hz) truncates the start, so a reading is up to one tick long; both
// modes carry the same error, and the script takes medians over many runs.
double MillisecondsSinceProcessStart() {
  std::ifstream statFile("/proc/self/stat");
  std::string stat((std::istreambuf_iterator<char>(statFile)), std::istreambuf_iterator<char>());
  // The command name in field 2 may hold spaces; the fields after it are plain numbers.
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));
  std::string field;
  for (int number = 3; number <= 22; ++number) fields >> field;
  const double startSeconds = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  const double nowSeconds = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
  return (nowSeconds - startSeconds) * 1000.0;
}

// CPU time of all the process's threads so far: steadier than the elapsed time on a busy machine.
double ProcessCpuMilliseconds() {
  timespec used{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
  return static_cast<double>(used.tv_sec) * 1000.0 + static_cast<double>(used.tv_nsec) / 1e6;
}

// Reads the clock once the window's first frame is painted and handed to the X server. Qt paints
// a window while it delivers the window's expose event (or an update request), so those are
// delivered from here and the clock is read when delivery returns: an event queued behind the
// paint, such as the window's activation, does not count.
class FirstFrame : public QObject {
 public:
  explicit FirstFrame(QWidget& window) : window_(window) {
    window_.installEventFilter(this);
    window_.windowHandle()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_) {
      painted_ = painted_ || event->type() == QEvent::Paint;
      return false;
    }
    if (event->type() != QEvent::Expose && event->type() != QEvent::UpdateRequest) return false;
    watched->event(event);
    if (painted_) Report();
    return true;
  }

 private:
  void Report() {
    const double milliseconds = MillisecondsSinceProcessStart();
    std::printf("first_paint_ms=%.1f cpu_ms=%.1f window=%dx%d\n", milliseconds, ProcessCpuMilliseconds(),
                window_.width(), window_.height());
    std::fflush(stdout);
    std::_Exit(0);
  }

  QWidget& window_;
  bool painted_ = false;
};

int Usage(const char* program) {
  std::fprintf(stderr, "usage: %s main STORE_FOLDER | empty WIDTHxHEIGHT | text WIDTHxHEIGHT STORE_FOLDER\n", program);
  return 2;
}

// Reads "WIDTHxHEIGHT" with sscanf, not a regular expression: compiling one would load code the
// main mode never runs.
bool ReadSize(const char* text, QSize& size) {
  int width = 0;
  int height = 0;
  char end = 0;
  if (std::sscanf(text, "%dx%d%c", &width, &height, &end) != 2 || width <= 0 || height <= 0) return false;
  size = QSize(width, height);
  return true;
}

int RunMain(int argc, char** argv) {
  if (argc < 3) return Usage(argv[0]);
  KubaroApplication application(argc, argv);
  ProgramSeams seams;
  seams.StoreFile = std::filesystem::path(argv[2]) / "settings.sqlite";
  KubaroProgram program(std::move(seams));
  program.Show();
  FirstFrame firstFrame(program.MainForm());
  return KubaroApplication::exec();
}

int RunEmpty(int argc, char** argv) {
  QSize size;
  if (argc < 3 || !ReadSize(argv[2], size)) return Usage(argv[0]);
  QApplication application(argc, argv);
  QWidget window;
  window.setFixedSize(size);
  window.show();
  FirstFrame firstFrame(window);
  return QApplication::exec();
}

int RunText(int argc, char** argv) {
  QSize size;
  if (argc < 4 || !ReadSize(argv[2], size)) return Usage(argv[0]);
  QApplication application(argc, argv);
  kubaro::SqliteTableStore store(
      std::filesystem::path(argv[3]) / "settings.sqlite", std::filesystem::current_path(), [](const std::string&) {},
      [](const std::string&) {});
  store.ImportLegacyScoresIfPresent();
  store.ReadSoundSwitch();
  QWidget window;
  window.setFixedSize(size);
  window.setFont(kubaro::fonts::Plain(11));
  QLabel line(QStringLiteral("Rows Left:"), &window);
  line.move(24, 66);
  window.show();
  FirstFrame firstFrame(window);
  return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "main") return RunMain(argc, argv);
  if (mode == "empty") return RunEmpty(argc, argv);
  if (mode == "text") return RunText(argc, argv);
  return Usage(argv[0]);
}
