// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyboardFace.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>

#include "ui/art/FocusFrame.h"
#include "ui/common/KeyTable.h"

namespace kubaro::art {

// Remembers how the focus arrived and turns keys into choosing or moving on. focusInEvent sets the
// flag, PaintKeyboardFocus reads it together with the live focus, and both focus events repaint so
// that the frame comes and goes.
void KeyboardFace::PaintKeyboardFocus(QPainter& painter) const {
  if (keyboardFocus_ && hasFocus()) PaintFocusFrame(painter, rect(), palette());
}

void KeyboardFace::keyPressEvent(QKeyEvent* event) {
  using kubaro::ui::Command;
  const std::optional<Command> command = kubaro::ui::CommandOf(*event);
  // When Choose declines, the key falls through to QWidget below.
  if (command == Command::Choose && Choose()) return;
  if (command == Command::NextCategory) {
    focusNextChild();
  } else if (command == Command::PreviousCategory) {
    focusPreviousChild();
  } else {
    QWidget::keyPressEvent(event);  // the window's keys (Space, the digits) go on to it
  }
}

void KeyboardFace::focusInEvent(QFocusEvent* event) {
  const FocusShow show = FocusShowFor(event->reason());
  // Keep leaves the flag alone, so a frame seen before switching windows returns with the window.
  if (show != FocusShow::Keep) keyboardFocus_ = show == FocusShow::Show;
  QWidget::focusInEvent(event);
  update();
}

void KeyboardFace::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

}  // namespace kubaro::art
