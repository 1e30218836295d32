// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/records/OptionsService.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "core/records/StoreNames.h"

namespace kubaro {
namespace {

// Ties a value's name in the store to the OptionValues member that holds it. Read and Write walk
// the same tables of such pairs, so an entry added there is both read and written without a
// further line in either.
struct TextOption {
  std::string_view Name;
  std::string OptionValues::*Value;
};

struct FlagOption {
  std::string_view Name;
  bool OptionValues::*Value;
};

// The array size is stated by hand and has to grow with the list. A size above the number of
// entries would add one with an empty name and a null member pointer, which Read and Write would
// then follow.
constexpr std::array<TextOption, 3> TextOptions{{
    {store::DiceRollSound, &OptionValues::DiceRollSound},
    {store::KubaroSound, &OptionValues::KubaroSound},
    {store::GameOverSound, &OptionValues::GameOverSound},
}};

// A value that is not there (a store of an earlier version) reads as off.
constexpr std::array<FlagOption, 5> FlagOptions{{
    {store::Sound, &OptionValues::Sound},
    {store::ToolTip, &OptionValues::ToolTip},
    {store::TriplePause, &OptionValues::TriplePause},
    {store::AskBeforeEnding, &OptionValues::AskBeforeEnding},
    {store::ShowAdvice, &OptionValues::ShowAdvice},
}};

// One table serves both directions, SpeedOf for reading and WordOf for writing, so a word written
// here reads back as the same speed.
constexpr std::array<std::pair<ComputerSpeed, std::string_view>, 3> SpeedWords{{
    {ComputerSpeed::Slow, "slow"},
    {ComputerSpeed::Normal, "normal"},
    {ComputerSpeed::Fast, "fast"},
}};

// A missing value (a store of an earlier version) or one another tool wrote reads as normal.
ComputerSpeed SpeedOf(std::string_view text) {
  // The comparison is exact: "fast" gives Fast, while "Fast" or an empty text falls through to
  // Normal.
  for (const auto& [speed, word] : SpeedWords) {
    if (word == text) return speed;
  }
  return ComputerSpeed::Normal;
}

std::string_view WordOf(ComputerSpeed speed) {
  for (const auto& [each, word] : SpeedWords) {
    if (each == speed) return word;
  }
  // Reached only by a speed that has no entry in SpeedWords.
  return "normal";
}

}  // namespace

OptionsService::OptionsService(std::filesystem::path storeFile, std::function<void()> newerStore,
                               std::chrono::milliseconds busyTimeout)
    : storeFile_(std::move(storeFile)), newerStore_(std::move(newerStore)), busyTimeout_(busyTimeout) {}

bool OptionsService::OpenForReading(SettingsStore& settings) const {
  if (!settings.Open(store::OptionsKey, StoreAccess::Read)) return false;
  // The callback only gives notice and the read goes on. The second test is needed because calling
  // an empty std::function throws.
  if (settings.BelongsToNewerVersion() && newerStore_) newerStore_();
  return true;
}

std::optional<OptionValues> OptionsService::Read() const {
  SettingsStore settings(storeFile_, busyTimeout_);
  if (!OpenForReading(settings)) return std::nullopt;
  OptionValues values;
  // The member access in option.Value binds before the .* operator, so this assigns to the member
  // of values that the entry points to.
  for (const TextOption& option : TextOptions) values.*option.Value = settings.ReadText(option.Name);
  for (const FlagOption& option : FlagOptions) values.*option.Value = store::ReadsOn(settings.ReadText(option.Name));
  values.ComputerSpeed = SpeedOf(settings.ReadText(store::ComputerSpeed));
  return values;
}

std::optional<bool> OptionsService::ReadSoundSwitch() const {
  SettingsStore settings(storeFile_, busyTimeout_);
  if (!OpenForReading(settings)) return std::nullopt;
  // Reads this single value, so one of the other eight stored with a wrong type does not make it
  // throw.
  return store::ReadsOn(settings.ReadText(store::Sound));
}

void OptionsService::Write(const OptionValues& values) const {
  SettingsStore settings(storeFile_, busyTimeout_);
  if (!settings.Open(store::OptionsKey)) return;
  // Has to come before the first WriteText. A StoreError is not caught here: it leaves before
  // Commit and reaches the caller.
  settings.BeginUpdate();
  for (const TextOption& option : TextOptions) settings.WriteText(option.Name, values.*option.Value);
  for (const FlagOption& option : FlagOptions) settings.WriteText(option.Name, store::FlagText(values.*option.Value));
  settings.WriteText(store::ComputerSpeed, WordOf(values.ComputerSpeed));
  settings.Commit();
}

}  // namespace kubaro
