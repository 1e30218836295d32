// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/records/FinishedGameRecord.h"
#include "core/records/LegacyScoreImport.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/records/LegacyFiles.h"
#include "core/records/RawDatabase.h"
#include "core/records/TempFolder.h"

namespace kubaro {
namespace {

using testing_support::Bytes;
using testing_support::Higher;
using testing_support::LegacyFile;
using testing_support::RawDatabase;
using testing_support::ReadBytes;
using testing_support::Record;
using testing_support::SeedTablesAndPassword;
using testing_support::TempFolder;
using testing_support::TenPlaces;
using testing_support::TenRecords;
using testing_support::WriteBytes;

// Checks the import of an old top-ten file into the Regular table at three levels: decoding the
// bytes, merging two tables, and whole runs of ImportLegacyScores in a temporary folder. The
// fixture seeds a store with high scores and a password; a test then puts elite.dat in place, runs
// the import and compares the returned message, the tables and the files with what it expects.
// LegacyFileSteps lets a test replace the move or the removal of the file, so that one step fails
// on demand. The parameterised suite holds a list of such failures against one claim, that nothing
// changes.
TEST(LegacyReader, TakesRecordsOneToTenInFileOrderAndIgnoresTheRest) {
  auto bytes = LegacyFile(TenRecords(), 0xFF);
  const auto eleventh = Record(999, "Late");
  bytes.insert(bytes.end(), eleventh.begin(), eleventh.end());
  bytes.push_back(0x42);
  EXPECT_EQ(ReadLegacyScores(bytes), TenPlaces());
}

// The length byte decides how much of the name counts: 0 gives an empty name although letters
// follow, 2 cuts "Anna" to "An", and 200 is held to the 21 bytes the field has. Name bytes are
// read as Windows-1252, so F6 becomes ö and 80 becomes €, while 81, which has no character there,
// comes out as U+0081.
TEST(LegacyReader, DecodesScoresAndNames) {
  const auto table = ReadLegacyScores(LegacyFile({
      Record(300, "Ann"),
      Record(-1, "Bob"),
      Record(5, "NoName", 0),
      Record(6, "Anna", 2, 'x'),
      Record(7, "ABCDEFGHIJKLMNOPQRSTU", 200),
      Record(8, "J\xF6rg \x80\x9F\x81"),
  }));
  // The lines below dereference the optional, so the test has to stop here if it is empty.
  ASSERT_TRUE(table);
  EXPECT_EQ((*table)[0], (TopTenEntry{300, "Ann"}));
  EXPECT_EQ((*table)[1], (TopTenEntry{-1, "Bob"}));
  EXPECT_EQ((*table)[2], (TopTenEntry{5, ""}));
  EXPECT_EQ((*table)[3], (TopTenEntry{6, "An"}));
  EXPECT_EQ((*table)[4], (TopTenEntry{7, "ABCDEFGHIJKLMNOPQRSTU"}));
  EXPECT_EQ((*table)[5], (TopTenEntry{8, "Jörg €Ÿ\u0081"}));
}

// A file with no records, even one of no bytes at all, reads as an empty table and not as a
// failure; nullopt is kept for files that break off inside a record.
TEST(LegacyReader, PlacesAfterTheLastWholeRecordStayEmpty) {
  const auto table = ReadLegacyScores(LegacyFile({Record(90, "A"), Record(80, "B"), Record(70, "C")}));
  EXPECT_EQ(table, (TopTenTable{TopTenEntry{90, "A"}, {80, "B"}, {70, "C"}}));
  EXPECT_EQ(ReadLegacyScores(LegacyFile({})), TopTenTable{});
  EXPECT_EQ(ReadLegacyScores(Bytes{}), TopTenTable{});
}

TEST(LegacyReader, AFileEndingInsideARecordCannotBeRead) {
  const auto whole = LegacyFile(TenRecords());
  // With records of 24 bytes, 10 and 23 end inside record 0, 25 is one byte into record 1, 123 is
  // three bytes into record 5, and the last size is one byte short of the full 264.
  for (const std::size_t size :
       {std::size_t{10}, std::size_t{23}, std::size_t{25}, std::size_t{24 * 5 + 3}, whole.size() - 1}) {
    EXPECT_EQ(ReadLegacyScores(std::span(whole).first(size)), std::nullopt) << size;
  }
}

// Each test gets its own folder and a store whose two tables both start with 900 and 800, so a
// place lost or written to the wrong table shows. The store lies in a subfolder, apart from the
// two names the old file can have.
class LegacyImportTest : public testing::Test {
 protected:
  void SetUp() override {
    SettingsStore settings(store);
    SeedTablesAndPassword(settings);
  }

