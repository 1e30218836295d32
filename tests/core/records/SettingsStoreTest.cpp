// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/records/SettingsStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "core/records/RawDatabase.h"
#include "core/records/StoreNames.h"
#include "core/records/TempFolder.h"

namespace kubaro {
namespace {

using testing::ElementsAre;
using testing_support::RawDatabase;
using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;

// Runs SettingsStore against real SQLite files in a temporary folder and compares what it reports
// with what the file holds. A test opens a key for writing or reading, moves texts through
// ReadText and WriteText, then looks at the file past the store, with a raw SQL connection or byte
// by byte. Failures show in two ways: Open returns false with the reason in LastError, or a
// StoreError is thrown for a refused write or a value of the wrong type. Other connections can be
// open beside the store under test, so the tests close it where they compare the file's final
// state.
constexpr std::chrono::milliseconds ShortWait{50};

class SettingsStoreTest : public testing::Test {
 protected:
  // Each call uses a connection of its own that closes on return, so the text is in the file
  // before the caller's next step. A failed ASSERT leaves this helper but not the calling test,
  // which goes on with the value unwritten.
  void Write(std::string_view key, std::string_view name, std::string_view text) {
    SettingsStore settings(file);
    ASSERT_TRUE(settings.Open(key));
    settings.WriteText(name, text);
  }
  // Opens with the default access, which creates a missing key, so a test that a key was not
  // created has to ask the raw database instead. EXPECT stands here because ASSERT cannot be used
  // in a function that returns a value.
  std::string Read(std::string_view key, std::string_view name) {
    SettingsStore settings(file);
    EXPECT_TRUE(settings.Open(key));
    return settings.ReadText(name);
  }

