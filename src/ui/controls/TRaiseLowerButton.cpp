// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TRaiseLowerButton.h"

#include <QApplication>
#include <QEnterEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWindow>

#include "ui/art/Contrast.h"
#include "ui/controls/AccessibleControls.h"

namespace {
// Where a picture goes at rest: left 8, top 8, 33 x 25 pixels.
const QRect PictureRect(8, 8, 33, 25);
// Only a starting size: resizeEvent turns any other size into FixedWidth by FixedHeight.
const QSize ConstructedSize(49, 45);
}  // namespace

TRaiseLowerButton::TRaiseLowerButton(QWidget* parent) : KeyboardFace(parent) {
  resize(ConstructedSize);
  // paintEvent fills the face itself, inside the frame, so Qt need not fill it first.
  setAutoFillBackground(false);
  setBackgroundRole(QPalette::Button);
  setForegroundRole(QPalette::ButtonText);
  setFocusPolicy(Qt::TabFocus);
  kubaro::ui::InstallAccessibleControls();
}

void TRaiseLowerButton::SetTitle(const QString& title) {
  title_ = title;
  update();
}

void TRaiseLowerButton::SetPicture(const QPixmap& picture) {
  picture_ = picture;
  update();
}

// The title colour has no field of its own but lives in the palette's ButtonText. TitleColor reads
// it back as set, while DrawnTitleColor adapts it to the face.
void TRaiseLowerButton::SetTitleColor(const QColor& color) {
  QPalette colours = palette();
  colours.setColor(QPalette::ButtonText, color);
  setPalette(colours);  // a palette change repaints
}

QColor TRaiseLowerButton::TitleColor() const { return palette().color(QPalette::ButtonText); }

QColor TRaiseLowerButton::DrawnTitleColor() const {
  return kubaro::art::Readable(TitleColor(), palette().color(QPalette::Button));
}

void TRaiseLowerButton::SetBevel(Bevel bevel) {
  bevel_ = bevel;
  // Draws at once, where update() would wait for the event loop; a press thus shows even if work
  // started by the click then holds the loop up.
  repaint();
}

// Title and picture move together with the bevel: from raised to lowered they travel two pixels
// right and down.
QPoint TRaiseLowerButton::ContentShift() const {
  switch (bevel_) {
    case Bevel::Raised: return {-1, -1};
    case Bevel::Lowered: return {1, 1};
    case Bevel::None: break;
  }
  return {0, 0};
}

void TRaiseLowerButton::PaintFrame(QPainter& painter) const {
  if (bevel_ == Bevel::None) return;
  const QColor light = palette().color(QPalette::Light);
  const QColor shadow = palette().color(QPalette::Dark);
  // Light falls from the top left: a raised face has its light edges there, and a lowered one
  // swaps the two colours.
  const QColor topLeft = bevel_ == Bevel::Raised ? light : shadow;
  const QColor bottomRight = bevel_ == Bevel::Raised ? shadow : light;
  const int right = width() - 1;
  const int bottom = height() - 1;
  painter.setPen(topLeft);
  painter.drawLine(0, 0, right, 0);
  painter.drawLine(0, 0, 0, bottom);
  // Drawn second, so the top right and bottom left corner pixels, which both pairs of lines touch,
  // take this colour.
  painter.setPen(bottomRight);
  painter.drawLine(right, 0, right, bottom);
  painter.drawLine(0, bottom, right, bottom);
}

// Returning true marks the hint request as handled, so it does not go on to the parent widget.
bool TRaiseLowerButton::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  ShowHint(*static_cast<QHelpEvent*>(event));
  return true;
}

// The hint shows just below the pointer, over the next category button. Made transparent for
// input, a click on it goes to that button instead of only closing the hint.
void TRaiseLowerButton::ShowHint(const QHelpEvent& event) {
  if (toolTip().isEmpty()) {
    QToolTip::hideText();
    return;
  }
  QToolTip::showText(event.globalPos(), toolTip(), this, QRect(), toolTipDuration());
  // QToolTip does not hand out its window, so it is looked for among the top-level widgets once
  // showText has run. The handle is null while a widget has no native window.
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->windowType() == Qt::ToolTip && window->isVisible() && window->windowHandle() != nullptr) {
      window->windowHandle()->setFlag(Qt::WindowTransparentForInput);
    }
  }
}

void TRaiseLowerButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int frame = bevel_ == Bevel::None ? 0 : 1;
  // With a bevel the outermost pixel is left to PaintFrame; without one the fill covers the whole
  // face.
  painter.fillRect(rect().adjusted(frame, frame, -frame, -frame), palette().color(QPalette::Button));
  PaintFrame(painter);

  const QFontMetrics metrics(font());
  const int textWidth = metrics.horizontalAdvance(title_);
  const int textHeight = metrics.height();
  const QPoint shift = ContentShift();
  const int x = (width() - textWidth) / 2 + shift.x();
  // This is the top of the title, one row clear of the bottom edge: with a text height of 14 in a
  // face 22 high it is 7. drawText wants the baseline, hence the ascent added below.
  const int y = height() - textHeight - 1 + shift.y();
  if (!picture_.isNull()) painter.drawPixmap(PictureRect.translated(shift), picture_);
  painter.setFont(font());
  painter.setPen(DrawnTitleColor());
  painter.drawText(x, y + metrics.ascent(), title_);
  if (marked_) {
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.setBrush(Qt::NoBrush);
    // The pen is 2 wide and centred on its line, so an inset of 1 makes it cover exactly the two
    // outermost pixels, bevel included.
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
  }
  PaintKeyboardFocus(painter);
}

void TRaiseLowerButton::SetMarked(bool marked) {
  if (marked_ == marked) return;
  marked_ = marked;
  update();
}

void TRaiseLowerButton::resizeEvent(QResizeEvent*) {
  // The inner call brings a second resize event, whose size already matches, so the recursion ends
  // there.
  if (size() != QSize(FixedWidth, FixedHeight)) resize(FixedWidth, FixedHeight);
}

void TRaiseLowerButton::enterEvent(QEnterEvent* event) {
  QWidget::enterEvent(event);
  SetBevel(Bevel::Raised);
}

void TRaiseLowerButton::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  SetBevel(Bevel::None);
}

void TRaiseLowerButton::mousePressEvent(QMouseEvent* event) {
  ForgetKeyboardFocus();
  // Any mouse button sinks the face, though only the left one can click.
  SetBevel(Bevel::Lowered);
  QWidget::mousePressEvent(event);
}

void TRaiseLowerButton::mouseReleaseEvent(QMouseEvent* event) {
  // Qt keeps the pointer grabbed while a button is held, so a release outside still lands here.
  const bool click = event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  if (click) emit clicked();
  // The face goes flat even with the pointer still over it; the next enter event raises it again.
  SetBevel(Bevel::None);
  QWidget::mouseReleaseEvent(event);
}

// Gives the keyboard the same signal as the mouse but leaves the bevel alone, so a slot cannot
// count on a lowered face.
bool TRaiseLowerButton::Choose() {
  emit clicked();
  return true;
}
