// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
// The store and the old top ten on a disk that is full or nearly so, or read-only: a tmpfs of its
// own that small_disk.sh mounts in a private mount namespace and names in KUBARO_SMALL_DISK.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/records/LegacyFiles.h"
#include "core/records/LegacyScoreImport.h"
#include "core/records/SavedGameStore.h"
#include "core/records/SettingsStore.h"
#include "core/records/SqliteTableStore.h"
#include "core/records/StoreNames.h"
#include "core/records/TempFolder.h"
#include "core/records/TopTenTable.h"
#include "core/records/WholeFile.h"

namespace kubaro {
namespace {

using testing_support::Bytes;
using testing_support::Higher;
using testing_support::LegacyFile;
using testing_support::ReadBytes;
using testing_support::SeedTablesAndPassword;
using testing_support::TenPlaces;
using testing_support::TenRecords;
using testing_support::WriteBytes;

constexpr std::size_t Page = 4096;

std::filesystem::path SmallDisk() {
  const char* folder = std::getenv("KUBARO_SMALL_DISK");
  return folder != nullptr ? folder : "";
}

class SmallDiskTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(disk.empty()) << "run through small_disk.sh, which mounts the small disk";
    Clear();
  }
  void TearDown() override {
    if (!disk.empty()) Remount(0);
    Clear();
  }

  void Clear() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(disk, error)) {
      std::filesystem::remove_all(entry.path(), error);
    }
    std::filesystem::create_directories(work, error);
  }

  // A store with both tables, a password and the sound on, made while there is room.
  void Seed() {
    SettingsStore settings(store);
    SeedTablesAndPassword(settings);
    ASSERT_TRUE(settings.Open(store::OptionsKey));
    settings.WriteText(store::Sound, "1");
    settings.WriteText(store::DiceRollSound, "/sounds/roll.wav");
  }

  TopTenTable Stored(std::string_view key) {
    SettingsStore settings(store);
    EXPECT_TRUE(settings.Open(key, StoreAccess::Read)) << settings.LastError();
    return ReadTopTen(settings);
  }
  std::string StoredPassword() {
    SettingsStore settings(store);
    EXPECT_TRUE(settings.Open(store::RegularTableKey, StoreAccess::Read)) << settings.LastError();
    return settings.ReadText(store::Password);
  }

  // Fills the disk up to `room` bytes.
  void Fill(std::size_t room) {
    const int out = ::open((disk / "filler").c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0600);
    ASSERT_GE(out, 0) << std::strerror(errno);
    const std::vector<char> block(Page, 'f');
    off_t size = 0;
    for (ssize_t wrote = 0; (wrote = ::write(out, block.data(), block.size())) > 0;) size += wrote;
    const int full = errno;
    ASSERT_EQ(::ftruncate(out, std::max<off_t>(0, size - static_cast<off_t>(room))), 0);
    ::close(out);
    ASSERT_EQ(full, ENOSPC) << "the disk did not fill";
  }
  void Free() { std::filesystem::remove(disk / "filler"); }

  void Remount(unsigned long readOnly) {
    ASSERT_EQ(::mount("kubaro-small-disk", disk.c_str(), "tmpfs", MS_REMOUNT | readOnly, nullptr), 0)
        << std::strerror(errno);
  }

  std::filesystem::path disk = SmallDisk();
  std::filesystem::path work = disk / "work";
  std::filesystem::path store = disk / "store" / "settings.sqlite";
  std::filesystem::path elite = work / "elite.dat";
  std::filesystem::path aside = work / "elite.dat.import";
};

// From no room at all to room for everything: each import either takes the whole table and the
// file, or leaves the table, the file and its bytes as they were and says so; the next start with
// room imports it. Among these sizes is one where only the commit itself fails.
TEST_F(SmallDiskTest, TheOldTopTenGoesInWholeOrNotAtAllWhateverRoomIsLeft) {
  const auto bytes = LegacyFile(TenRecords());
  bool imported = false;
  bool commitFailed = false;
  for (std::size_t room = 0; room <= 24 * Page; room += Page) {
    Clear();
    Seed();
    WriteBytes(elite, bytes);
    Fill(room);
    std::vector<std::filesystem::path> moved;
    LegacyFileSteps steps;
    steps.Move = [&](const auto& from, const auto& to) {
      moved.push_back(from);
      return MoveFile(from, to);
    };

    const auto message = ImportLegacyScores(work, store, steps);

    Free();
    SCOPED_TRACE(std::to_string(room / 1024) + " KiB free: " + message);
    if (message == LegacyImportDone) {
      imported = true;
      EXPECT_EQ(Stored(store::RegularTableKey), MergeTables(Higher(), TenPlaces()));
      EXPECT_FALSE(std::filesystem::exists(elite));
    } else {
      EXPECT_EQ(message, LegacyStoreNotWritten);
      EXPECT_EQ(Stored(store::RegularTableKey), Higher());
      EXPECT_EQ(ReadBytes(elite), bytes);
      commitFailed = commitFailed || moved == std::vector{elite, aside};
      EXPECT_EQ(ImportLegacyScores(work, store), LegacyImportDone) << "at the next start";
      EXPECT_EQ(Stored(store::RegularTableKey), MergeTables(Higher(), TenPlaces()));
    }
    EXPECT_FALSE(std::filesystem::exists(aside));
    EXPECT_EQ(Stored(store::TripleTableKey), Higher());
    EXPECT_EQ(StoredPassword(), "secret");
  }
  EXPECT_TRUE(imported) << "no size left room for the import";
  EXPECT_TRUE(commitFailed) << "no size made the commit itself fail";
}

