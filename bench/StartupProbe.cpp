// Start-up probe: the time from process start to the main window's first paint.
//
//   kubaro_startup_probe main [STORE_FOLDER]   the program's own wiring, store in STORE_FOLDER
//                                              (a fresh temporary folder when none is given)
//   kubaro_startup_probe empty WIDTHxHEIGHT    the floor: an empty window of that client size
//
// Prints one line, e.g. "first_paint_ms=118.2 window=385x454", and quits right after the paint.
// bench/startup.sh runs both modes in turn under one X server and compares them.

#include <QApplication>
#include <QEvent>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWidget>
#include <ctime>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "app/KubaroApplication.h"
#include "app/KubaroProgram.h"
#include "game/TKubaroForm.h"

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

// Waits for the window's first paint event, then quits from the event loop: the queued call runs
// once the whole frame has been painted and handed to the X server.
class FirstPaint : public QObject {
 public:
  explicit FirstPaint(QWidget& window) : window_(window) { window_.installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      QMetaObject::invokeMethod(this, [this] { Report(); }, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  void Report() {
    const double milliseconds = MillisecondsSinceProcessStart();
    std::printf("first_paint_ms=%.1f window=%dx%d\n", milliseconds, window_.width(), window_.height());
    std::fflush(stdout);
    QCoreApplication::quit();
  }

  QWidget& window_;
  bool seen_ = false;
};

int RunMain(int argc, char** argv) {
  KubaroApplication application(argc, argv);
  std::optional<QTemporaryDir> scratch;
  std::filesystem::path folder;
  if (argc > 2) {
    folder = argv[2];
  } else {
    scratch.emplace();
    folder = scratch->path().toStdString();
  }
  ProgramSeams seams;
  seams.StoreFile = folder / "settings.sqlite";
  KubaroProgram program(std::move(seams));
  FirstPaint firstPaint(program.MainForm());
  program.Show();
  return KubaroApplication::exec();
}

int RunEmpty(int argc, char** argv) {
  QApplication application(argc, argv);
  const QRegularExpressionMatch size =
      QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$")).match(QString::fromLocal8Bit(argc > 2 ? argv[2] : ""));
  if (!size.hasMatch()) {
    std::fprintf(stderr, "empty mode needs the window size, e.g. 385x454\n");
    return 2;
  }
  QWidget window;
  window.setFixedSize(size.captured(1).toInt(), size.captured(2).toInt());
  FirstPaint firstPaint(window);
  window.show();
  return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "main") return RunMain(argc, argv);
  if (mode == "empty") return RunEmpty(argc, argv);
  std::fprintf(stderr, "usage: %s main [STORE_FOLDER] | empty WIDTHxHEIGHT\n", argv[0]);
  return 2;
}
