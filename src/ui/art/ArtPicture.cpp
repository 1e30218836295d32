// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArtPicture.h"

#include <QMouseEvent>
#include <QPainter>

// Painting and clicks are both handed out: paintEvent runs the stored function over the whole
// widget and lays the focus frame on top, while a mouse release and the keyboard's Choose end in
// the same clicked() signal.
ArtPicture::ArtPicture(Painter painter, bool clickable, QWidget* parent)
    : KeyboardFace(parent), painter_(std::move(painter)), clickable_(clickable) {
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
  PaintKeyboardFocus(painter);
}

void ArtPicture::mouseReleaseEvent(QMouseEvent* event) {
  QWidget::mouseReleaseEvent(event);
  // A release outside the picture does not count, so dragging off before letting go cancels the
  // click.
  if (clickable_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

bool ArtPicture::Choose() {
  if (clickable_) emit clicked();
  return clickable_;
}
