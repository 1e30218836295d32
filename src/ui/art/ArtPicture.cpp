// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArtPicture.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "ui/art/FocusFrame.h"
#include "ui/common/KeyTable.h"

ArtPicture::ArtPicture(Painter painter, bool clickable, QWidget* parent)
    : QWidget(parent), painter_(std::move(painter)), clickable_(clickable) {
  if (clickable_) setCursor(Qt::PointingHandCursor);
}

void ArtPicture::SetPainter(Painter painter) {
  painter_ = std::move(painter);
  update();
}

void ArtPicture::paintEvent(QPaintEvent*) {
  if (!painter_) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter_(painter, QRectF(rect()), isEnabled());
  if (keyboardFocus_ && hasFocus()) kubaro::art::PaintFocusFrame(painter, rect(), palette());
}

void ArtPicture::mouseReleaseEvent(QMouseEvent* event) {
  QWidget::mouseReleaseEvent(event);
  if (clickable_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

void ArtPicture::keyPressEvent(QKeyEvent* event) {
  using kubaro::ui::Command;
  const std::optional<Command> command = kubaro::ui::CommandOf(*event);
  if (clickable_ && command == Command::Choose) {
    emit clicked();
  } else if (command == Command::NextCategory) {
    focusNextChild();
  } else if (command == Command::PreviousCategory) {
    focusPreviousChild();
  } else {
    QWidget::keyPressEvent(event);  // the window's keys (Space, the digits) go on to it
  }
}

void ArtPicture::focusInEvent(QFocusEvent* event) {
  const kubaro::art::FocusShow show = kubaro::art::FocusShowFor(event->reason());
  if (show != kubaro::art::FocusShow::Keep) keyboardFocus_ = show == kubaro::art::FocusShow::Show;
  QWidget::focusInEvent(event);
  update();
}

void ArtPicture::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}
