// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QWidget;

namespace kubaro::ui {

// Tells the program's activation tracker of a window (and of its FormActivate, which may be
// empty). The wiring place hands it to the windows that make other windows, so that no window
// needs the tracker itself.
using RegisterForm = std::function<void(QWidget* form, std::function<void()> formActivate)>;

}  // namespace kubaro::ui
