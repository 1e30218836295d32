// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

// How long a player's name may be. The set-up dialog takes at most LongestNameCharacters (UTF-16
// code units, as Qt counts them), which are never more than LongestNameCharacters * 3 bytes of
// UTF-8; everything that keeps a name (the saved game, the history, the export) takes any name of
// up to LongestNameBytes, so every name the set-up takes, and every name a store of an earlier
// version holds (at most 64 bytes in a saved game), is kept whole.
namespace kubaro {

inline constexpr int LongestNameCharacters = 256;
inline constexpr std::size_t LongestNameBytes = 1024;

}  // namespace kubaro
