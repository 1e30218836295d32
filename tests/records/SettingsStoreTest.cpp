// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/SettingsStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "records/RawDatabase.h"
#include "records/StoreNames.h"
#include "records/TempFolder.h"

namespace kubaro {
namespace {

using testing::ElementsAre;
using testing_support::RawDatabase;
using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;

// Writes and reads settings through a store kept in an SQLite file, then looks behind it with a
// raw connection or at the file's plain bytes. The fixture's helpers open a new store for each
// write and each read, so a value that comes back has to come from the file and not from the
// object that wrote it. Tests that need a store to stay open, for an update or a refused open,
// make their own. The constant here is the lock wait for the one test that expects the wait to run
// out.
constexpr std::chrono::milliseconds ShortWait{50};

class SettingsStoreTest : public testing::Test {
 protected:
  // A failed ASSERT returns from this helper only, so a refused key skips the write while the
  // calling test runs on. The store goes away without a Commit, so a write outside BeginUpdate has
  // to take effect by itself.
  void Write(std::string_view key, std::string_view name, std::string_view text) {
    SettingsStore settings(file);
    ASSERT_TRUE(settings.Open(key));
    settings.WriteText(name, text);
  }
  // EXPECT rather than ASSERT, because ASSERT needs a function that returns void. A refused key is
  // reported and the read still runs.
  std::string Read(std::string_view key, std::string_view name) {
    SettingsStore settings(file);
    EXPECT_TRUE(settings.Open(key));
    return settings.ReadText(name);
  }

