// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QLocale>
#include <QString>

// The application object. An error that escapes an event handler ends up here: it is shown in
// the error box and the program goes on.
class KubaroApplication : public QApplication {
 public:
  KubaroApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

// The game's texts in the locale's language, and with them Qt's own (the buttons of a message
// box, the file dialog) from qtFolder; a language without a translation of the game stays English
// throughout, and without Qt's file (a separate package) Qt's own texts stay English. The
// translators belong to owner: they are taken out again when it goes.
void InstallTranslations(QObject& owner, const QLocale& locale, const QString& qtFolder);
