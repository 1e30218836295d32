// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "KubaroFonts.h"

#include <QStringList>

namespace kubaro::fonts {

namespace {
// Builds the fonts the game draws with: each public function picks a family list, and sometimes a
// fixed size and style, and one shared helper turns them into a QFont. A list is ordered by
// preference, so Qt falls back to the next name when a family is not installed. Sizes are set in
// pixels, so the text keeps its size whatever the screen's dots per inch.
QFont Make(const QStringList& families, int pixels, bool bold, bool italic) {
  QFont font;
  font.setFamilies(families);
  font.setPixelSize(pixels);
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

// These lists are filled during static initialisation, so the font functions must not be called
// from another file's static objects.
const QStringList SansFamilies = {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
const QStringList SerifFamilies = {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")};
const QStringList ComicFamilies = {QStringLiteral("Comic Neue"), QStringLiteral("DejaVu Sans")};
const QStringList NarrowFamilies = {QStringLiteral("Liberation Sans Narrow"), QStringLiteral("DejaVu Sans Condensed"),
                                    QStringLiteral("DejaVu Sans")};
}  // namespace

QFont Plain(int pixels, bool bold) { return Make(SansFamilies, pixels, bold, false); }
QFont Arial(int pixels, bool bold, bool italic) { return Make(SansFamilies, pixels, bold, italic); }
QFont Serif(int pixels, bool bold, bool italic) { return Make(SerifFamilies, pixels, bold, italic); }
QFont Comic(int pixels, bool bold) { return Make(ComicFamilies, pixels, bold, false); }
QFont UpperCategory() { return Make(ComicFamilies, 21, true, false); }
QFont LowerCategory() { return Make(NarrowFamilies, 19, true, false); }
QFont Grid() { return Make(SerifFamilies, 15, true, true); }
QFont Display(int pixels) { return Make(ComicFamilies, pixels, true, false); }

}  // namespace kubaro::fonts
