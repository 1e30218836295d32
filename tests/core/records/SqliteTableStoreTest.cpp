// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/records/SqliteTableStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/records/LegacyScoreImport.h"
#include "core/records/RawDatabase.h"
#include "core/records/SettingsStore.h"
#include "core/records/StoreNames.h"
#include "core/records/TempFolder.h"
#include "core/records/TopTenTable.h"

namespace kubaro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::RawDatabase;
using testing_support::TempFolder;
using testing_support::WriteBytes;

// Runs the table store against a real database file in a temporary folder: reading the options and
// the sound switch, importing an old score file, and recording finished games. The fixture's store
// hands its texts to two callbacks that append to vectors, so a test can check the exact wording
// and how often it came. Tests prepare the file through a settings store of their own, or through
// raw SQL where a type, a lock or a version has to be forced. Where nothing may be written, they
// compare the file's bytes or check that the file does not exist.
constexpr std::chrono::milliseconds ShortWait{50};

// The order of the members matters: the folder is made before the path in it, and the vectors
// before the store whose callbacks fill them. Destruction runs the other way, so the store is gone
// before its folder is removed.
class SqliteTableStoreTest : public testing::Test {
 protected:
  // Uses a settings store that ends with the call, so none of the helper's objects is left when
  // the tested code runs. A failed open returns from this helper only; the test goes on with the
  // failure noted.
  void WriteOption(std::string_view name, std::string_view text) {
    SettingsStore settings(file);
    ASSERT_TRUE(settings.Open(store::OptionsKey));
    settings.WriteText(name, text);
  }

  TempFolder folder;
  std::filesystem::path file = folder / "settings.sqlite";
  std::vector<std::string> messages;
  std::vector<std::string> errors;
  SqliteTableStore tableStore{file, folder.Path(), [this](const std::string& m) { messages.push_back(m); },
                              [this](const std::string& e) { errors.push_back(e); }};
};

