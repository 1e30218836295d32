// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/records/AboutValues.h"

#include <utility>

#include "core/records/SettingsStore.h"
#include "core/records/StoreNames.h"

namespace kubaro {

// Looks up the version and home page in the settings store, opening it anew for each call, so no
// stored value is held between calls.
AboutValues::AboutValues(std::filesystem::path storeFile, std::string ownHomePage)
    : storeFile_(std::move(storeFile)), ownHomePage_(std::move(ownHomePage)) {}

std::optional<std::string> AboutValues::ReadVersion() const {
  SettingsStore settings(storeFile_);
  if (!settings.Open(store::RootKey, StoreAccess::Read)) return std::nullopt;
  return settings.ReadText(store::AppVersion);
}

std::string AboutValues::HomePage() const {
  SettingsStore settings(storeFile_);
  // Reading alone would not do here, as the fallback below is written back.
  if (!settings.Open(store::RootKey)) return ownHomePage_;
  std::string address = settings.ReadText(store::HomePageUrl);
  // A stored empty text counts as absent and is replaced too.
  if (address.empty()) {
    address = ownHomePage_;
    settings.WriteText(store::HomePageUrl, address);
  }
  return address;
}

}  // namespace kubaro
