// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of bench/startup.sh: a bare Qt Widgets window of the given size showing one line of
// text, built with this project's compiler flags and linked with Qt Widgets alone, none of the
// game's libraries. Prints the same line as kubaro_startup_probe at its first painted frame.
//
//   kubaro_bare_window WIDTHxHEIGHT
#include <QApplication>
#include <QLabel>
#include <QSize>
#include <QWidget>

#include <cstdio>

#include "FirstFrame.h"

int main(int argc, char** argv) {
  QSize size;
  if (argc < 2 || !kubaro::bench::ReadSize(argv[1], size)) {
    std::fprintf(stderr, "usage: %s WIDTHxHEIGHT\n", argv[0]);
    return 2;
  }
  QApplication application(argc, argv);
  QWidget window;
  window.setFixedSize(size);
  QLabel line(QStringLiteral("Roll the dice!"), &window);
  line.move(24, 66);
  window.show();
  kubaro::bench::FirstFrame firstFrame(window);
  return QApplication::exec();
}
