// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

// The game's fonts, in pixel sizes, with free substitutes for the decorative faces it was drawn with.
namespace kubaro::fonts {

QFont Plain(int pixels, bool bold = false);  // the windows' base font
QFont Arial(int pixels, bool bold = false, bool italic = false);
QFont Serif(int pixels, bool bold = false, bool italic = false);
QFont Comic(int pixels, bool bold = false);  // the labels Bonus and Total
QFont UpperCategory();                       // Ones .. Sixes
QFont LowerCategory();                       // Triple .. Kubaro!
QFont Grid();                                // the score grid
QFont Display(int pixels);                   // the title artwork

}  // namespace kubaro::fonts
