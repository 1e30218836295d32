// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "core/advice/Advice.h"

// The line under the main window that says what the advice is: what to do and what the game is
// then expected to end at, "about" where the figure is an estimate.
QString AdviceSentence(const kubaro::Advice& advice);
// While the table of best play is still being worked out.
QString AdviceComing();