  // Must stay declared before the file, whose path is built from it.
  TempFolder folder;
  std::filesystem::path file = folder / "settings.sqlite";
};

TEST_F(SettingsStoreTest, OpenCreatesTheKeyAndItsParentsWithoutValues) {
  // Neither folder exists yet, so Open has to make both before the database.
  SettingsStore settings(folder / "Hollowmere" / "Kubaro" / "settings.sqlite");
  ASSERT_TRUE(settings.Open(store::RegularTableKey));
  EXPECT_EQ(settings.ReadText(store::ScoreName(1)), "");
  settings.Close();

  RawDatabase raw(folder / "Hollowmere" / "Kubaro" / "settings.sqlite");
  // One Open gives five rows, the key itself and its four parents. A parent's path is a prefix of
  // its child's, so sorting by path lists parents first.
  EXPECT_THAT(
      raw.Column("SELECT path FROM keys ORDER BY path"),
      ElementsAre("Software", "Software\\Hollowmere", "Software\\Hollowmere\\Kubaro",
                  "Software\\Hollowmere\\Kubaro\\HighScores", "Software\\Hollowmere\\Kubaro\\HighScores\\Regular"));
  EXPECT_TRUE(raw.AllValues().empty());
  EXPECT_EQ(raw.Single("PRAGMA user_version"), std::to_string(SettingsStore::SchemaVersion));
  EXPECT_EQ(raw.Single("SELECT oldest_writer FROM format"), std::to_string(SettingsStore::OldestWriterVersion));
  // WAL mode is recorded in the database file, so this separate connection reports what the store
  // set.
  EXPECT_EQ(raw.Single("PRAGMA journal_mode"), "wal");
}

// A reader creates nothing: not the file, not its folder, not the key.
TEST_F(SettingsStoreTest, AReaderOfAKeyThatIsNotThereReadsEmptyAndCreatesNothing) {
  SettingsStore settings(folder / "Hollowmere" / "settings.sqlite");
  ASSERT_TRUE(settings.Open(store::OptionsKey, StoreAccess::Read)) << settings.LastError();
  EXPECT_EQ(settings.ReadText(store::Sound), "");
  EXPECT_FALSE(std::filesystem::exists(folder / "Hollowmere"));

  Write(store::OptionsKey, store::Sound, "1");
  const auto keys = RawDatabase(file).Column("SELECT path FROM keys ORDER BY path");
  ASSERT_TRUE(settings.Open(store::RegularTableKey, StoreAccess::Read));
  EXPECT_EQ(settings.ReadText(store::ScoreName(1)), "");
  EXPECT_EQ(RawDatabase(file).Column("SELECT path FROM keys ORDER BY path"), keys);
  // The text of the error matters here, which EXPECT_THROW would not check. ADD_FAILURE notes a
  // write that went through and lets the test continue.
  try {
    settings.WriteText(store::ScoreName(1), "5");
    ADD_FAILURE() << "a reader wrote";
  } catch (const StoreError& error) {
    EXPECT_STREQ(error.what(), "attempt to write a readonly database");
  }
  // A reader is refused when the update begins, before any value is written.
  EXPECT_THROW(settings.BeginUpdate(), StoreError);
  settings.Close();
  EXPECT_EQ(Read(store::RegularTableKey, store::ScoreName(1)), "");
}

// A file SQLite can open but that holds no store of ours reads as one without values.
TEST_F(SettingsStoreTest, AReaderOfAnEmptyDatabaseReadsEmpty) {
  // SQLite takes a file of zero bytes for a valid empty database, so it opens but has no tables to
  // query.
  WriteBytes(file, {});
  SettingsStore settings(file);
  ASSERT_TRUE(settings.Open(store::OptionsKey, StoreAccess::Read)) << settings.LastError();
  EXPECT_EQ(settings.ReadText(store::Sound), "");
  settings.Close();
  // Still zero bytes: reading did not lay out a schema.
  EXPECT_EQ(ReadBytes(file), std::vector<unsigned char>{});
}

TEST_F(SettingsStoreTest, KeyAndValueNamesMatchWithoutRegardToCase) {
  Write("Software\\Hollowmere\\Kubaro\\HighScores\\Regular", "Score1", "215");
  // Differs from the first write in the case of both the key and the value name, yet must replace
  // it: 215 gives way to 216 in the same row.
  Write("Software\\Hollowmere\\Kubaro\\Highscores\\Regular", "SCORE1", "216");

  EXPECT_EQ(Read("Software\\Hollowmere\\Kubaro\\highscores\\Regular", "score1"), "216");
  EXPECT_EQ(Read("software\\hollowmere\\kubaro\\HIGHSCORES\\REGULAR", "Score1"), "216");
  RawDatabase raw(file);
  EXPECT_EQ(raw.Single("SELECT count(*) FROM vals"), "1");
  // LIKE ignores ASCII case by default, so a second key row spelled with other capitals would be
  // counted too.
  EXPECT_EQ(raw.Single("SELECT count(*) FROM keys WHERE path LIKE '%regular'"), "1");
}

TEST_F(SettingsStoreTest, KeysKeepTheirValuesApart) {
  Write(store::RegularTableKey, "Score1", "1");
  Write(store::TripleTableKey, "Score1", "3");
  EXPECT_EQ(Read(store::RegularTableKey, "Score1"), "1");
  EXPECT_EQ(Read(store::TripleTableKey, "Score1"), "3");
  EXPECT_EQ(Read(store::OptionsKey, "Score1"), "");
}

TEST_F(SettingsStoreTest, TextsComeBackExactlyAndAreStoredAsText) {
  // Besides plain texts, these cover an empty one, texts that look like numbers, UTF-8, quotes
  // that would break SQL pasted together, and outer spaces. The text with a NUL inside needs its
  // length of 3, or it would end after the first letter.
  const std::vector<std::string> texts = {
      "", "0", "-3", "Jörg €", "O'Brien", "'); DROP TABLE vals; --", std::string("a\0b", 3), " 1 "};
  for (std::size_t i = 0; i < texts.size(); ++i) Write(store::OptionsKey, "Value" + std::to_string(i), texts[i]);
  // A default string_view has a null data pointer, and SQLite stores NULL when a null pointer is
  // bound as text. The value must still be stored as an empty text.
  Write(store::OptionsKey, "Unset", std::string_view());

  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(Read(store::OptionsKey, "Value" + std::to_string(i)), texts[i]) << i;
  }
  EXPECT_EQ(Read(store::OptionsKey, "Unset"), "");
  RawDatabase raw(file);
  // One distinct type over all the rows: a single NULL or integer among them would add a second
  // entry.
  EXPECT_THAT(raw.Column("SELECT DISTINCT typeof(data) FROM vals"), ElementsAre("text"));
}

class OtherStorageClass : public SettingsStoreTest, public testing::WithParamInterface<const char*> {};

TEST_P(OtherStorageClass, ReadingFailsWithTheValueName) {
  Write(store::RegularTableKey, "Score1", "1");
  // The parameter is an SQL literal pasted in as it stands. No WHERE is needed, since the table
  // holds the one value just written.
  RawDatabase(file).Execute(std::string("UPDATE vals SET data = ") + GetParam());

  SettingsStore settings(file);
  ASSERT_TRUE(settings.Open(store::RegularTableKey));
  try {
    settings.ReadText("Score1");
    FAIL() << "no error";
  } catch (const StoreError& error) {
    EXPECT_STREQ(error.what(), "Invalid data type for 'Score1'");
  }
}

// One literal for each SQLite storage class other than text: integer, real, blob and null.
INSTANTIATE_TEST_SUITE_P(Values, OtherStorageClass, testing::Values("5", "1.5", "x'3130'", "NULL"));

TEST_F(SettingsStoreTest, AnUpdateWithoutCommitLeavesNothing) {
  Write(store::RegularTableKey, "Score1", "10");
  {
    // The inner scope destroys the store while its update is still open, which has to roll it
    // back.
    SettingsStore settings(file);
    ASSERT_TRUE(settings.Open(store::RegularTableKey));
    settings.BeginUpdate();
    settings.WriteText("Score1", "20");
    settings.WriteText("Score2", "5");
    // Inside the update the connection sees its own uncommitted text.
    EXPECT_EQ(settings.ReadText("Score1"), "20");
  }
  // Both kinds of write are undone: the replaced value is 10 again and the added one is gone.
  EXPECT_EQ(Read(store::RegularTableKey, "Score1"), "10");
  EXPECT_EQ(Read(store::RegularTableKey, "Score2"), "");

  SettingsStore settings(file);
  ASSERT_TRUE(settings.Open(store::RegularTableKey));
  settings.BeginUpdate();
  settings.WriteText("Score1", "20");
  settings.Commit();
  settings.Close();
  EXPECT_EQ(Read(store::RegularTableKey, "Score1"), "20");
}

// Files that cannot serve as the store: every key counts as one that cannot be opened, reads give
// the defaults, and the file is never written.
TEST_F(SettingsStoreTest, ADamagedFileCannotBeOpenedAndStaysAsItWas) {
  struct Case {
    const char* What;
    // A function rather than ready bytes, because the second case builds a real store in the
    // test's file first and must run after the old file is removed.
    std::function<std::vector<unsigned char>()> Make;
    const char* Error;
  };
  const Case cases[] = {
      {"not a database", [] { return std::vector<unsigned char>(4096, 0x5A); }, "file is not a database"},
      // The schema and the keys still read, so only a check of the whole file tells; without it
      // every read and write of the options failed with "database disk image is malformed".
      {"a damaged value table",
       [this] {
         Write(store::OptionsKey, store::Sound, "1");
         Write(store::PrevNamesKey, "Name1", "Ann");
         // Closing the last connection to a WAL database moves its log into the main file, so
         // these bytes hold the whole store.
         auto bytes = ReadBytes(file);
         const std::size_t pageSize = 4096;
         EXPECT_GE(bytes.size(), 4 * pageSize);
         // SQLite numbers pages from 1, so page 4 starts at 3 * 4096 = 12288. A B-tree page header
         // takes at most 12 bytes, so 16 overwrite all of it.
         std::fill_n(bytes.begin() + 3 * pageSize, 16, 0xFF);  // the header of page 4, the value table
         return bytes;
       },
       "database disk image is malformed"},
  };
  for (const Case& each : cases) {
    // Without this the second case would try to write its store into the first case's file, which
    // is not a database.
    std::filesystem::remove(file);
    const auto bytes = each.Make();
    WriteBytes(file, bytes);

    SettingsStore settings(file);
    EXPECT_FALSE(settings.Open(store::OptionsKey)) << each.What;
    EXPECT_EQ(settings.LastError(), each.Error);
    EXPECT_EQ(settings.ReadText(store::Sound), "") << each.What;
    // After a failed Open a write is dropped without an exception; the byte comparison below shows
    // that it did not reach the file.
    settings.WriteText(store::Sound, "0");
    EXPECT_FALSE(settings.Open(store::OptionsKey, StoreAccess::Read)) << each.What;
    EXPECT_EQ(settings.LastError(), each.Error);
    settings.Close();
    EXPECT_EQ(ReadBytes(file), bytes) << each.What;
  }
}

TEST_F(SettingsStoreTest, AStoreWhoseFolderIsAFileCannotBeOpened) {
  const auto blocker = folder / "Hollowmere";
  WriteBytes(blocker, {'x'});

  SettingsStore settings(blocker / "settings.sqlite");
  EXPECT_FALSE(settings.Open(store::OptionsKey));
  EXPECT_EQ(settings.LastError(), "Not a directory");
  // A reader fails here as well, whereas a folder that is merely missing reads as a store without
  // values.
  EXPECT_FALSE(settings.Open(store::OptionsKey, StoreAccess::Read));
  EXPECT_EQ(settings.LastError(), "Not a directory");
  EXPECT_EQ(ReadBytes(blocker), std::vector<unsigned char>{'x'});
}

TEST_F(SettingsStoreTest, AStoreLockedTooLongCannotBeOpenedAndKeepsItsValues) {
  Write(store::OptionsKey, store::Sound, "1");
  RawDatabase holder(file);
  // Takes the write lock at once and keeps it until the ROLLBACK below.
  holder.Execute("BEGIN IMMEDIATE");
  holder.Execute("UPDATE vals SET data = '0'");

  // The short timeout makes Open give up after about 50 ms instead of the default wait.
  SettingsStore settings(file, ShortWait);
  EXPECT_FALSE(settings.Open(store::OptionsKey));
  EXPECT_EQ(settings.LastError(), "database is locked");
  settings.WriteText(store::Sound, "2");
  holder.Execute("ROLLBACK");
  // Neither the holder's rolled back 0 nor the dropped 2 is there.
  EXPECT_EQ(Read(store::OptionsKey, store::Sound), "1");
  // The same object can be opened again once the lock is free, and a successful Open clears the
  // earlier error.
  ASSERT_TRUE(settings.Open(store::OptionsKey));
  EXPECT_EQ(settings.LastError(), "");
}

// Another program that holds the store for writing does not keep a reader from the last commit.
TEST_F(SettingsStoreTest, AReaderReadsTheLastCommitWhileAnotherProgramHoldsTheStore) {
  Write(store::OptionsKey, store::Sound, "1");
  RawDatabase holder(file);
  holder.Execute("BEGIN IMMEDIATE");
  holder.Execute("UPDATE vals SET data = '0'");

  SettingsStore settings(file, ShortWait);
  ASSERT_TRUE(settings.Open(store::OptionsKey, StoreAccess::Read)) << settings.LastError();
  // The holder's 0 is not committed, so the reader gets the 1 before it.
  EXPECT_EQ(settings.ReadText(store::Sound), "1");
  EXPECT_FALSE(settings.BelongsToNewerVersion());
}

// A newer version records, beside its layout version, the oldest version that may still write the
// store. This version reads a store it may not write and never changes a byte of it; it writes one
// whose newer layout only adds to its own.
TEST_F(SettingsStoreTest, AStoreOfANewerLayoutIsWrittenOnlyWhenItsOldestWriterIsThisVersionOrOlder) {
  const int next = SettingsStore::SchemaVersion + 1;
  struct Case {
    const char* What;
    std::string Change;
    bool Writable;
  };
  // The first two cases may not be written: one names a later oldest writer, the other has no
  // record of it. The third raises the layout number but keeps the oldest writer this version
  // stored, so writing stays allowed.
  const Case cases[] = {
      {"a newer oldest writer",
       "PRAGMA user_version = " + std::to_string(next) + "; UPDATE format SET oldest_writer = " + std::to_string(next),
       false},
      {"no oldest writer", "PRAGMA user_version = " + std::to_string(next) + "; DROP TABLE format", false},
      {"only more tables", "PRAGMA user_version = " + std::to_string(next) + "; CREATE TABLE statistics (game)", true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.What);
    std::filesystem::remove(file);
    Write(store::OptionsKey, store::Sound, "1");
    RawDatabase(file).Execute(each.Change);
    // Taken after the change, so the comparison at the end covers just what the store under test
    // does.
    const auto bytes = ReadBytes(file);

    SettingsStore settings(file);
    EXPECT_EQ(settings.Open(store::OptionsKey), each.Writable);
    EXPECT_EQ(settings.BelongsToNewerVersion(), !each.Writable);
    EXPECT_EQ(settings.LastError(), each.Writable ? "" : NewerStoreFormat);
    ASSERT_TRUE(settings.Open(store::OptionsKey, StoreAccess::Read));
    EXPECT_EQ(settings.ReadText(store::Sound), "1");
    // This follows the permission to write, not the layout number: it is false for the store that
    // only gained a table, although its number is higher.
    EXPECT_EQ(settings.BelongsToNewerVersion(), !each.Writable);
    if (each.Writable) {
      // The last Open was for reading, so the key has to be opened again before a write.
      ASSERT_TRUE(settings.Open(store::OptionsKey));
      settings.WriteText(store::Sound, "0");
      settings.Close();
      EXPECT_EQ(Read(store::OptionsKey, store::Sound), "0");
      // Writing must leave the higher layout number in place and not set it back to this version's
      // own.
      EXPECT_EQ(RawDatabase(file).Single("PRAGMA user_version"), std::to_string(next));
      continue;
    }
    try {
      settings.WriteText(store::Sound, "0");
      ADD_FAILURE() << "a newer store was written";
    } catch (const StoreError& error) {
      // The reason given is the newer layout, not the read-only message an ordinary reader gets.
      EXPECT_EQ(error.what(), NewerStoreFormat);
    }
    settings.Close();
    EXPECT_EQ(ReadBytes(file), bytes);
  }
}

}  // namespace
}  // namespace kubaro