  // Opens the store anew at each call, so what is compared comes from the store after the import
  // and not from an accessor that was open before it.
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

  // Must stay the first member: the paths below are built from it, and members are initialised in
  // the order they are declared.
  TempFolder folder;
  std::filesystem::path store = folder / "store" / "settings.sqlite";
  std::filesystem::path elite = folder / "elite.dat";
  std::filesystem::path aside = folder / "elite.dat.import";
};

// The old places join the current ones: the best ten of both, none lost to the import, and a file
// imported before adds nothing twice.
TEST_F(LegacyImportTest, MergesIntoTheRegularTableAndDeletesTheFile) {
  // 850 belongs between the stored 900 and 800, so adding the old places at the end would not
  // pass.
  const auto bytes = LegacyFile({Record(300, "Ann"), Record(5, "Bob"), Record(850, "Cy")});
  WriteBytes(elite, bytes);

  EXPECT_EQ(ImportLegacyScores(folder.Path(), store), LegacyImportDone);

  EXPECT_FALSE(std::filesystem::exists(elite));
  const TopTenTable merged{TopTenEntry{900, "Best"}, {850, "Cy"}, {800, "Second"}, {300, "Ann"}, {5, "Bob"}};
  EXPECT_EQ(Stored(store::RegularTableKey), merged);
  EXPECT_EQ(Stored(store::TripleTableKey), Higher());
  RawDatabase raw(store);
  // Reads the fifth place with SQL, past ReadTopTen, to show that the merged score is in the store
  // as text under the Regular key.
  EXPECT_EQ(raw.Single("SELECT data FROM vals WHERE key LIKE '%Regular' AND name = 'Score5'"), "5");
  EXPECT_EQ(raw.Single("SELECT data FROM vals WHERE name = 'Password'"), "secret");
  EXPECT_EQ(ImportLegacyScores(folder.Path(), store), LegacyFileNotFound);

  // The same bytes come back after the first file was deleted. They are known from the store, so
  // the table stays as it is, but the file is still removed.
  WriteBytes(elite, bytes);
  EXPECT_EQ(ImportLegacyScores(folder.Path(), store), LegacyFileImportedBefore);
  EXPECT_EQ(Stored(store::RegularTableKey), merged) << "no place twice";
  EXPECT_FALSE(std::filesystem::exists(elite));
}

TEST(LegacyMerge, KeepsTheBestTenOfBothTheCurrentFirstAmongEquals) {
  TopTenTable current;
  TopTenTable old;
  // Current scores run 200, 180, down to 20 and old ones 190, 170, down to 10, so the two tables
  // have to be interleaved.
  for (int place = 0; place < 10; ++place) {
    current[static_cast<std::size_t>(place)] = {static_cast<std::int16_t>(200 - 20 * place),
                                                "C" + std::to_string(place)};
    old[static_cast<std::size_t>(place)] = {static_cast<std::int16_t>(190 - 20 * place), "O" + std::to_string(place)};
  }
  // Replaces the old 10 by a score equal to the current best, which also leaves the old table out
  // of order. The merge gives 200, 200, 190, 180, 170, 160, 150, 140, 130, 120: C0 stays before
  // Tie, and C4 with 120 is the last to get in.
  old[9] = {200, "Tie"};
  const TopTenTable merged = MergeTables(current, old);
  EXPECT_EQ(merged[0], (TopTenEntry{200, "C0"}));
  EXPECT_EQ(merged[1], (TopTenEntry{200, "Tie"}));
  EXPECT_EQ(merged[2], (TopTenEntry{190, "O0"}));
  EXPECT_EQ(merged[9], (TopTenEntry{120, "C4"}));
  EXPECT_EQ(MergeTables({}, {}), TopTenTable{});
  const TopTenTable zero{TopTenEntry{0, "Zero"}};
  EXPECT_EQ(MergeTables({}, zero), zero) << "a score of 0 with a name is a place";
}

// A file that the old program could not have written is no top ten: nothing is changed or deleted.
TEST_F(LegacyImportTest, AFileThatIsNoOldTopTenIsLeftAsItIs) {
  // 312 bytes are exactly 13 records of 24, so the length gives no reason to refuse the text; its
  // content has to.
  std::string text = "Remember to buy milk, eggs and bread. The meeting moved to Thursday at ten. ";
  while (text.size() < 312) text += text;
  text.resize(312);
  Bytes withControl = Record(120, "Ann");
  // Bytes 0 and 1 are the score and byte 2 is the name length, so byte 4 is the second letter of
  // the name and byte 3, changed below, the first.
  withControl[4] = 0x07;
  Bytes unassigned = Record(120, "Ann");
  unassigned[3] = 0x81;
  // ReadLegacyScores alone accepts a score of -1, an overlong name length and the byte 81, so the
  // import needs a stricter check than the reader. In three cases a good record comes first: one
  // bad record refuses the whole file, and the good one is not imported either.
  const std::vector<std::pair<const char*, Bytes>> files = {
      {"ordinary text", Bytes(text.begin(), text.end())},
      {"a name length of 22", LegacyFile({Record(100, "Ann"), Record(90, "Bob", 22)})},
      {"a score below zero", LegacyFile({Record(100, "Ann"), Record(-1, "Bob")})},
      {"a control byte in a name", LegacyFile({Record(100, "Bob"), withControl})},
      {"a byte Windows-1252 leaves unassigned", LegacyFile({unassigned})},
  };
  for (const auto& [what, bytes] : files) {
    SCOPED_TRACE(what);
    WriteBytes(elite, bytes);
    EXPECT_EQ(ImportLegacyScores(folder.Path(), store), LegacyFileNotATopTen);
    ExpectNothingChanged(bytes);
  }
}

TEST_F(LegacyImportTest, LooksOnlyInTheWorkingDirectory) {
  WriteBytes(elite, LegacyFile(TenRecords()));
  std::filesystem::create_directory(folder / "elsewhere");

  // The old file lies in the parent of the folder passed in, so a search that climbed upwards
  // would find it.
  EXPECT_EQ(ImportLegacyScores(folder / "elsewhere", store), LegacyFileNotFound);
  ExpectNothingChanged(LegacyFile(TenRecords()));
}

TEST_F(LegacyImportTest, AFileEndingInsideARecordChangesNothing) {
  auto bytes = LegacyFile(TenRecords());
  // 173 bytes hold record 0, six whole records and five bytes of the seventh. The six that could
  // be read are not imported either.
  bytes.resize(24 * 7 + 5);
  WriteBytes(elite, bytes);

  EXPECT_EQ(ImportLegacyScores(folder.Path(), store), LegacyReadBeyondEnd);
  ExpectNothingChanged(bytes);
}

// A stray file of gigabytes under the old name must not be read into memory at every start.
TEST_F(LegacyImportTest, AFileFarLargerThanAnOldTopTenChangesNothing) {
  const auto bytes = LegacyFile(TenRecords());
  WriteBytes(elite, bytes);
  // The first 264 bytes remain a valid top ten, so the size alone is the reason to refuse the
  // file.
  std::filesystem::resize_file(elite, std::uintmax_t{8} << 30);  // sparse: no disk space used

  EXPECT_EQ(ImportLegacyScores(folder.Path(), store), LegacyFileTooLarge);
  EXPECT_EQ(Stored(store::RegularTableKey), Higher());
  // Only the size is compared, because ExpectNothingChanged would read all 8 GiB into memory.
  EXPECT_EQ(std::filesystem::file_size(elite), std::uintmax_t{8} << 30);
}

TEST_F(LegacyImportTest, AFileThatCannotBeReadChangesNothing) {
  // A directory under the file's name exists but cannot be read as a file, and that holds even for
  // a test run as root, which file permissions would not stop.
  std::filesystem::create_directory(elite);

  EXPECT_EQ(ImportLegacyScores(folder.Path(), store), LegacyFileAccessDenied);
  EXPECT_EQ(Stored(store::RegularTableKey), Higher());
  EXPECT_TRUE(std::filesystem::is_directory(elite));
}

TEST_F(LegacyImportTest, KeepsTheFileWhenTheStoreCannotBeWritten) {
  const auto bytes = LegacyFile(TenRecords());
  WriteBytes(elite, bytes);
  // An ordinary file stands where the store's folder would have to be, so the store can be neither
  // opened nor created there.
  WriteBytes(folder / "blocker", {'x'});

  EXPECT_EQ(ImportLegacyScores(folder.Path(), folder / "blocker" / "settings.sqlite"), LegacyStoreNotWritten);
  EXPECT_EQ(ReadBytes(elite), bytes);
}

TEST_F(LegacyImportTest, KeepsTheFileAndTheTableWhenAWriteFails) {
  const auto bytes = LegacyFile(TenRecords());
  WriteBytes(elite, bytes);
  // The trigger refuses only the fifth name and lets other values through, so a table written
  // without a transaction would be left half new.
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
  LegacyFileSteps steps;
  // Reports failure without touching the file. One attempt is expected: the import does not try
  // again, and since nothing was moved there is nothing to move back.
  steps.Move = [&](const std::filesystem::path& from, const std::filesystem::path&) {
    ++attempts;
    EXPECT_EQ(from, elite);
    return false;
  };

  EXPECT_EQ(ImportLegacyScores(folder.Path(), store, steps), LegacyFileNotDeleted);
  EXPECT_EQ(attempts, 1);
  ExpectNothingChanged(bytes);
  EXPECT_FALSE(std::filesystem::exists(aside));
}

// A file that holds no score has nothing to import: it changes no table (the Regular one became
// ten empty places) and is removed, and the message says it held none.
TEST_F(LegacyImportTest, AFileWithoutScoresChangesNoTableAndIsRemoved) {
  // Four ways to hold no score: no bytes, record 0 alone, record 0 filled with FF, which must not
  // be taken for a score, and ten records with score 0 and no name.
  const std::vector<std::pair<const char*, Bytes>> cases = {
      {"empty", Bytes{}},
      {"record 0 only", LegacyFile({})},
      {"record 0 of another program", LegacyFile({}, 0xFF)},
      {"ten empty places", LegacyFile(std::vector<Bytes>(10, Record(0, "")))},
  };
  for (const auto& [what, bytes] : cases) {
    WriteBytes(elite, bytes);

    EXPECT_EQ(ImportLegacyScores(folder.Path(), store), LegacyFileHeldNoScores) << what;

    EXPECT_FALSE(std::filesystem::exists(elite)) << what;
    EXPECT_EQ(Stored(store::RegularTableKey), Higher()) << what;
    EXPECT_EQ(Stored(store::TripleTableKey), Higher()) << what;
  }

  WriteBytes(elite, LegacyFile({}));
  // These bytes already went through the loop above, yet the answer is about an empty file and not
  // about an earlier import. When the removal is refused, the file keeps its name and bytes, and a
  // message of its own says so.
  LegacyFileSteps keep;
  keep.Remove = [](const std::filesystem::path&) { return false; };
  EXPECT_EQ(ImportLegacyScores(folder.Path(), store, keep), LegacyEmptyFileNotRemoved);
  ExpectNothingChanged(LegacyFile({}));
}

struct ImportFailure {
  const char* name;
  std::string_view message;
  // Puts the old file (and whatever makes the import fail) into the folder; may choose another store.
  std::function<void(const std::filesystem::path& folder, LegacyFileSteps& steps, std::filesystem::path& store)>
      arrange;
  // GoogleTest finds this function by the argument's type and prints the case name instead of the
  // raw bytes of the struct.
  friend void PrintTo(const ImportFailure& c, std::ostream* os) { *os << c.name; }
};

// Adds a failure case as parameter to the seeded fixture, and the means to compare paths and store
// before and after.
class LegacyImportFailure : public LegacyImportTest, public testing::WithParamInterface<ImportFailure> {
 protected:
  // What a path is before the import: its kind, its size and, for a small file, its bytes.
  struct Snapshot {
    std::filesystem::file_type type = std::filesystem::file_type::none;
    std::uintmax_t size = 0;
    std::optional<Bytes> bytes;
    bool operator==(const Snapshot&) const = default;
  };

