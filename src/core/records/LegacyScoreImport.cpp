// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/records/LegacyScoreImport.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "core/records/SettingsStore.h"
#include "core/records/StoreNames.h"

namespace kubaro {

namespace {

constexpr std::size_t LegacyTableBytes = (store::TablePlaces + 1) * LegacyRecordBytes;
constexpr std::size_t NameLengthOffset = 2;
constexpr std::size_t NameOffset = 3;

// Code points of bytes 80..9F; the five bytes Windows-1252 leaves unassigned keep their value.
constexpr std::array<char32_t, 32> HighControlRange = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                       0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                       0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                       0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t CodePoint(unsigned char byte) {
  return byte >= 0x80 && byte <= 0x9F ? HighControlRange[byte - 0x80] : char32_t{byte};
}

void AppendUtf8(std::string& text, char32_t codePoint) {
  if (codePoint < 0x80) {
    text += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    text += static_cast<char>(0xC0 | (codePoint >> 6));
    text += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    text += static_cast<char>(0xE0 | (codePoint >> 12));
    text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
}

std::int16_t ScoreOf(std::span<const unsigned char> record) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(record[0] | record[1] << 8));
}

// Bytes 00..1F and 7F are controls; Windows-1252 leaves 81, 8D, 8F, 90 and 9D unassigned.
bool IsPrintable1252(unsigned char byte) {
  if (byte < 0x20 || byte == 0x7F) return false;
  return byte != 0x81 && byte != 0x8D && byte != 0x8F && byte != 0x90 && byte != 0x9D;
}

bool IsOldRecord(std::span<const unsigned char> record) {
  const std::size_t length = record[NameLengthOffset];
  if (length > LegacyNameBytes || ScoreOf(record) < 0) return false;
  const auto name = record.subspan(NameOffset, length);
  return std::all_of(name.begin(), name.end(), IsPrintable1252);
}

bool IsEmpty(const TopTenEntry& entry) { return entry == TopTenEntry{}; }

TopTenEntry DecodeRecord(std::span<const unsigned char> record) {
  const auto score = ScoreOf(record);
  const auto length = std::min<std::size_t>(record[NameLengthOffset], LegacyNameBytes);
  const auto name = record.subspan(NameOffset, length);
  return {score, Windows1252ToUtf8({reinterpret_cast<const char*>(name.data()), name.size()})};
}

std::optional<std::vector<unsigned char>> ReadWholeFile(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  const auto size = std::filesystem::file_size(file, error);
  std::ifstream in(file, std::ios::binary);
  if (error || !in) return std::nullopt;
  std::vector<unsigned char> bytes(size);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
  if (in.gcount() != static_cast<std::streamsize>(size)) return std::nullopt;
  return bytes;
}

// A file of the old table's size at most; a larger one is not read into memory.
std::optional<std::vector<unsigned char>> ReadSmallFile(const std::filesystem::path& file) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  if (error || size > LegacyFileMaxBytes) return std::nullopt;
  return ReadWholeFile(file);
}

// The SHA-256 of the file's bytes, in hexadecimal.
std::string Digest(const std::vector<unsigned char>& bytes) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1) {
    return {};
  }
  static constexpr char Hex[] = "0123456789abcdef";
  std::string text;
  for (unsigned int i = 0; i < length; ++i) {
    text += Hex[digest[i] >> 4];
    text += Hex[digest[i] & 0x0F];
  }
  return text;
}

std::string ImportedDigest(const std::filesystem::path& storeFile) {
  SettingsStore settings(storeFile);
  if (!settings.Open(store::RegularTableKey, StoreAccess::Read)) return {};
  try {
    return settings.ReadText(store::ImportedLegacyFile);
  } catch (const StoreError&) {
    return {};
  }
}

bool HoldsNoScores(const TopTenTable& table) { return std::all_of(table.begin(), table.end(), IsEmpty); }

// A file left aside by an import that a crash or a power cut cut short: its table was committed
// when the store names its digest, and then only the deletion is left to do; otherwise it goes
// back, unless a new elite.dat has taken its place.
void RecoverAsideFile(const std::filesystem::path& workingDirectory, const std::filesystem::path& storeFile,
                      const LegacyFileSteps& steps) {
  const auto aside = workingDirectory / LegacyAsideFileName;
  std::error_code error;
  if (!std::filesystem::is_regular_file(aside, error)) return;
  const auto bytes = ReadSmallFile(aside);
  const auto imported = ImportedDigest(storeFile);
  if (bytes && !imported.empty() && Digest(*bytes) == imported) {
    steps.Remove(aside);
    return;
  }
  steps.Move(aside, workingDirectory / LegacyScoreFileName);
}

