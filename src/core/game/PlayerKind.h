// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string_view>

// Who plays a seat: a person, or the computer at one of its three strengths.
namespace kubaro {

enum class PlayerKind { Person, Easy, Good, Expert };

inline constexpr bool IsComputer(PlayerKind kind) { return kind != PlayerKind::Person; }

// The words the set-up dialog shows and the saved game writes; a person's word is "Person".
inline constexpr std::array<std::string_view, 4> PlayerKindNames = {"Person", "Easy", "Good", "Expert"};

inline constexpr std::string_view NameOf(PlayerKind kind) { return PlayerKindNames[static_cast<int>(kind)]; }

inline std::optional<PlayerKind> PlayerKindNamed(std::string_view name) {
  for (std::size_t index = 0; index < PlayerKindNames.size(); ++index) {
    if (PlayerKindNames[index] == name) return static_cast<PlayerKind>(index);
  }
  return std::nullopt;
}

}  // namespace kubaro
