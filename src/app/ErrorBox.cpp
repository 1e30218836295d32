// SPDX-License-Identifier: GPL-3.0-or-later
#include "ErrorBox.h"

#include <QMessageBox>

namespace kubaro::ui {

namespace {
const QString Caption = QStringLiteral("Kubaro!");

void ShowBox(QMessageBox::Icon icon, const QString& text, QWidget* parent) {
  QMessageBox box(icon, Caption, text, QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);  // messages quote stored texts, which are never markup
  // exec() runs its own event loop until the box is closed, so the local box outlives its display
  // and the caller goes on only afterwards.
  box.exec();
}
}  // namespace

QString ErrorBoxText(const QString& message) {
  if (message.isEmpty() || message.back() <= QChar(u'.')) return message;
  return message + u'.';
}

void ShowErrorBox(const QString& message, QWidget* parent) {
  ShowBox(QMessageBox::Critical, ErrorBoxText(message), parent);
}

// Bypasses ErrorBoxText, so the text appears exactly as given, with no full stop added.
void ShowMessage(const QString& message, QWidget* parent) { ShowBox(QMessageBox::NoIcon, message, parent); }

}  // namespace kubaro::ui