// The table and the file's digest are written in one transaction, and the file is renamed aside
// before the commit: no step needs disk space for the file, and a failed commit leaves both as
// they were once the file is renamed back. The file is deleted only after the commit.
std::string SaveAndRemove(const std::filesystem::path& storeFile, const TopTenTable& table,
                          const std::filesystem::path& file, const std::string& digest, const LegacyFileSteps& steps) {
  SettingsStore settings(storeFile);
  if (!settings.Open(store::RegularTableKey)) return std::string(LegacyStoreNotWritten);
  try {
    settings.BeginUpdate();
    // Read inside the update, so that a game another copy finishes meanwhile is not lost.
    WriteTopTen(settings, MergeTables(ReadTopTen(settings), table));
    settings.WriteText(store::ImportedLegacyFile, digest);
  } catch (const StoreError&) {
    return std::string(LegacyStoreNotWritten);
  }
  const auto aside = file.parent_path() / LegacyAsideFileName;
  if (!steps.Move(file, aside)) return std::string(LegacyFileNotDeleted);
  try {
    settings.Commit();
  } catch (const StoreError&) {
    settings.Close();
    return std::string(steps.Move(aside, file) ? LegacyStoreNotWritten : LegacyFileLeftAside);
  }
  // One that stays is deleted at the next start: the store has its digest.
  steps.Remove(aside);
  return std::string(LegacyImportDone);
}

}  // namespace

std::optional<TopTenTable> ReadLegacyScores(std::span<const unsigned char> bytes) {
  if (bytes.size() < LegacyTableBytes && bytes.size() % LegacyRecordBytes != 0) return std::nullopt;
  TopTenTable table;
  for (std::size_t place = 1; place <= table.size(); ++place) {
    const auto offset = place * LegacyRecordBytes;
    if (offset >= bytes.size()) break;
    table[place - 1] = DecodeRecord(bytes.subspan(offset, LegacyRecordBytes));
  }
  return table;
}

bool HoldsOldTopTen(std::span<const unsigned char> bytes) {
  for (std::size_t place = 1; place <= store::TablePlaces; ++place) {
    const auto offset = place * LegacyRecordBytes;
    if (offset + LegacyRecordBytes > bytes.size()) break;
    if (!IsOldRecord(bytes.subspan(offset, LegacyRecordBytes))) return false;
  }
  return true;
}

TopTenTable MergeTables(const TopTenTable& current, const TopTenTable& old) {
  std::vector<TopTenEntry> both;
  for (const TopTenTable* table : {&current, &old}) {
    std::copy_if(table->begin(), table->end(), std::back_inserter(both),
                 [](const TopTenEntry& entry) { return !IsEmpty(entry); });
  }
  std::stable_sort(both.begin(), both.end(),
                   [](const TopTenEntry& a, const TopTenEntry& b) { return a.Score > b.Score; });
  TopTenTable merged;
  std::copy_n(both.begin(), std::min(both.size(), merged.size()), merged.begin());
  return merged;
}

std::string Windows1252ToUtf8(std::string_view bytes) {
  std::string text;
  for (const char byte : bytes) AppendUtf8(text, CodePoint(static_cast<unsigned char>(byte)));
  return text;
}

bool MoveFile(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::error_code error;
  if (std::filesystem::symlink_status(to, error).type() != std::filesystem::file_type::not_found) {
    return false;
  }
  std::filesystem::rename(from, to, error);
  return !error;
}

bool RemoveFile(const std::filesystem::path& file) {
  std::error_code error;
  return std::filesystem::remove(file, error);
}

std::string ImportLegacyScores(const std::filesystem::path& workingDirectory, const std::filesystem::path& storeFile,
                               const LegacyFileSteps& steps) {
  RecoverAsideFile(workingDirectory, storeFile, steps);
  const auto file = workingDirectory / LegacyScoreFileName;
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return std::string(LegacyFileNotFound);
  const auto size = std::filesystem::file_size(file, error);
  if (!error && size > LegacyFileMaxBytes) return std::string(LegacyFileTooLarge);
  const auto bytes = ReadWholeFile(file);
  if (!bytes) return std::string(LegacyFileAccessDenied);
  const auto table = ReadLegacyScores(*bytes);
  if (!table) return std::string(LegacyReadBeyondEnd);
  if (!HoldsOldTopTen(*bytes)) return std::string(LegacyFileNotATopTen);
  if (HoldsNoScores(*table)) {
    return std::string(steps.Remove(file) ? LegacyFileHeldNoScores : LegacyEmptyFileNotRemoved);
  }
  const std::string digest = Digest(*bytes);
  if (!digest.empty() && digest == ImportedDigest(storeFile)) {
    steps.Remove(file);
    return std::string(LegacyFileImportedBefore);
  }
  return SaveAndRemove(storeFile, *table, file, digest, steps);
}

}  // namespace kubaro