// Reading the options creates nothing: no store, no key.
TEST_F(SqliteTableStoreTest, AFreshStoreReadsEverythingOffAndIsNotCreated) {
  const auto options = tableStore.ReadOptions();

  // Has to be an ASSERT: the lines below dereference the optional, which is undefined when it is
  // empty.
  ASSERT_TRUE(options);
  EXPECT_FALSE(options->Sound);
  EXPECT_FALSE(options->ToolTip);
  EXPECT_FALSE(options->TriplePause);
  EXPECT_EQ(options->DiceRollSound + options->KubaroSound + options->GameOverSound, "");
  // The result is an optional bool, so this demands a value that is off; an empty optional does
  // not compare equal to false.
  EXPECT_EQ(tableStore.ReadSoundSwitch(), false);
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(SqliteTableStoreTest, ReadsTheOptionValues) {
  WriteOption(store::DiceRollSound, "/sounds/roll.wav");
  WriteOption(store::KubaroSound, "/sounds/five.wav");
  WriteOption(store::GameOverSound, "/sounds/end.wav");
  WriteOption(store::Sound, "1");
  WriteOption(store::ToolTip, "0");
  WriteOption(store::TriplePause, "1");

  const auto options = tableStore.ReadOptions();

  ASSERT_TRUE(options);
  EXPECT_EQ(options->DiceRollSound, "/sounds/roll.wav");
  EXPECT_EQ(options->KubaroSound, "/sounds/five.wav");
  EXPECT_EQ(options->GameOverSound, "/sounds/end.wav");
  EXPECT_TRUE(options->Sound);
  EXPECT_FALSE(options->ToolTip);
  EXPECT_TRUE(options->TriplePause);
}

class FlagText : public SqliteTableStoreTest, public testing::WithParamInterface<const char*> {};

TEST_P(FlagText, ReadsOffUnlessExactlyOne) {
  // One text goes into all three flags, so a single check of the joined flags is enough: it is
  // false only when each of them is off.
  for (const auto name : {store::Sound, store::ToolTip, store::TriplePause}) WriteOption(name, GetParam());

  const auto options = tableStore.ReadOptions();

  ASSERT_TRUE(options);
  EXPECT_FALSE(options->Sound || options->ToolTip || options->TriplePause);
  EXPECT_EQ(tableStore.ReadSoundSwitch(), false);
}

// Near misses of "1". A reader that trimmed spaces or converted to a number would take " 1" or
// "01" for on and fail here.
INSTANTIATE_TEST_SUITE_P(Texts, FlagText, testing::Values("yes", "TRUE", " 1", "1 ", "01", "0", "", "2"));

TEST_F(SqliteTableStoreTest, AStoreThatCannotBeOpenedGivesNoOptions) {
  // A plain file stands where a folder is needed, so the path below it can be neither opened nor
  // created. Unlike a store that does not exist yet, this gives an empty optional instead of off.
  WriteBytes(folder / "blocker", {'x'});
  SqliteTableStore unreachable(folder / "blocker" / "settings.sqlite", folder.Path(), {}, {});

  EXPECT_EQ(unreachable.ReadSoundSwitch(), std::nullopt);
  EXPECT_EQ(unreachable.ReadOptions(), std::nullopt);
}

// The switch is read while the main window is being made, where an error could not reach the
// program's error box.
TEST_F(SqliteTableStoreTest, ASoundSwitchOfAnotherTypeIsShownAndReadsOff) {
  WriteOption(store::Sound, "1");
  // The row has to exist before the UPDATE can change it. The unquoted 1 is an integer in SQL, so
  // the digit stays the same and only the type is wrong.
  RawDatabase(file).Execute("UPDATE vals SET data = 1 WHERE name = 'Sound'");

  EXPECT_EQ(tableStore.ReadSoundSwitch(), false);
  EXPECT_THAT(errors, ElementsAre("Invalid data type for 'Sound'"));
  EXPECT_THAT(messages, IsEmpty());
}

TEST_F(SqliteTableStoreTest, ImportsTheOldFileOnceAndShowsHowItWent) {
  std::vector<unsigned char> bytes(2 * LegacyRecordBytes, 0);
  // The two bytes form a number with the low byte first: 0x2C + 0x01 * 256 = 44 + 256 = 300, the
  // text expected in Score1 below.
  bytes[24] = 0x2C;
  bytes[25] = 0x01;
  WriteBytes(folder / "elite.dat", bytes);

  tableStore.ImportLegacyScoresIfPresent();
  // The second call must stay silent: ElementsAre below accepts exactly one message.
  tableStore.ImportLegacyScoresIfPresent();

  EXPECT_THAT(messages, ElementsAre(std::string(LegacyImportDone)));
  SettingsStore settings(file);
  ASSERT_TRUE(settings.Open(store::RegularTableKey));
  EXPECT_EQ(settings.ReadText("Score1"), "300");
}

TEST_F(SqliteTableStoreTest, ShowsNothingWithoutAnOldFile) {
  tableStore.ImportLegacyScoresIfPresent();
  EXPECT_THAT(messages, IsEmpty());
  EXPECT_FALSE(std::filesystem::exists(file));
}

// The options are read at every start; another program that holds the store for longer than the
// wait must not turn them off.
TEST_F(SqliteTableStoreTest, TheOptionsAreReadWhileAnotherProgramHoldsTheStore) {
  WriteOption(store::Sound, "1");
  WriteOption(store::DiceRollSound, "/sounds/roll.wav");
  RawDatabase holder(file);
  // Takes SQLite's write lock at once. Nothing commits, so the lock lasts as long as the holder
  // lives, far beyond the short wait.
  holder.Execute("BEGIN IMMEDIATE");
  // The reads below must give the last committed values, not this uncommitted '0'.
  holder.Execute("UPDATE vals SET data = '0'");
  SqliteTableStore waiting(file, folder.Path(), {}, {}, ShortWait);

  EXPECT_EQ(waiting.ReadSoundSwitch(), true);
  const auto options = waiting.ReadOptions();
  ASSERT_TRUE(options);
  EXPECT_EQ(options->DiceRollSound, "/sounds/roll.wav");
}

// A finished game whose totals cannot be entered is reported with the store's reason, once, and
// the table stays as it was.
TEST_F(SqliteTableStoreTest, AGameThatCannotBeEnteredIsReportedWithTheReason) {
  // Make brings the file into its bad state and may return a connection that has to stay open;
  // Reason is the text expected after ScoresNotSaved.
  struct Case {
    const char* What;
    std::function<std::unique_ptr<RawDatabase>()> Make;
    std::string Reason;
  };
  const Case cases[] = {
      {"held by another program",
       [this] {
         // The connection is returned because its open transaction is the lock: destroying it here
         // would roll the transaction back and free the file.
         auto holder = std::make_unique<RawDatabase>(file);
         holder->Execute("BEGIN IMMEDIATE");
         return holder;
       },
       "database is locked"},
      {"not a database",
       [this] {
         std::filesystem::remove(file);
         WriteBytes(file, std::vector<unsigned char>(4096, 0x5A));
         return nullptr;
       },
       "file is not a database"},
      {"of a newer version",
       [this] {
         RawDatabase(file).Execute("PRAGMA user_version = 99; UPDATE format SET oldest_writer = 99");
         return nullptr;
       },
       std::string(NewerStoreFormat)},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.What);
    std::filesystem::remove(file);
    WriteOption(store::Sound, "1");
    const auto holder = each.Make();
    // Read after Make, so the bytes include the damage and the comparison below shows only what
    // RecordHighScores did.
    const auto before = testing_support::ReadBytes(file);
    errors.clear();
    SqliteTableStore waiting(
        file, folder.Path(), {}, [this](const std::string& e) { errors.push_back(e); }, ShortWait);

    waiting.RecordHighScores(GameMode::Regular, {{"Ann", 400}});

    EXPECT_THAT(errors, ElementsAre(std::string(ScoresNotSaved) + each.Reason));
    EXPECT_EQ(testing_support::ReadBytes(file), before);
  }
}

