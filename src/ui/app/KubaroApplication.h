// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

// The application object. An error that escapes an event handler ends up here: it is shown in
// the error box and the program goes on.
class KubaroApplication : public QApplication {
 public:
  KubaroApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;

 private:
  void LoadTranslations();
};
