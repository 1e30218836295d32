// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace kubaro::ui {

// A figure with a fixed number of decimals, written with the decimal point of the language the
// game is shown in ("232.5" in English, "232,5" in German), never with group separators.
QString DecimalText(double value, int decimals);

}  // namespace kubaro::ui
