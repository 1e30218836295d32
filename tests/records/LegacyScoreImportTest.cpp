// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/LegacyScoreImport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "records/RawDatabase.h"
#include "records/TempFolder.h"

namespace kubaro {
namespace {

using Bytes = std::vector<unsigned char>;
using testing_support::RawDatabase;
using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;

// Builds old score files byte by byte and checks how they are read and then imported into the
// settings store. A file is a run of 24-byte records, each with a low-byte-first score, a name
// length and 21 bytes of name; record 0 is passed over and the next ten are the places. The reader
// tests work on bytes in memory. The import tests start from a store with known tables and check
// that an import either replaces the Regular table and removes the file, or reports a failure and
// leaves both as they were.
Bytes Record(std::int16_t score, const std::string& name, int nameLength = -1,
             unsigned char filler = 0) {
  Bytes record(LegacyRecordBytes, filler);
  // The score goes through an unsigned type so that negative ones split cleanly: 300 is stored as
  // 2C 01, and -1 as FF FF.
  record[0] = static_cast<unsigned char>(static_cast<std::uint16_t>(score) & 0xFF);
  record[1] = static_cast<unsigned char>(static_cast<std::uint16_t>(score) >> 8);
  // A given nameLength overrides the true one, so a test can write a length that does not match
  // the text.
  record[2] = static_cast<unsigned char>(nameLength < 0 ? name.size()
                                                        : static_cast<std::size_t>(nameLength));
  // At most 21 bytes are copied, or a longer name would run past the end of the record.
  std::copy(name.begin(),
            name.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(name.size(), 21)),
            record.begin() + 3);
  return record;
}

// Record 0 followed by the given records.
Bytes LegacyFile(const std::vector<Bytes>& records, unsigned char recordZeroFiller = 0) {
  Bytes bytes(LegacyRecordBytes, recordZeroFiller);
  for (const auto& record : records) bytes.insert(bytes.end(), record.begin(), record.end());
  return bytes;
}

// Ten places in an order no sort would give.
TopTenEntry Place(int n) {
  // The scores run 70, 40, 10, 80, 50, 20, 90, 60, 30, 0, so a reader that sorted them would be
  // caught.
  return {static_cast<std::int16_t>(n * 7 % 10 * 10), "P" + std::to_string(n)};
}

std::vector<Bytes> TenRecords() {
  std::vector<Bytes> records;
  for (int n = 1; n <= 10; ++n) records.push_back(Record(Place(n).Score, Place(n).Name));
  return records;
}

TopTenTable TenPlaces() {
  TopTenTable table;
  for (int n = 1; n <= 10; ++n) table[static_cast<std::size_t>(n - 1)] = Place(n);
  return table;
}

TEST(LegacyReader, TakesRecordsOneToTenInFileOrderAndIgnoresTheRest) {
  // Record 0 is filled with 0xFF, which would show up as a score of -1 if it were taken for a
  // place.
  auto bytes = LegacyFile(TenRecords(), 0xFF);
  const auto eleventh = Record(999, "Late");
  bytes.insert(bytes.end(), eleventh.begin(), eleventh.end());
  // Even a torn record is no error once the ten places have been read.
  bytes.push_back(0x42);
  EXPECT_EQ(ReadLegacyScores(bytes), TenPlaces());
}

TEST(LegacyReader, DecodesScoresAndNames) {
  const auto table = ReadLegacyScores(LegacyFile({
      Record(300, "Ann"),
      Record(-1, "Bob"),
      Record(5, "NoName", 0),
      Record(6, "Anna", 2, 'x'),
      Record(7, "ABCDEFGHIJKLMNOPQRSTU", 200),
      Record(8, "J\xF6rg \x80\x9F\x81"),
  }));
  ASSERT_TRUE(table);
  EXPECT_EQ((*table)[0], (TopTenEntry{300, "Ann"}));
  EXPECT_EQ((*table)[1], (TopTenEntry{-1, "Bob"}));
  EXPECT_EQ((*table)[2], (TopTenEntry{5, ""}));
  // The length byte says 2, so the rest of Anna and the filler behind it are left out.
  EXPECT_EQ((*table)[3], (TopTenEntry{6, "An"}));
  // A length of 200 is cut to the 21 bytes the field has.
  EXPECT_EQ((*table)[4], (TopTenEntry{7, "ABCDEFGHIJKLMNOPQRSTU"}));
  // The bytes are read as Windows-1252: F6 is ö, 80 is € and 9F is Ÿ. That table has no character
  // for 81, which becomes U+0081.
  EXPECT_EQ((*table)[5], (TopTenEntry{8, "Jörg €Ÿ\u0081"}));
}

TEST(LegacyReader, PlacesAfterTheLastWholeRecordStayEmpty) {
  const auto table =
      ReadLegacyScores(LegacyFile({Record(90, "A"), Record(80, "B"), Record(70, "C")}));
  EXPECT_EQ(table, (TopTenTable{TopTenEntry{90, "A"}, {80, "B"}, {70, "C"}}));
  EXPECT_EQ(ReadLegacyScores(LegacyFile({})), TopTenTable{});
  // An empty file counts as a top ten without entries, not as a torn one.
  EXPECT_EQ(ReadLegacyScores(Bytes{}), TopTenTable{});
}

TEST(LegacyReader, AFileEndingInsideARecordCannotBeRead) {
  const auto whole = LegacyFile(TenRecords());
  // The cuts fall inside record 0, one byte short of its end, one byte into record 1, three bytes
  // into record 5, and one byte short of the end of record 10.
  for (const std::size_t size : {std::size_t{10}, std::size_t{23}, std::size_t{25},
                                 std::size_t{24 * 5 + 3}, whole.size() - 1}) {
    EXPECT_EQ(ReadLegacyScores(std::span(whole).first(size)), std::nullopt) << size;
  }
}

class LegacyImportTest : public testing::Test {
 protected:
  // Both tables start out alike and a password lies beside them, so a test can tell whether an
  // import touched more than the Regular table.
  void SetUp() override {
    SettingsStore settings(store);
    ASSERT_TRUE(settings.Open(store::RegularTableKey));
    WriteTopTen(settings, Higher());
    settings.WriteText(store::Password, "secret");
    ASSERT_TRUE(settings.Open(store::TripleTableKey));
    WriteTopTen(settings, Higher());
  }