// A store that a newer version may no longer let this one write: the player is told once per start,
// everything reads, each game that is not saved is reported, and the file is never changed.
TEST_F(SqliteTableStoreTest, ANewerStoreIsToldOfOnceReadAndNeverWritten) {
  WriteOption(store::Sound, "1");
  WriteOption(store::TriplePause, "1");
  // One above the version of this build, so the test keeps its meaning when SchemaVersion rises.
  const std::string newer = std::to_string(SettingsStore::SchemaVersion + 1);
  RawDatabase(file).Execute("PRAGMA user_version = " + newer + "; UPDATE format SET oldest_writer = " + newer);
  // An empty old file gives the import something to report but no scores to enter, so its message
  // is expected ahead of the notice about the newer store.
  WriteBytes(folder / "elite.dat", {});
  const auto before = testing_support::ReadBytes(file);

  tableStore.ImportLegacyScoresIfPresent();
  EXPECT_EQ(tableStore.ReadSoundSwitch(), true);
  const auto options = tableStore.ReadOptions();
  tableStore.RecordHighScores(GameMode::Triple, {{"Ann", 400}});
  tableStore.RecordHighScores(GameMode::Regular, {{"Bob", 200}});
  EXPECT_EQ(tableStore.ReadSoundSwitch(), true);

  ASSERT_TRUE(options);
  EXPECT_TRUE(options->TriplePause);
  EXPECT_THAT(messages, ElementsAre(std::string(LegacyFileHeldNoScores), std::string(NewerStoreNotice)));
  const auto notSaved = std::string(ScoresNotSaved) + std::string(NewerStoreFormat);
  EXPECT_THAT(errors, ElementsAre(notSaved, notSaved));
  EXPECT_EQ(testing_support::ReadBytes(file), before);
}

// Looks into both tables, since a store that ignored the mode could write Ann into the regular one
// as well and still pass the first comparison.
TEST_F(SqliteTableStoreTest, RecordsIntoTheTableOfTheMode) {
  tableStore.RecordHighScores(GameMode::Triple, {{"Ann", 400}});

  EXPECT_THAT(errors, IsEmpty());
  SettingsStore settings(file);
  ASSERT_TRUE(settings.Open(store::TripleTableKey));
  EXPECT_EQ(ReadTopTen(settings), (TopTenTable{TopTenEntry{400, "Ann"}}));
  ASSERT_TRUE(settings.Open(store::RegularTableKey));
  EXPECT_EQ(ReadTopTen(settings), TopTenTable{});
}

}  // namespace
}  // namespace kubaro
