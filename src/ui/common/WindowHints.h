// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <Qt>

namespace kubaro::ui {

// The window-system hints of a fixed-size dialog: a title bar without minimise, maximise or close
// buttons. A window that offers closing adds Qt::WindowCloseButtonHint; each window also gets a
// fixed size, so that a window manager offers no maximise. Managers that honour these hints
// draw only the title; some (openbox) keep their minimise and close buttons whatever a program asks.
inline Qt::WindowFlags FixedDialogHints() { return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint; }

}  // namespace kubaro::ui