  // Declared before file, whose initializer builds its path from this folder.
  TempFolder folder;
  std::filesystem::path file = folder / "settings.sqlite";
};

TEST_F(SettingsStoreTest, OpenCreatesTheKeyAndItsParentsWithoutValues) {
  // Neither of the two folders in between is made by the test, so Open has to create them along
  // with the database.
  SettingsStore settings(folder / "Hollowmere" / "Kubaro" / "settings.sqlite");
  ASSERT_TRUE(settings.Open(store::RegularTableKey));
  EXPECT_EQ(settings.ReadText(store::ScoreName(1)), "");
  settings.Close();

  RawDatabase raw(folder / "Hollowmere" / "Kubaro" / "settings.sqlite");
  // Each level of the key is a row of its own, so opening one key five levels deep leaves five
  // rows. A parent's path is a prefix of its child's, which is why sorting by path lists the
  // parents first.
  EXPECT_THAT(raw.Column("SELECT path FROM keys ORDER BY path"),
              ElementsAre("Software", "Software\\Hollowmere", "Software\\Hollowmere\\Kubaro",
                          "Software\\Hollowmere\\Kubaro\\HighScores",
                          "Software\\Hollowmere\\Kubaro\\HighScores\\Regular"));
  EXPECT_TRUE(raw.AllValues().empty());
  EXPECT_EQ(raw.Single("PRAGMA user_version"), std::to_string(SettingsStore::SchemaVersion));
  // WAL mode is kept in the database file itself, so another connection still reports it after the
  // store has closed.
  EXPECT_EQ(raw.Single("PRAGMA journal_mode"), "wal");
}

TEST_F(SettingsStoreTest, KeyAndValueNamesMatchWithoutRegardToCase) {
  Write("Software\\Hollowmere\\Kubaro\\HighScores\\Regular", "Score1", "215");
  // Differs from the first write in the case of both the key and the value name. It has to land on
  // the same row, so 216 replaces 215 and the counts below stay at 1.
  Write("Software\\Hollowmere\\Kubaro\\Highscores\\Regular", "SCORE1", "216");

  EXPECT_EQ(Read("Software\\Hollowmere\\Kubaro\\highscores\\Regular", "score1"), "216");
  EXPECT_EQ(Read("software\\hollowmere\\kubaro\\HIGHSCORES\\REGULAR", "Score1"), "216");
  RawDatabase raw(file);
  EXPECT_EQ(raw.Single("SELECT count(*) FROM vals"), "1");
  // SQLite's LIKE ignores the case of ASCII letters, so a second key row in another spelling would
  // be counted here too.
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
  // Texts that a careless store would change: ones that look like numbers, quotes, a piece of SQL,
  // outer spaces and a zero byte. The zero byte needs the explicit length 3, or the string would
  // end after "a".
  const std::vector<std::string> texts = {
      "", "0", "-3", "Jörg €", "O'Brien", "'); DROP TABLE vals; --", std::string("a\0b", 3), " 1 "};
  for (std::size_t i = 0; i < texts.size(); ++i)
    Write(store::OptionsKey, "Value" + std::to_string(i), texts[i]);
  // A default string_view has a null data pointer, unlike "". SQLite binds a null text pointer as
  // NULL, so this value shows whether the store still writes an empty text, which the typeof query
  // below confirms.
  Write(store::OptionsKey, "Unset", std::string_view());

  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(Read(store::OptionsKey, "Value" + std::to_string(i)), texts[i]) << i;
  }
  EXPECT_EQ(Read(store::OptionsKey, "Unset"), "");
  RawDatabase raw(file);
  EXPECT_THAT(raw.Column("SELECT DISTINCT typeof(data) FROM vals"), ElementsAre("text"));
}

class OtherStorageClass : public SettingsStoreTest,
                          public testing::WithParamInterface<const char*> {};

TEST_P(OtherStorageClass, ReadingFailsWithTheValueName) {
  Write(store::RegularTableKey, "Score1", "1");
  // The parameter is pasted in as an SQL literal, so 5 is stored as an integer, 1.5 as a real,
  // x'3130' as a blob and NULL as null. Without a WHERE it changes every row, here the single one
  // just written.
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

INSTANTIATE_TEST_SUITE_P(Values, OtherStorageClass, testing::Values("5", "1.5", "x'3130'", "NULL"));

TEST_F(SettingsStoreTest, AnUpdateWithoutCommitLeavesNothing) {
  Write(store::RegularTableKey, "Score1", "10");
  {
    SettingsStore settings(file);
    ASSERT_TRUE(settings.Open(store::RegularTableKey));
    settings.BeginUpdate();
    settings.WriteText("Score1", "20");
    settings.WriteText("Score2", "5");
    // Inside the update a read already sees 20. Leaving the block then destroys the store with no
    // Commit, and both the change and the new Score2 have to be gone.
    EXPECT_EQ(settings.ReadText("Score1"), "20");
  }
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
  // Make is a function and not a list of bytes because the second case builds a real store at the
  // same path, which has to happen after the loop has removed the previous case's file.
  struct Case {
    const char* What;
    std::function<std::vector<unsigned char>()> Make;
  };
  const Case cases[] = {
      {"not a database", [] { return std::vector<unsigned char>(4096, 0x5A); }},
      // The schema and the keys still read, so only a check of the whole file tells; without it
      // every read and write of the options failed with "database disk image is malformed".
      {"a damaged value table",
       [this] {
         Write(store::OptionsKey, store::Sound, "1");
         Write(store::PrevNamesKey, "Name1", "Ann");
         auto bytes = ReadBytes(file);
         const std::size_t pageSize = 4096;
         // SQLite counts pages from 1, so page 4 starts at 3 * 4096 = 12288 and the file needs at
         // least 16384 bytes to hold it.
         EXPECT_GE(bytes.size(), 4 * pageSize);
         std::fill_n(bytes.begin() + 3 * pageSize, 16, 0xFF);  // the header of page 4, the value table
         return bytes;
       }},
  };
  for (const Case& each : cases) {
    std::filesystem::remove(file);
    const auto bytes = each.Make();
    WriteBytes(file, bytes);

    SettingsStore settings(file);
    EXPECT_FALSE(settings.Open(store::OptionsKey)) << each.What;
    EXPECT_EQ(settings.ReadText(store::Sound), "") << each.What;
    // A write after a refused Open has to be dropped without an error, and the byte comparison
    // after Close shows that neither call touched the file.
    settings.WriteText(store::Sound, "0");
    settings.Close();
    EXPECT_EQ(ReadBytes(file), bytes) << each.What;
  }
}

TEST_F(SettingsStoreTest, AStoreWhoseFolderIsAFileCannotBeOpened) {
  const auto blocker = folder / "Hollowmere";
  // A plain file stands where the store's folder should be, so the folder cannot be created.
  WriteBytes(blocker, {'x'});

  SettingsStore settings(blocker / "settings.sqlite");
  EXPECT_FALSE(settings.Open(store::OptionsKey));
  EXPECT_EQ(ReadBytes(blocker), std::vector<unsigned char>{'x'});
}

TEST_F(SettingsStoreTest, AStoreLockedTooLongCannotBeOpenedAndKeepsItsValues) {
  Write(store::OptionsKey, store::Sound, "1");
  RawDatabase holder(file);
  // BEGIN IMMEDIATE takes the write lock at once and keeps it until the ROLLBACK, past the 50 ms
  // that the store waits.
  holder.Execute("BEGIN IMMEDIATE");
  holder.Execute("UPDATE vals SET data = '0'");

  SettingsStore settings(file, ShortWait);
  EXPECT_FALSE(settings.Open(store::OptionsKey));
  settings.WriteText(store::Sound, "2");
  holder.Execute("ROLLBACK");
  // The 1 shows that neither the holder's 0, rolled back, nor the store's 2, written after the
  // refused Open, reached the file.
  EXPECT_EQ(Read(store::OptionsKey, store::Sound), "1");
}

}  // namespace
}  // namespace kubaro
