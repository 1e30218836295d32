// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <array>

// The words drawn into the game's pictures, in English; they are drawn through the translation
// of the "KubaroArt" context, so the pictures speak the player's language.
namespace kubaro::ui {

inline constexpr const char* ArtContext = "KubaroArt";

namespace ArtText {
inline constexpr const char* New = QT_TRANSLATE_NOOP("KubaroArt", "New");
inline constexpr const char* Scores = QT_TRANSLATE_NOOP("KubaroArt", "Scores");
inline constexpr const char* Replay = QT_TRANSLATE_NOOP("KubaroArt", "Replay");
inline constexpr const char* Exit = QT_TRANSLATE_NOOP("KubaroArt", "Exit");
inline constexpr const char* Title = QT_TRANSLATE_NOOP("KubaroArt", "Kubaro!");
inline constexpr const char* Triple = QT_TRANSLATE_NOOP("KubaroArt", "Triple!");
inline constexpr std::array<const char*, 6> All = {New, Scores, Replay, Exit, Title, Triple};
}  // namespace ArtText

}  // namespace kubaro::ui
