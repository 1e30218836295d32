// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ErrorBox.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

#include "ui/common/CoreTexts.h"
#include "ui/common/WindowHints.h"

namespace kubaro::ui {

namespace {
const QString Caption = QStringLiteral("Kubaro!");

// Room a title bar takes besides the caption: the window menu's icon and up to three buttons,
// with the margins of a window manager's larger themes.
constexpr int TitleBarFurniture = 160;

// A box sizes itself to its text; a short text left the caption cut to "K... !". A spacer as wide
// as the title bar needs keeps the box from getting narrower than that.
void FitCaption(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (grid == nullptr) return;
  QFont title = box.font();
  title.setBold(true);
  const int width = QFontMetrics(title).horizontalAdvance(box.windowTitle()) + TitleBarFurniture;
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                grid->columnCount());
}

void ShowBox(QMessageBox::Icon icon, const QString& text, QWidget* parent, const QString& objectName) {
  QMessageBox box(icon, Caption, text, QMessageBox::Ok, parent);
  box.setWindowFlags(FixedDialogHints() | Qt::WindowCloseButtonHint);  // closing it is its OK
  box.setObjectName(objectName);
  box.setTextFormat(Qt::PlainText);  // messages quote stored texts, which are never markup
  FitCaption(box);
  box.exec();
}
}  // namespace

QString ErrorBoxText(const QString& message) {
  if (message.isEmpty() || message.back() <= QChar(u'.')) return message;
  return message + u'.';
}

void ShowErrorBox(const QString& message, QWidget* parent) {
  // Most errors come from the core, in English: those the translation knows are shown translated.
  ShowBox(QMessageBox::Critical, ErrorBoxText(ShownText(message)), parent, QString());
}

void ShowMessage(const QString& message, QWidget* parent, const QString& objectName) {
  ShowBox(QMessageBox::NoIcon, message, parent, objectName);
}

bool AskQuestion(const QString& question, const QString& yes, const QString& no, bool closingSaysYes, QWidget* parent,
                 const QString& objectName) {
  QMessageBox box(QMessageBox::Question, Caption, question, QMessageBox::NoButton, parent);
  box.setWindowFlags(FixedDialogHints() | Qt::WindowCloseButtonHint);
  box.setObjectName(objectName);
  box.setTextFormat(Qt::PlainText);  // players' names are shown as typed
  QPushButton* yesButton = box.addButton(yes, QMessageBox::AcceptRole);
  yesButton->setObjectName(QStringLiteral("Yes"));
  QPushButton* noButton = box.addButton(no, QMessageBox::RejectRole);
  noButton->setObjectName(QStringLiteral("No"));
  QPushButton* safe = closingSaysYes ? yesButton : noButton;
  box.setDefaultButton(safe);
  box.setEscapeButton(safe);
  FitCaption(box);
  box.exec();
  return box.clickedButton() == yesButton;
}

}  // namespace kubaro::ui
