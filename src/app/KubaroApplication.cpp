#include "KubaroApplication.h"

#include <exception>

#include "app/ErrorBox.h"
#include "app/KubaroStyle.h"

KubaroApplication::KubaroApplication(int& argc, char** argv) : QApplication(argc, argv) {
  // Not the display name: Qt would add that to every window caption.
  setApplicationName(QStringLiteral("Kubaro!"));
  setStyle(new KubaroStyle);
  // The menu bar is part of the main window's fixed layout; a desktop's global menu would take it
  // out of the window.
  setAttribute(Qt::AA_DontUseNativeMenuBar);
}

bool KubaroApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    // Over the window the user was in, also when that one stays on top.
    kubaro::ui::ShowErrorBox(QString::fromUtf8(error.what()), activeWindow());
  }
  return false;
}
