// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the start-up probes share: the clock since the process started, the process's CPU time,
// and the report at a window's first painted frame, which ends the process at once.

#include <unistd.h>
#include <QEvent>
#include <QObject>
#include <QSize>
#include <QWidget>
#include <QWindow>
#include <ctime>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace kubaro::bench {

// The kernel stamps each task with its start in boot-relative time and shows it in field 22 of
// /proc/self/stat, in clock ticks since boot. CLOCK_BOOTTIME runs on the same scale, so the
// difference is the time since the process was forked, dynamic loading included. The tick
// (10 ms at the usual 100 Hz) truncates the start, so a reading is up to one tick long; both
// modes carry the same error, and the script takes medians over many runs.
inline double MillisecondsSinceProcessStart() {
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
inline double ProcessCpuMilliseconds() {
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

// Reads "WIDTHxHEIGHT" with sscanf, not a regular expression: compiling one would load code the
// main mode never runs.
inline bool ReadSize(const char* text, QSize& size) {
  int width = 0;
  int height = 0;
  char end = 0;
  if (std::sscanf(text, "%dx%d%c", &width, &height, &end) != 2 || width <= 0 || height <= 0) return false;
  size = QSize(width, height);
  return true;
}

}  // namespace kubaro::bench