  static Snapshot Take(const std::filesystem::path& path) {
    Snapshot shot;
    // symlink_status does not follow links and reports a missing path as a type of its own instead
    // of throwing, so an absent file can be compared too.
    shot.type = std::filesystem::symlink_status(path).type();
    if (shot.type != std::filesystem::file_type::regular) return shot;
    shot.size = std::filesystem::file_size(path);
    // A file above the limit, such as the 8 GiB one, is compared by size only and not loaded.
    if (shot.size <= LegacyFileMaxBytes) shot.bytes = ReadBytes(path);
    return shot;
  }

  // Every value of the store, the password and the digest of an imported file among them.
  std::vector<std::string> StoreValues() {
    // In SQL, joining text with NULL gives NULL, so ifnull keeps the key and name of such a row
    // visible. The fixed order makes two readings comparable.
    return RawDatabase(store).Column(
        "SELECT key || ' ' || name || ' = ' || ifnull(data, '') FROM vals "
        "ORDER BY key, name");
  }
};

// Whatever fails, the store (both tables, the password), the old file and the aside name stay as
// they were.
TEST_P(LegacyImportFailure, ChangesNothing) {
  LegacyFileSteps steps;
  // A case may point the import at another store through this copy. The checks below still read
  // the seeded one.
  std::filesystem::path target = store;
  GetParam().arrange(folder.Path(), steps, target);
  // The snapshots come after arrange, which creates the files, so they show the state the import
  // itself starts from.
  const Snapshot file = Take(elite);
  const Snapshot asideFile = Take(aside);
  const auto values = StoreValues();

  EXPECT_EQ(ImportLegacyScores(folder.Path(), target, steps), GetParam().message);

  EXPECT_EQ(Stored(store::RegularTableKey), Higher());
  EXPECT_EQ(Stored(store::TripleTableKey), Higher());
  // Compares all rows, so a digest stored for an import that failed would show here as well.
  EXPECT_EQ(StoreValues(), values);
  EXPECT_TRUE(Take(elite) == file) << "elite.dat changed";
  EXPECT_TRUE(Take(aside) == asideFile) << "elite.dat.import changed";
}

void WriteTenRecords(const std::filesystem::path& folder) {
  WriteBytes(folder / "elite.dat", LegacyFile(TenRecords()));
}

// Each arrange function gets the folder, the steps and the store path in that order and leaves
// unnamed what it does not use. The last lambda makes the case name part of the test name, where
// GoogleTest takes no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, LegacyImportFailure,
    testing::Values(
        ImportFailure{"EndsInsideARecord", LegacyReadBeyondEnd,
                      [](const auto& folder, auto&, auto&) {
                        auto bytes = LegacyFile(TenRecords());
                        bytes.resize(24 * 7 + 5);
                        WriteBytes(folder / "elite.dat", bytes);
                      }},
        ImportFailure{"FarTooLarge", LegacyFileTooLarge,
                      [](const auto& folder, auto&, auto&) {
                        WriteTenRecords(folder);
                        std::filesystem::resize_file(folder / "elite.dat", std::uintmax_t{8} << 30);  // sparse
                      }},
        ImportFailure{
            "CannotBeRead", LegacyFileAccessDenied,
            [](const auto& folder, auto&, auto&) { std::filesystem::create_directory(folder / "elite.dat"); }},
        ImportFailure{"StoreCannotBeOpened", LegacyStoreNotWritten,
                      [](const auto& folder, auto&, auto& store) {
                        WriteTenRecords(folder);
                        WriteBytes(folder / "blocker", {'x'});
                        store = folder / "blocker" / "settings.sqlite";
                      }},
        ImportFailure{"AWriteFails", LegacyStoreNotWritten,
                      [](const auto& folder, auto&, auto& store) {
                        WriteTenRecords(folder);
                        // The path is still the seeded store here, so the trigger acts on the rows
                        // that are checked later. It adds no row to vals and leaves the comparison
                        // of values unaffected.
                        RawDatabase(store).Execute(
                            "CREATE TRIGGER refuse_update BEFORE UPDATE ON vals WHEN NEW.name = 'ScoreName5' "
                            "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
                      }},
        ImportFailure{"CannotBeMovedAside", LegacyFileNotDeleted,
                      [](const auto& folder, auto& steps, auto&) {
                        WriteTenRecords(folder);
                        steps.Move = [](const std::filesystem::path&, const std::filesystem::path&) { return false; };
                      }},
        ImportFailure{"BothNamesTaken", LegacyFileNotDeleted,
                      [](const auto& folder, auto&, auto&) {
                        WriteTenRecords(folder);
                        // Its content differs from elite.dat, so a move over it would show in the
                        // snapshot of the aside name.
                        WriteBytes(folder / "elite.dat.import", LegacyFile({Record(111, "Old")}));
                      }}),
    [](const auto& info) { return std::string(info.param.name); });

// Writes fail from the moment the old file is renamed aside, as on a disk that fills up then:
// the commit of the table fails. Putting the file back must not need a write.
class DiskFullAfterTheMove {
 public:
  DiskFullAfterTheMove() {
    getrlimit(RLIMIT_FSIZE, &saved_);
    savedSignal_ = signal(SIGXFSZ, SIG_IGN);  // the write fails with EFBIG instead of ending the test
  }
  // The limit and the signal handler belong to the whole process. Restoring them here keeps later
  // tests able to write even when a test ends early.
  ~DiskFullAfterTheMove() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, savedSignal_);
  }
  DiskFullAfterTheMove(const DiskFullAfterTheMove&) = delete;
  DiskFullAfterTheMove& operator=(const DiskFullAfterTheMove&) = delete;

