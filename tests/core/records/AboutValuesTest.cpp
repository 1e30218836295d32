// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/records/AboutValues.h"

#include <gtest/gtest.h>

#include <string>

#include "core/records/RawDatabase.h"
#include "core/records/SettingsStore.h"
#include "core/records/StoreNames.h"
#include "core/records/TempFolder.h"

namespace kubaro {
namespace {

using testing_support::RawDatabase;
using testing_support::TempFolder;
using testing_support::WriteBytes;

// Checks how AboutValues reads the recorded version and the home page address from a settings
// store, and what it falls back on. The fixture gives each test a temporary folder, and its
// helpers open the same file through SettingsStore to plant a root value or to see what
// AboutValues left there. The store does not exist until a test seeds it or asks for the home
// page.
constexpr const char* OwnAddress = "https://own.example.org/kubaro/";

class AboutValuesTest : public testing::Test {
 protected:
  void SeedRoot(std::string_view name, std::string_view value) {
    SettingsStore settings(file);
    ASSERT_TRUE(settings.Open(store::RootKey));
    settings.WriteText(name, value);
  }

  std::string StoredRoot(std::string_view name) {
    SettingsStore settings(file);
    EXPECT_TRUE(settings.Open(store::RootKey, StoreAccess::Read));
    return settings.ReadText(name);
  }

  // The order of these members matters: file is built from folder, and about from file.
  TempFolder folder;
  std::filesystem::path file = folder / "settings.sqlite";
  AboutValues about{file, OwnAddress};
};

TEST_F(AboutValuesTest, ReadsTheRecordedVersionAsItStands) {
  EXPECT_EQ(about.ReadVersion(), "") << "none recorded yet";
  EXPECT_FALSE(std::filesystem::exists(file)) << "reading creates nothing";
  SeedRoot(store::AppVersion, "2.5.1 beta");
  EXPECT_EQ(about.ReadVersion(), "2.5.1 beta");
}

TEST_F(AboutValuesTest, AVersionOfAnotherTypeIsTheStoresError) {
  SeedRoot(store::AppVersion, "3.0");
  // Changes the type behind the store's back, leaving an integer where text is expected. An UPDATE
  // touches only rows that exist, so the version has to be seeded first.
  RawDatabase(file).Execute("UPDATE vals SET data = 3 WHERE name = 'AppVersion'");
  try {
    about.ReadVersion();
    FAIL() << "no error";
  } catch (const StoreError& error) {
    EXPECT_STREQ(error.what(), "Invalid data type for 'AppVersion'");
  }
}

TEST_F(AboutValuesTest, TheHomePageIsTheStoredAddressOrOursWhichIsThenStored) {
  EXPECT_EQ(about.HomePage(), OwnAddress);
  EXPECT_EQ(StoredRoot(store::HomePageUrl), OwnAddress);
  SeedRoot(store::HomePageUrl, "https://games.example.net/kubaro");
  EXPECT_EQ(about.HomePage(), "https://games.example.net/kubaro");
}

TEST_F(AboutValuesTest, AStoreThatCannotBeOpenedGivesNoVersionAndOurAddress) {
  // A plain file stands where the store's folder should be, so the store can be neither opened nor
  // created. The version is then nullopt, unlike the empty text of a store that merely has none
  // recorded.
  WriteBytes(folder / "blocker", {'x'});
  const AboutValues unreachable(folder / "blocker" / "settings.sqlite", OwnAddress);
  EXPECT_EQ(unreachable.ReadVersion(), std::nullopt);
  EXPECT_EQ(unreachable.HomePage(), OwnAddress);
  EXPECT_FALSE(std::filesystem::exists(folder / "blocker" / "settings.sqlite"));
}

}  // namespace
}  // namespace kubaro
