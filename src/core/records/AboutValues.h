// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace kubaro {

// The two values of the store root that the About box shows:
//   AboutValues about(storeFile, ownHomePage);
//   if (auto version = about.ReadVersion()) shown = *version;   // else keep the one shown before
//   browser.Open(about.HomePage());
class AboutValues {
 public:
  // ownHomePage: the address of the build, empty when it has none.
  AboutValues(std::filesystem::path storeFile, std::string ownHomePage);

  // The recorded version, read without the write lock; nullopt when the store cannot be read.
  // A value stored with another type throws the store's StoreError.
  std::optional<std::string> ReadVersion() const;
  // The stored address; when absent, the build's own, which is stored for the next time. The
  // build's own also when the store cannot be opened for writing.
  std::string HomePage() const;

 private:
  std::filesystem::path storeFile_;
  std::string ownHomePage_;
};

}  // namespace kubaro
