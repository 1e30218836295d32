// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The two ways to play: one column per player, or three columns worth x1, x2 and x3.
namespace kubaro {

enum class GameMode { Regular, Triple };

}  // namespace kubaro
