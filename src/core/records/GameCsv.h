// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/records/GameHistory.h"

// The kept games as comma-separated values for a spreadsheet (README.md lists the columns).
namespace kubaro {

// One text field (a name): text that is not UTF-8 has its stray bytes replaced by U+FFFD; a field
// beginning with '=', '+', '-', '@', a tab, CR or LF, or with a full-width '＝', '＋', '－' or '＠',
// gains a leading "'" so that no spreadsheet takes it for a formula; one holding a comma, a double
// quote or a line break is quoted, its quotes doubled. Numbers are written plain.
std::string CsvField(std::string_view text);

// A header row, then one row per player per game in the order given; lines end in CR LF.
std::string GamesCsv(const std::vector<KeptGame>& games);

}  // namespace kubaro