  bool MoveThenFill(const std::filesystem::path& from, const std::filesystem::path& to) {
    // The rename comes first, and the limit is set only if it worked, so it is the later commit
    // that fails.
    if (!MoveFile(from, to)) return false;
    rlimit none = saved_;
    // Only the soft limit drops to 0. The hard limit stays, and so the process may raise the soft
    // one again without special rights.
    none.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &none);
    return true;
  }
  void Free() { setrlimit(RLIMIT_FSIZE, &saved_); }

 private:
  rlimit saved_{};
  void (*savedSignal_)(int) = SIG_DFL;
};

TEST_F(LegacyImportTest, AFailedCommitRenamesTheFileBackWhole) {
  const auto bytes = LegacyFile(TenRecords());
  WriteBytes(elite, bytes);
  DiskFullAfterTheMove disk;
  std::vector<std::filesystem::path> moved;
  LegacyFileSteps steps;
  steps.Move = [&](const auto& from, const auto& to) {
    moved.push_back(from);
    // Only the move away from elite.dat fills the disk. The move back runs under the zero limit
    // and still works, because a rename does not make a file grow.
    return from == elite ? disk.MoveThenFill(from, to) : MoveFile(from, to);
  };

  EXPECT_EQ(ImportLegacyScores(folder.Path(), store, steps), LegacyStoreNotWritten);

  // The limit is lifted before the checks, which open the store again.
  disk.Free();
  EXPECT_EQ(moved, (std::vector{elite, aside})) << "aside before the commit, back after it failed";
  ExpectNothingChanged(bytes);
  EXPECT_FALSE(std::filesystem::exists(aside));
}