  // These scores beat the 300 that gets imported, so a merge by score would leave them on top and
  // be noticed.
  static TopTenTable Higher() { return TopTenTable{TopTenEntry{900, "Best"}, {800, "Second"}}; }

  // Opens the store anew, so the answer comes from what was saved.
  TopTenTable Stored(std::string_view key) {
    SettingsStore settings(store);
    EXPECT_TRUE(settings.Open(key));
    return ReadTopTen(settings);
  }

  // The Regular table, the password and the old file are all as they were.
  void ExpectNothingChanged(const Bytes& fileBytes) {
    EXPECT_EQ(Stored(store::RegularTableKey), Higher());
    EXPECT_EQ(ReadBytes(elite), fileBytes);
  }

  // Must stay ahead of the two paths, since members are initialised in this order and both paths
  // are built from it.
  TempFolder folder;
  std::filesystem::path store = folder / "store" / "settings.sqlite";
  std::filesystem::path elite = folder / "elite.dat";
};

TEST_F(LegacyImportTest, ReplacesTheRegularTableAndDeletesTheFile) {
  WriteBytes(elite, LegacyFile({Record(300, "Ann"), Record(-1, "Bob")}));

  EXPECT_EQ(ImportLegacyScores(folder.Path(), store), LegacyImportDone);

  EXPECT_FALSE(std::filesystem::exists(elite));
  // Places 3 to 10 must be empty as well, and no old entry may remain.
  EXPECT_EQ(Stored(store::RegularTableKey), (TopTenTable{TopTenEntry{300, "Ann"}, {-1, "Bob"}}));
  EXPECT_EQ(Stored(store::TripleTableKey), Higher());
  RawDatabase raw(store);
  EXPECT_EQ(raw.Single("SELECT data FROM vals WHERE key LIKE '%Regular' AND name = 'Score2'"),
            "-1");
  EXPECT_EQ(raw.Single("SELECT data FROM vals WHERE name = 'Password'"), "secret");
  // The file is gone after a successful import, so a second one finds nothing to do.
  EXPECT_EQ(ImportLegacyScores(folder.Path(), store), LegacyFileNotFound);
}

TEST_F(LegacyImportTest, LooksOnlyInTheWorkingDirectory) {
  WriteBytes(elite, LegacyFile(TenRecords()));
  std::filesystem::create_directory(folder / "elsewhere");

  EXPECT_EQ(ImportLegacyScores(folder / "elsewhere", store), LegacyFileNotFound);
  ExpectNothingChanged(LegacyFile(TenRecords()));
}

TEST_F(LegacyImportTest, AFileEndingInsideARecordChangesNothing) {
  auto bytes = LegacyFile(TenRecords());
  // 173 bytes make seven whole records and five bytes more. Places 1 to 6 could be read, yet none
  // may be stored.
  bytes.resize(24 * 7 + 5);
  WriteBytes(elite, bytes);

  EXPECT_EQ(ImportLegacyScores(folder.Path(), store), LegacyReadBeyondEnd);
  ExpectNothingChanged(bytes);
}

// A stray file of gigabytes under the old name must not be read into memory at every start.
TEST_F(LegacyImportTest, AFileFarLargerThanAnOldTopTenChangesNothing) {
  const auto bytes = LegacyFile(TenRecords());
  WriteBytes(elite, bytes);
  std::filesystem::resize_file(elite, std::uintmax_t{8} << 30);  // sparse: no disk space used

  EXPECT_EQ(ImportLegacyScores(folder.Path(), store), LegacyFileTooLarge);
  EXPECT_EQ(Stored(store::RegularTableKey), Higher());
  // Only the size is compared, as reading the file back would bring 8 GiB into memory.
  EXPECT_EQ(std::filesystem::file_size(elite), std::uintmax_t{8} << 30);
}

TEST_F(LegacyImportTest, AFileThatCannotBeReadChangesNothing) {
  // A directory under the file's name exists but cannot be read as a file, whatever rights the
  // test runs with.
  std::filesystem::create_directory(elite);

  EXPECT_EQ(ImportLegacyScores(folder.Path(), store), LegacyFileAccessDenied);
  EXPECT_EQ(Stored(store::RegularTableKey), Higher());
  EXPECT_TRUE(std::filesystem::is_directory(elite));
}

TEST_F(LegacyImportTest, KeepsTheFileWhenTheStoreCannotBeWritten) {
  const auto bytes = LegacyFile(TenRecords());
  WriteBytes(elite, bytes);
  // An ordinary file stands where the store's folder should be, so the store cannot be created
  // beneath it.
  WriteBytes(folder / "blocker", {'x'});

  EXPECT_EQ(ImportLegacyScores(folder.Path(), folder / "blocker" / "settings.sqlite"),
            LegacyStoreNotWritten);
  EXPECT_EQ(ReadBytes(elite), bytes);
}

TEST_F(LegacyImportTest, KeepsTheFileAndTheTableWhenAWriteFails) {
  const auto bytes = LegacyFile(TenRecords());
  WriteBytes(elite, bytes);
  // The trigger refuses a single name in the middle of the table. ABORT undoes only the failing
  // statement, so the import itself has to take back the writes before it.
  RawDatabase(store).Execute(
      "CREATE TRIGGER refuse_update BEFORE UPDATE ON vals WHEN NEW.name = 'ScoreName5' "
      "BEGIN SELECT RAISE(ABORT, 'disk full'); END");

  EXPECT_EQ(ImportLegacyScores(folder.Path(), store), LegacyStoreNotWritten);
  ExpectNothingChanged(bytes);
}

TEST_F(LegacyImportTest, RollsTheTableBackWhenTheFileCannotBeDeleted) {
  const auto bytes = LegacyFile(TenRecords());
  WriteBytes(elite, bytes);
  int attempts = 0;
  // Stands in for the deletion and reports failure without touching the file.
  const auto refuse = [&](const std::filesystem::path& file) {
    ++attempts;
    EXPECT_EQ(file, elite);
    return false;
  };

  EXPECT_EQ(ImportLegacyScores(folder.Path(), store, refuse), LegacyFileNotDeleted);
  EXPECT_EQ(attempts, 1);
  // The new table must not stay when the old file does, or the next import would replace the table
  // once more.
  ExpectNothingChanged(bytes);
}

}  // namespace
}  // namespace kubaro
