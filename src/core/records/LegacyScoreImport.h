// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/records/TopTenTable.h"

// The one-time import of "elite.dat", the top ten of versions before 1.1: a file of 24-byte
// records (little-endian 16-bit score, name length, 21 name bytes in Windows-1252) whose
// records 1 to 10 are places 1 to 10. Record 0 is never interpreted.
namespace kubaro {

inline constexpr std::string_view LegacyScoreFileName = "elite.dat";
// Where the import moves the file while it commits the table.
inline constexpr std::string_view LegacyAsideFileName = "elite.dat.import";
inline constexpr std::size_t LegacyRecordBytes = 24;
inline constexpr std::size_t LegacyNameBytes = 21;

inline constexpr std::string_view LegacyFileNotFound =
    "elite.dat not found, please run this program in the same directory as this file.";
inline constexpr std::string_view LegacyImportDone = "Top ten successfully updated to version 1.1 data!";
inline constexpr std::string_view LegacyFileAccessDenied = "File access denied";
inline constexpr std::string_view LegacyReadBeyondEnd = "Read beyond end of file";
inline constexpr std::string_view LegacyStoreNotWritten =
    "The old top ten could not be saved; elite.dat was kept for the next start.";
inline constexpr std::string_view LegacyFileNotDeleted =
    "elite.dat could not be deleted, so its top ten was not imported.";
inline constexpr std::string_view LegacyFileTooLarge =
    "elite.dat is too large to be an old top ten; it was kept as it is.";
inline constexpr std::string_view LegacyFileHeldNoScores = "elite.dat held no scores; it was removed.";
inline constexpr std::string_view LegacyEmptyFileNotRemoved = "elite.dat held no scores, but it could not be removed.";
inline constexpr std::string_view LegacyFileLeftAside =
    "The old top ten could not be saved; elite.dat waits as elite.dat.import and will be put back at "
    "the next start.";
inline constexpr std::string_view LegacyFileNotATopTen =
    "elite.dat does not hold an old top ten; it was kept as it is.";
inline constexpr std::string_view LegacyFileImportedBefore = "elite.dat was imported before; it was removed.";
// The old program wrote 264 bytes. The import reads the whole file into memory, so a larger file
// is not taken for one.
inline constexpr std::uintmax_t LegacyFileMaxBytes = 1024 * 1024;

// The ten places in file order. A file that ends after fewer records leaves the later places
// empty; one that ends inside one of records 0 to 10 gives nullopt.
std::optional<TopTenTable> ReadLegacyScores(std::span<const unsigned char> bytes);

// Whether every one of records 1 to 10 that the file holds is one the old program could have
// written: a name length of at most 21, name bytes that are printable Windows-1252 and a score
// from 0 to 32767. Any other file (a text file that happens to be called so) is not taken.
bool HoldsOldTopTen(std::span<const unsigned char> bytes);

// The best ten of both tables, the current one's place first among equal scores; empty places
// (score 0 without a name) count for nothing.
TopTenTable MergeTables(const TopTenTable& current, const TopTenTable& old);

std::string Windows1252ToUtf8(std::string_view bytes);

// Renames a file within its folder, never over another one; false when it did not move.
bool MoveFile(const std::filesystem::path& from, const std::filesystem::path& to);
// Deletes a file; false when it is still there.
bool RemoveFile(const std::filesystem::path& file);

// What the import does to the old file; a test makes one step fail.
struct LegacyFileSteps {
  std::function<bool(const std::filesystem::path&, const std::filesystem::path&)> Move = MoveFile;
  std::function<bool(const std::filesystem::path&)> Remove = RemoveFile;
};

// Merges the table of "elite.dat" in workingDirectory into the Regular table and deletes the
// file, all or nothing, on a full disk too: the file is only renamed aside until the table is
// committed, and renamed back when the commit fails. A file without scores changes no table and is
// deleted, and so is a file whose table was imported before; a file that is no old top ten is
// left as it is. A file that an import cut short left aside is put back first, or deleted when its
// table was committed. Returns the message to show the user.
std::string ImportLegacyScores(const std::filesystem::path& workingDirectory, const std::filesystem::path& storeFile,
                               const LegacyFileSteps& steps = {});

}  // namespace kubaro
