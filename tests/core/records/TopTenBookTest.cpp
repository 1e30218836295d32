// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/records/TopTenBook.h"

#include <gtest/gtest.h>

#include <string>

#include "core/records/HighScorePassword.h"
#include "core/records/RawDatabase.h"
#include "core/records/SettingsStore.h"
#include "core/records/StoreNames.h"
#include "core/records/TempFolder.h"

namespace kubaro {
namespace {

using testing_support::RawDatabase;
using testing_support::TempFolder;
using testing_support::WriteBytes;

// Checks the book that reads and resets the two score tables and guards them with a password,
// against a database file in a temporary folder. The fixture seeds and inspects that file through
// settings stores of its own, so expected values do not come from the class under test. The
// password calls take the stored hash as an argument, which is why tests read it back after
// seeding and hand it on. Raw SQL plays the other tool that leaves a wrong type, a bad score or a
// newer version behind. The seeded hash uses few iterations to keep each check quick.
constexpr int QuickIterations = 1000;

// Starts from an empty table, so the places not given equal a default entry. The list must not be
// longer than the table, since std::copy does not check the room.
TopTenTable Table(std::initializer_list<TopTenEntry> entries) {
  TopTenTable table{};
  std::copy(entries.begin(), entries.end(), table.begin());
  return table;
}

class TopTenBookTest : public testing::Test {
 protected:
  void SeedTable(std::string_view key, const TopTenTable& table) {
    SettingsStore settings(file);
    ASSERT_TRUE(settings.Open(key));
    WriteTopTen(settings, table);
  }

  // Stores the text as it is, so the caller passes a finished hash. The password lies under the
  // key of the regular table although it guards both.
  void SeedPassword(const std::string& value) {
    SettingsStore settings(file);
    ASSERT_TRUE(settings.Open(store::RegularTableKey));
    settings.WriteText(store::Password, value);
  }

  std::string StoredPassword() {
    SettingsStore settings(file);
    EXPECT_TRUE(settings.Open(store::RegularTableKey, StoreAccess::Read));
    return settings.ReadText(store::Password);
  }

  // Asks for read access, which also works on a store that refuses writes, as the last test needs.
  TopTenTable Stored(std::string_view key) {
    SettingsStore settings(file);
    EXPECT_TRUE(settings.Open(key, StoreAccess::Read));
    return ReadTopTen(settings);
  }

  // Both tables filled and a password of "pw".
  void SeedBook() {
    SeedTable(store::RegularTableKey, regularSeed);
    SeedTable(store::TripleTableKey, tripleSeed);
    SeedPassword(HashHighScorePassword("pw", QuickIterations));
  }

