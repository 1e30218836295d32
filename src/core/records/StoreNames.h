// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// Every key and value name of the settings store, in one place.
namespace kubaro::store {

// Gives readers and writers of the store one spelling for its key paths, value names and flag
// texts. The other paths nest under RootKey, and each of the two score tables has its own key, so
// both can use the same numbered value names without clashing. Saved values are found by these
// strings: after a change to one, a value saved under the old spelling reads as absent.
inline constexpr std::string_view RootKey = "Software\\Hollowmere\\Kubaro";
inline constexpr std::string_view OptionsKey = "Software\\Hollowmere\\Kubaro\\Options";
inline constexpr std::string_view RegularTableKey = "Software\\Hollowmere\\Kubaro\\HighScores\\Regular";
inline constexpr std::string_view TripleTableKey = "Software\\Hollowmere\\Kubaro\\HighScores\\Triple";
inline constexpr std::string_view PrevNamesKey = "Software\\Hollowmere\\Kubaro\\PrevNames";

inline constexpr std::string_view AppVersion = "AppVersion";
inline constexpr std::string_view HomePageUrl = "HomePageUrl";
inline constexpr std::string_view DiceRollSound = "DiceRollSound";
inline constexpr std::string_view KubaroSound = "KubaroSound";
inline constexpr std::string_view GameOverSound = "GameOverSound";
inline constexpr std::string_view Sound = "Sound";
inline constexpr std::string_view ToolTip = "ToolTip";
inline constexpr std::string_view TriplePause = "TriplePause";
inline constexpr std::string_view AskBeforeEnding = "AskBeforeEnding";
inline constexpr std::string_view ComputerSpeed = "ComputerSpeed";
inline constexpr std::string_view ShowAdvice = "ShowAdvice";
inline constexpr std::string_view Password = "Password";
// In the Regular table's key: the SHA-256 of the last "elite.dat" imported, committed with its table.
inline constexpr std::string_view ImportedLegacyFile = "ImportedLegacyFile";

// The number is appended without padding, so place 10 gives "Score10"; the place is not checked
// against TablePlaces.
inline std::string ScoreName(int place) { return "Score" + std::to_string(place); }
inline std::string ScoreNameName(int place) { return "ScoreName" + std::to_string(place); }
inline std::string PrevName(int slot) { return "Name" + std::to_string(slot); }

inline constexpr int TablePlaces = 10;
inline constexpr int PrevNameSlots = 10;

inline constexpr std::string_view FlagOn = "1";
inline constexpr std::string_view FlagOff = "0";
// Just the exact text "1" is on: "0", "01", "true" and the empty text of an absent value read as
// off.
inline bool ReadsOn(std::string_view text) { return text == FlagOn; }
inline std::string FlagText(bool on) { return std::string(on ? FlagOn : FlagOff); }

}  // namespace kubaro::store
