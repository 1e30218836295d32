// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TPass.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyle>

#include "ui/art/KubaroFonts.h"
#include "ui/common/WindowHints.h"
#include "ui/records/MaskedEdit.h"
#include "ui/records/TopTenWindows.h"

namespace {

// A small brass key.
QPixmap KeyPicture(int side) {
  QPixmap picture(side, side);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  // The key is laid out lying level, then turned about the picture's centre: the origin moves to
  // the centre, the axes turn, and the origin moves back.
  painter.translate(side / 2.0, side / 2.0);
  painter.rotate(-45);
  painter.translate(-side / 2.0, -side / 2.0);
  const QColor brass(196, 150, 40);
  painter.setPen(QPen(brass.darker(160), 1.2));
  painter.setBrush(brass);
  QPainterPath key;
  key.addEllipse(QRectF(2, side / 2.0 - 6, 12, 12));
  key.addRect(QRectF(13, side / 2.0 - 1.5, side - 16, 3));
  key.addRect(QRectF(side - 8, side / 2.0 + 1.5, 3, 4));
  key.addRect(QRectF(side - 13, side / 2.0 + 1.5, 3, 3));
  key.addEllipse(QRectF(5.5, side / 2.0 - 2.5, 5, 5));
  // The small ellipse lies wholly inside the round bow, so odd-even filling counts it twice and
  // leaves it clear: that is the hole of the key.
  key.setFillRule(Qt::OddEvenFill);
  painter.drawPath(key);
  return picture;
}

}  // namespace

TPass::TPass(TopTenWindows& windows, QWidget* parent)
    : QDialog(parent, kubaro::ui::FixedDialogHints()), windows_(windows) {
  setObjectName(QStringLiteral("Pass"));
  setWindowTitle(tr("Password needed"));
  setFont(kubaro::fonts::Plain(11));
  setModal(false);
  move(157, 186);
  setFixedSize(264, 146);

  auto* label =
      new QLabel(tr("A password is required to reset the high score. Please enter the password below."), this);
  label->setObjectName(QStringLiteral("Label1"));
  label->setFont(kubaro::fonts::Serif(13));
  label->setWordWrap(true);
  label->setGeometry(56, 16, 190, 45);

  auto* image = new QLabel(this);
  image->setObjectName(QStringLiteral("Image1"));
  image->setGeometry(8, 24, 33, 33);
  image->setPixmap(KeyPicture(33));

  password_ = new MaskedEdit(this);
  password_->setObjectName(QStringLiteral("Password"));
  password_->setGeometry(48, 80, 201, 21);

  ok_ = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), tr("&Ok"), this);
  ok_->setObjectName(QStringLiteral("Ok"));
  ok_->setGeometry(88, 112, 75, 25);
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, &TPass::OkClick);

  setTabOrder(password_, ok_);
}

// The text is copied before the edit is cleared; the other way round the answer would be empty.
// TScoreList::ResetHighScores calls this once for each check.
std::string TPass::TakePassword() {
  const std::string typed = password_->text().toStdString();
  password_->clear();
  return typed;
}

// The Top Ten window is brought up before the prompt hides. Its FormActivate then finds
// ResetPending set and takes the typed answer from here.
void TPass::OkClick() {
  windows_.ShowMostRecent();
  hide();
}

void TPass::reject() {}

// QDialog's own handler calls reject() and refuses the close if the dialog is still visible. As
// reject() does nothing here, the event is accepted directly.
void TPass::closeEvent(QCloseEvent* event) { event->accept(); }