  TempFolder folder;
  std::filesystem::path file = folder / "settings.sqlite";
  TopTenBook book{file};
  // The two seeds share no name and no score, so a read that swapped the tables would show.
  const TopTenTable regularSeed = Table({{300, "Ann"}, {120, "Bob"}});
  const TopTenTable tripleSeed = Table({{900, "Cy"}});
};

TEST_F(TopTenBookTest, ReadsThePasswordAndBothTables) {
  SeedBook();
  // Starts with an old value and an old failure: a good read has to replace the one and clear the
  // other.
  PasswordCopy password{"old", "an earlier failure"};
  TopTenTable regular{};
  TopTenTable triple{};
  book.ReadTables(password, regular, triple);
  EXPECT_EQ(password.Value, StoredPassword());
  EXPECT_EQ(password.Unreadable, "");
  EXPECT_EQ(regular, regularSeed);
  EXPECT_EQ(triple, tripleSeed);
}

// The windows keep the tables of the run, and a password they could not read is never taken for none.
TEST_F(TopTenBookTest, AStoreThatCannotBeReadKeepsTheTablesOfTheRunAndNotesWhy) {
  WriteBytes(folder / "blocker", {'x'});
  const TopTenBook unreachable(folder / "blocker" / "settings.sqlite");
  PasswordCopy password{"kept", ""};
  // Starts filled, because from an empty table keeping and clearing would look the same.
  TopTenTable regular = regularSeed;
  TopTenTable triple = tripleSeed;

  // A store that cannot be opened does not throw here. The reason goes into Unreadable, and
  // ThrowIfUnreadable turns it into a StoreError later.
  unreachable.ReadTables(password, regular, triple);
  EXPECT_EQ(regular, regularSeed);
  EXPECT_EQ(triple, tripleSeed);
  EXPECT_EQ(password.Value, "kept");
  EXPECT_NE(password.Unreadable, "");
  EXPECT_THROW(password.ThrowIfUnreadable(), StoreError);

  PasswordCopy alone;
  unreachable.ReadPassword(alone);
  EXPECT_NE(alone.Unreadable, "");
}

// The reading stops at the password: neither table is read past it.
TEST_F(TopTenBookTest, APasswordOfAnotherTypeIsNotedAndThrownBeforeTheTables) {
  SeedBook();
  RawDatabase(file).Execute("UPDATE vals SET data = 7 WHERE name = 'Password'");
  PasswordCopy password;
  TopTenTable regular{};
  TopTenTable triple{};
  // A try block instead of EXPECT_THROW, since the error's text is checked too; FAIL ends the test
  // when nothing was thrown.
  try {
    book.ReadTables(password, regular, triple);
    FAIL() << "no error";
  } catch (const StoreError& error) {
    EXPECT_STREQ(error.what(), "Invalid data type for 'Password'");
  }
  EXPECT_EQ(password.Unreadable, "Invalid data type for 'Password'");
  EXPECT_EQ(regular, TopTenTable{});
  EXPECT_EQ(triple, TopTenTable{});
  PasswordCopy again;
  EXPECT_THROW(book.ReadPassword(again), StoreError);
  EXPECT_EQ(again.Unreadable, "Invalid data type for 'Password'");
}

// A place another tool damaged costs that place alone: the rest of both tables is read, and the
// place is told.
TEST_F(TopTenBookTest, AScoreThatIsNoNumberCostsItsPlaceAlone) {
  SeedBook();
  PasswordCopy password;
  TopTenTable regular{};
  TopTenTable triple{};
  EXPECT_TRUE(book.ReadTables(password, regular, triple).empty());
  const TopTenTable regularBefore = regular;
  const TopTenTable tripleBefore = triple;
  // Keeps the test from passing for nothing: were place 2 empty from the start, the expected table
  // would equal the one before the damage.
  ASSERT_NE(regularBefore[1], TopTenEntry{});
  RawDatabase(file).Execute("UPDATE vals SET data = 'lots' WHERE name = 'Score2' AND key LIKE '%Regular'");
  EXPECT_EQ(book.ReadTables(password, regular, triple),
            std::vector<std::string>{"Regular place 2 ('lots' is not a valid integer value)"});
  TopTenTable expected = regularBefore;
  // Places count from 1 and the array from 0, so Score2 is index 1. The name goes with the score.
  expected[1] = {};
  EXPECT_EQ(regular, expected);
  EXPECT_EQ(triple, tripleBefore);
}

// The password shares its key with the regular table, so a reset that cleared the entire key would
// lose it.
TEST_F(TopTenBookTest, ResetEmptiesBothTablesAndKeepsThePassword) {
  SeedBook();
  const std::string password = StoredPassword();
  EXPECT_EQ(book.Reset(), std::nullopt);
  EXPECT_EQ(Stored(store::RegularTableKey), TopTenTable{});
  EXPECT_EQ(Stored(store::TripleTableKey), TopTenTable{});
  EXPECT_EQ(StoredPassword(), password);
}

TEST_F(TopTenBookTest, ResetWithPasswordEmptiesTheTablesOnlyForTheRightOne) {
  SeedBook();
  const std::string stored = StoredPassword();

  // Differs from the seeded password in case only. A wrong password is no error: Verified is false
  // and Error stays empty.
  const PasswordWork wrong = book.ResetWithPassword("PW", stored);
  EXPECT_FALSE(wrong.Verified);
  EXPECT_EQ(wrong.Error, "");
  EXPECT_EQ(Stored(store::RegularTableKey), regularSeed);

  // Puts another number between the marker and the next '$' and keeps the rest. The search starts
  // behind the marker, so a '$' inside the marker is not found. The password is the right one, yet
  // the outcome has to be an error of its own, not the silent result for a wrong password.
  const std::string unchecked =
      std::string(PasswordHashMarker) + "50000000" + stored.substr(stored.find('$', PasswordHashMarker.size()));
  const PasswordWork cannot = book.ResetWithPassword("pw", unchecked);
  EXPECT_FALSE(cannot.Verified);
  EXPECT_EQ(cannot.Error, PasswordCannotBeChecked);
  EXPECT_EQ(Stored(store::TripleTableKey), tripleSeed);

  const PasswordWork right = book.ResetWithPassword("pw", stored);
  EXPECT_TRUE(right.Verified);
  EXPECT_EQ(right.Error, "");
  EXPECT_EQ(Stored(store::RegularTableKey), TopTenTable{});
  EXPECT_EQ(Stored(store::TripleTableKey), TopTenTable{});
}

TEST_F(TopTenBookTest, ChangePasswordStoresTheNewOneHashedOnlyForTheRightOldOne) {
  SeedBook();
  const std::string stored = StoredPassword();

  EXPECT_FALSE(book.ChangePassword("wrong", stored, "new").Verified);
  EXPECT_EQ(StoredPassword(), stored);

  const PasswordWork changed = book.ChangePassword("pw", stored, "new");
  EXPECT_TRUE(changed.Verified);
  EXPECT_EQ(changed.Error, "");
  // Verified instead of compared, because the store holds a hash and not the new password itself.
  EXPECT_TRUE(VerifyHighScorePassword("new", StoredPassword()));
  EXPECT_EQ(Stored(store::RegularTableKey), regularSeed) << "a new password leaves the tables";
}

// A store that takes no writes is the store's reason, not a silent success.
TEST_F(TopTenBookTest, AStoreThatCannotBeWrittenGivesItsReason) {
  SeedBook();
  const std::string stored = StoredPassword();
  const std::string newer = std::to_string(SettingsStore::SchemaVersion + 1);
  RawDatabase(file).Execute("PRAGMA user_version = " + newer + "; UPDATE format SET oldest_writer = " + newer);

  EXPECT_EQ(book.Reset(), std::string(NewerStoreFormat));
  const PasswordWork reset = book.ResetWithPassword("pw", stored);
  // The two fields report separate steps: the password was right, and the write that followed it
  // failed.
  EXPECT_TRUE(reset.Verified);
  EXPECT_EQ(reset.Error, NewerStoreFormat);
  EXPECT_EQ(book.ChangePassword("pw", stored, "new").Error, NewerStoreFormat);
  EXPECT_EQ(Stored(store::RegularTableKey), regularSeed);
}

}  // namespace
}  // namespace kubaro
