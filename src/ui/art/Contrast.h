// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

// Text that stays readable whatever the desktop's palette: the game's own colours are kept
// wherever they read well, and moved toward white or black only where they would not.
namespace kubaro::art {

// The contrast that body text needs against what lies behind it.
inline constexpr double ReadableContrast = 4.5;

// The colour's relative luminance, 0 (black) to 1 (white), as the eye weighs the channels.
double Luminance(const QColor& colour);
// The ratio of the lighter luminance to the darker, each lifted by 0.05: 1 to 21.
double Contrast(const QColor& one, const QColor& other);
// wanted itself when it reads on background; otherwise the nearest mix of it with white or black
// (whichever reads better there) that does.
QColor Readable(const QColor& wanted, const QColor& background);

}  // namespace kubaro::art
