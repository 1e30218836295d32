// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/records/SettingsStore.h"

// The password that guards the Reset of the top-ten tables. It is kept as a salted PBKDF2 hash:
//   $pbkdf2-sha256$<iterations>$<base64 salt>$<base64 hash>
// The iteration count travels with each value, so raising it leaves older values valid.
// A stored value without the marker is a password kept in the clear by an earlier version.
namespace kubaro {

inline constexpr std::string_view PasswordHashMarker = "$pbkdf2-sha256$";
// As many as keep one hash under half a second on a busy two-core machine (bench/README.md),
// and never fewer than 600,000.
inline constexpr int PasswordHashIterations = 1'000'000;
// The most iterations a stored value may ask for: four times what this version writes leaves room
// for later versions to raise the count. A larger count would freeze the program at every check;
// such a value is one this version cannot check.
inline constexpr long MaxPasswordHashIterations = 4L * PasswordHashIterations;
inline constexpr int PasswordSaltBytes = 16;
inline constexpr int PasswordHashBytes = 32;

enum class PasswordCheck { Match, NoMatch, CannotCheck };

inline constexpr std::string_view PasswordCannotBeChecked =
    "This password was set by a newer version of Kubaro, so this version cannot check it.";

// Match when no password is set and nothing was typed, or when the typed text is the password.
// A damaged hashed value never matches. A sound one that asks for more than
// MaxPasswordHashIterations cannot be checked: it is neither a match nor the absence of a password.
PasswordCheck CheckHighScorePassword(std::string_view typed, std::string_view stored);

// True only for a Match.
bool VerifyHighScorePassword(std::string_view typed, std::string_view stored);

// The hashed form of a password with a fresh random salt.
std::string HashHighScorePassword(std::string_view password, int iterations = PasswordHashIterations);

// Replaces the stored password: an empty one removes it, any other is stored hashed.
// Nothing is written when the Regular table's key cannot be opened for writing, and the reason
// is given; a write that fails after the opening throws StoreError.
SaveFailure StoreHighScorePassword(const std::filesystem::path& storeFile, std::string_view newPassword);

}  // namespace kubaro
