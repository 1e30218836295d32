// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "KubaroApplication.h"

#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <exception>

#include "ui/app/KubaroStyle.h"
#include "ui/common/ErrorBox.h"
#include "ui/common/KubaroVersion.h"

KubaroApplication::KubaroApplication(int& argc, char** argv) : QApplication(argc, argv) {
  // Not the display name: Qt would add that to every window caption.
  setApplicationName(QStringLiteral("Kubaro!"));
  setApplicationVersion(QString::fromLatin1(KubaroVersion));
  // Ties the windows to the launcher: the dock shows the game's name and icon, not an unknown
  // program. On X11 the windows' class is the application name, the launcher's StartupWMClass.
  setDesktopFileName(QStringLiteral("com.hollowmere.Kubaro"));
  setWindowIcon(QIcon(QStringLiteral(":/icons/com.hollowmere.Kubaro.svg")));
  setStyle(new KubaroStyle);
  // The menu bar is part of the main window's fixed layout; a desktop's global menu would take it
  // out of the window.
  setAttribute(Qt::AA_DontUseNativeMenuBar);
  InstallTranslations(*this, QLocale(), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void InstallTranslations(QObject& owner, const QLocale& locale, const QString& qtFolder) {
  auto* game = new QTranslator(&owner);
  if (!game->load(locale, QStringLiteral("kubaro"), QStringLiteral("_"), QStringLiteral(":/i18n"))) {
    delete game;
    return;
  }
  QCoreApplication::installTranslator(game);
  auto* qt = new QTranslator(&owner);
  if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), qtFolder)) {
    QCoreApplication::installTranslator(qt);
  } else {
    delete qt;
  }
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