// When the file cannot go back either, the message says where it waits, and the next start puts it
// back and imports it.
TEST_F(LegacyImportTest, AFileThatCannotGoBackWaitsAsideForTheNextStart) {
  const auto bytes = LegacyFile(TenRecords());
  WriteBytes(elite, bytes);
  DiskFullAfterTheMove disk;
  LegacyFileSteps steps;
  // A move from elite.dat is carried out and fills the disk; for the move back, from the aside
  // name, the && gives false without trying it.
  steps.Move = [&](const auto& from, const auto& to) { return from == elite && disk.MoveThenFill(from, to); };

  EXPECT_EQ(ImportLegacyScores(folder.Path(), store, steps), LegacyFileLeftAside);

  disk.Free();
  EXPECT_EQ(Stored(store::RegularTableKey), Higher());
  EXPECT_FALSE(std::filesystem::exists(elite));
  EXPECT_EQ(ReadBytes(aside), bytes);

  // This run uses the ordinary steps and finds only the aside file. The result equals a single
  // merge, so the failed first run left no trace in the table.
  EXPECT_EQ(ImportLegacyScores(folder.Path(), store), LegacyImportDone);
  EXPECT_EQ(Stored(store::RegularTableKey), MergeTables(Higher(), TenPlaces()));
  EXPECT_FALSE(std::filesystem::exists(elite));
  EXPECT_FALSE(std::filesystem::exists(aside));
}

