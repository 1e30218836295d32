// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>

#include "core/game/TableSeams.h"
#include "core/records/SettingsStore.h"

namespace kubaro {

// The options key of the store, and the one place its nine values are mapped to OptionValues:
//   OptionsService options(storeFile);
//   OptionValues values = options.Read().value_or(OptionValues{});
//   values.Sound = true; options.Write(values);   // all nine in one update
class OptionsService {
 public:
  // newerStore runs at each read that finds a store of a newer version than this one may write.
  explicit OptionsService(std::filesystem::path storeFile, std::function<void()> newerStore = {},
                          std::chrono::milliseconds busyTimeout = SettingsStore::DefaultBusyTimeout);

  // Both read without the write lock and create nothing; nullopt when the key cannot be opened.
  // A value stored with another type throws the store's StoreError.
  std::optional<OptionValues> Read() const;
  std::optional<bool> ReadSoundSwitch() const;
  // The nine values go in as one update: a store that fails half-way keeps the old options whole.
  // A store that cannot be opened for writing is left as it is.
  void Write(const OptionValues& values) const;

 private:
  bool OpenForReading(SettingsStore& settings) const;

  std::filesystem::path storeFile_;
  std::function<void()> newerStore_;
  std::chrono::milliseconds busyTimeout_;
};

}  // namespace kubaro
