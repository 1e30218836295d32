// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FocusFrame.h"

#include <QPainter>
#include <QPalette>

namespace kubaro::art {

// Sorts focus reasons into show, hide or leave alone, and draws the dashed frame; Tab, shortcuts
// and focus set by code fall under the default and show it.
FocusShow FocusShowFor(Qt::FocusReason reason) {
  switch (reason) {
    case Qt::MouseFocusReason: return FocusShow::Hide;
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason: return FocusShow::Keep;  // the window or a menu gives it back
    default: return FocusShow::Show;
  }
}

void PaintFocusFrame(QPainter& painter, const QRect& area, const QPalette& palette) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(palette.color(QPalette::WindowText), 1, Qt::DashLine));
  // The outline reaches one pixel past the given width: an area 20 wide is painted from column 1
  // to 18.
  painter.drawRect(area.adjusted(1, 1, -2, -2));
  painter.restore();
}

}  // namespace kubaro::art