// A crash or a power cut after the rename: before the commit the file goes back and is imported;
// after it the file is only deleted, and a game recorded since keeps its place.
TEST_F(LegacyImportTest, AFileLeftAsideByACrashIsPutBackOnlyWhenItsTableWasNotCommitted) {
  const auto bytes = LegacyFile(TenRecords());
  // This is the state after a crash between rename and commit: the file is aside, and the store
  // knows nothing of its content.
  WriteBytes(aside, bytes);

  EXPECT_EQ(ImportLegacyScores(folder.Path(), store), LegacyImportDone);
  EXPECT_EQ(Stored(store::RegularTableKey), MergeTables(Higher(), TenPlaces()));
  EXPECT_FALSE(std::filesystem::exists(aside));

  const auto another = LegacyFile({Record(111, "Other")});
  WriteBytes(elite, another);
  LegacyFileSteps crashBeforeTheDeletion;
  // The refused removal stands for a crash after the commit: the table is already merged, the
  // import reports success, and the file is still aside.
  crashBeforeTheDeletion.Remove = [](const std::filesystem::path&) { return false; };
  EXPECT_EQ(ImportLegacyScores(folder.Path(), store, crashBeforeTheDeletion), LegacyImportDone);
  ASSERT_EQ(ReadBytes(aside), another);
  // A game of 950 goes to the top of the table, above the 900, so a table put back to its earlier
  // state would lose it.
  ASSERT_EQ(RecordFinishedGame(store, {GameMode::Regular, {{"Late", 950}}, NowUtc()}).Failure, std::nullopt);
  const auto withTheGame = Stored(store::RegularTableKey);
  ASSERT_EQ(withTheGame[0], (TopTenEntry{950, "Late"}));

  // The content is known as imported, so the aside file is deleted and not put back. With no
  // elite.dat there, the answer is that no file was found.
  EXPECT_EQ(ImportLegacyScores(folder.Path(), store), LegacyFileNotFound);
  EXPECT_EQ(Stored(store::RegularTableKey), withTheGame);
  EXPECT_FALSE(std::filesystem::exists(aside));
  EXPECT_FALSE(std::filesystem::exists(elite));
}

// An old file put under the aside name while a new elite.dat is there is never written over.
TEST_F(LegacyImportTest, NeitherFileIsLostWhenBothNamesAreTaken) {
  const auto older = LegacyFile({Record(111, "Old")});
  const auto newer = LegacyFile(TenRecords());
  WriteBytes(aside, older);
  WriteBytes(elite, newer);

  // The answer is the same as for a refused move, because the newer file cannot go aside while the
  // name is taken.
  EXPECT_EQ(ImportLegacyScores(folder.Path(), store), LegacyFileNotDeleted);

  ExpectNothingChanged(newer);
  EXPECT_EQ(ReadBytes(aside), older);
}

}  // namespace
}  // namespace kubaro
