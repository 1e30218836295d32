// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QPainter;

namespace kubaro::art {

// A face the game draws that the keyboard can reach: with the focus, Return chooses it and the
// arrows move the focus on; only a focus the keyboard brought is framed (FocusFrame), so a
// player with a mouse sees the face as it always was.
class KeyboardFace : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  // What Return does on the face; false passes the key on to the window.
  virtual bool Choose() = 0;
  // Draws the focus frame round the face when the keyboard brought the focus.
  void PaintKeyboardFocus(QPainter& painter) const;
  // The mouse has taken over: the frame goes.
  void ForgetKeyboardFocus() { keyboardFocus_ = false; }

  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  bool keyboardFocus_ = false;
};

}  // namespace kubaro::art