// A store that cannot be written still gives every value it holds, and a finished game that cannot
// be entered is reported with the reason; nothing is written.
TEST_F(SmallDiskTest, AFullOrReadOnlyDiskStillReadsAndReportsTheGameItCannotSave) {
  struct Case {
    const char* What;
    std::function<void()> Make;
    std::function<void()> Undo;
    std::string Reason;
  };
  const Case cases[] = {
      {"full", [&] { Fill(0); }, [&] { Free(); }, "database or disk is full"},
      {"read-only", [&] { Remount(MS_RDONLY); }, [&] { Remount(0); }, "attempt to write a readonly database"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.What);
    Clear();
    Seed();
    each.Make();
    std::vector<std::string> messages;
    std::vector<std::string> errors;
    SqliteTableStore tableStore(
        store, work, [&](const std::string& m) { messages.push_back(m); },
        [&](const std::string& e) { errors.push_back(e); });

    EXPECT_EQ(tableStore.ReadSoundSwitch(), true);
    const auto options = tableStore.ReadOptions();
    EXPECT_EQ(options ? options->DiceRollSound : "(no options)", "/sounds/roll.wav");
    EXPECT_EQ(Stored(store::RegularTableKey), Higher());
    EXPECT_EQ(Stored(store::TripleTableKey), Higher());
    EXPECT_EQ(StoredPassword(), "secret");

    tableStore.RecordHighScores(GameMode::Regular, {{"Ann", 950}});
    EXPECT_EQ(errors, std::vector{std::string(ScoresNotSaved) + each.Reason});
    EXPECT_TRUE(messages.empty());
    SettingsStore writer(store);
    EXPECT_FALSE(writer.Open(store::PrevNamesKey));
    EXPECT_EQ(writer.LastError(), each.Reason);

    each.Undo();
    EXPECT_EQ(Stored(store::RegularTableKey), Higher());
  }
}

// On a disk that is full or read-only, an export says why it failed and leaves the earlier export
// whole, with no stray file beside it; a game in progress that cannot be saved says why, and is
// saved at the next scoring once there is room.
TEST_F(SmallDiskTest, AnExportOrASaveThatCannotBeWrittenSaysWhyAndLosesNothing) {
  struct Case {
    const char* What;
    std::function<void()> Make;
    std::function<void()> Undo;
    std::string ExportReason;
  };
  const Case cases[] = {
      {"full", [&] { Fill(0); }, [&] { Free(); }, "No space left on device"},
      {"read-only", [&] { Remount(MS_RDONLY); }, [&] { Remount(0); }, "Read-only file system"},
  };
  const std::string earlier = "game,finished_utc\r\n1,2026-12-14T18:15:00Z\r\n";
  const std::string later(64 * 1024, 'x');
  for (const Case& each : cases) {
    SCOPED_TRACE(each.What);
    Clear();
    Seed();
    const auto exported = work / "games.csv";
    ASSERT_EQ(WriteWholeFile(exported, earlier), std::nullopt);
    SavedGame game;
    game.Players = {{"Ann", PlayerKind::Person}};
    for (auto& open : game.CategoryOpen) open.fill(true);
    const SavedGameStore saved(store, "this", [](std::string_view) { return true; });
    ASSERT_EQ(saved.Save(game), std::nullopt);
    each.Make();

    EXPECT_EQ(WriteWholeFile(exported, later), each.ExportReason);
    EXPECT_NE(saved.Save(game), std::nullopt);

    each.Undo();
    EXPECT_EQ(ReadBytes(exported), Bytes(earlier.begin(), earlier.end()));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(work), std::filesystem::directory_iterator()), 1);
    EXPECT_EQ(saved.Save(game), std::nullopt) << "saved again once there is room";
  }
}

}  // namespace
}  // namespace kubaro
