// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <Qt>

class QPainter;
class QPalette;

// The frame round a control that the keyboard has brought the focus to. A mouse click brings
// none, so a player with a mouse sees the controls as they always were.
namespace kubaro::art {

// Whether a focus that came this way shows the frame; Keep: as it was before the window lost it.
enum class FocusShow { Show, Hide, Keep };
FocusShow FocusShowFor(Qt::FocusReason reason);
// Draws the frame just inside the rectangle, in the colour of the window's text.
void PaintFocusFrame(QPainter& painter, const QRect& area, const QPalette& palette);

}  // namespace kubaro::art
