// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up probe: the time from process start to the main window's first paint.
//
//   kubaro_startup_probe main STORE_FOLDER                 the program's own wiring, its store in that folder
//   kubaro_startup_probe first STORE_FOLDER                a whole first start: the program runs on for three
//       seconds after its first frame and ends as a player ends it, so the store is written as it is
//       after the first start; prints the window's size
//   kubaro_startup_probe empty WIDTHxHEIGHT                an empty window of that size, built with this
//       program's libraries (bench/startup-compare.sh compares builds by it; the floor of
//       bench/startup.sh is kubaro_bare_window)
//   kubaro_startup_probe text WIDTHxHEIGHT STORE_FOLDER    the floor plus what any start-up of this
//       program does before its first frame: the store reads of the game table's creation and one
//       line of text in the window's base font
//
// Prints one line, e.g. "first_paint_ms=118.2 cpu_ms=61.0 window=385x451", and ends the process
// right after the paint, without tearing down: the peak memory that /usr/bin/time reports is then
// the peak of start-up alone. bench/startup.sh runs the modes in turn under one X server and compares them.

#include <QApplication>
#include <QLabel>
#include <QSize>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <filesystem>
#include <string>

#include "FirstFrame.h"
#include "core/records/SqliteTableStore.h"
#include "ui/app/KubaroApplication.h"
#include "ui/app/KubaroProgram.h"
#include "ui/art/KubaroFonts.h"
#include "ui/game/TKubaroForm.h"

namespace {

using kubaro::bench::FirstFrame;
using kubaro::bench::ReadSize;

int Usage(const char* program) {
  std::fprintf(
      stderr,
      "usage: %s main STORE_FOLDER | first STORE_FOLDER | empty WIDTHxHEIGHT | text WIDTHxHEIGHT STORE_FOLDER\n",
      program);
  return 2;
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

int RunFirst(int argc, char** argv) {
  if (argc < 3) return Usage(argv[0]);
  KubaroApplication application(argc, argv);
  ProgramSeams seams;
  seams.StoreFile = std::filesystem::path(argv[2]) / "settings.sqlite";
  KubaroProgram program(std::move(seams));
  program.Show();
  QTimer::singleShot(3000, &program.MainForm(), [&program] {
    std::printf("window=%dx%d\n", program.MainForm().width(), program.MainForm().height());
    program.MainForm().close();
  });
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
  if (mode == "first") return RunFirst(argc, argv);
  if (mode == "empty") return RunEmpty(argc, argv);
  if (mode == "text") return RunText(argc, argv);
  return Usage(argv[0]);
}
