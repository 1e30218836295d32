// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/LegacyScoreImport.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <system_error>
#include <vector>

#include "records/SettingsStore.h"
#include "records/StoreNames.h"

namespace kubaro {

namespace {

// Moves an old binary score file into the settings store: ImportLegacyScores checks and reads the
// file, ReadLegacyScores turns its fixed-size records into a table, and SaveAndRemove writes that
// table and deletes the file. The status text returned tells which step ended the import. A full
// file holds one record more than the table has places, because the record at offset 0 is skipped.
// Names are converted from Windows-1252 to UTF-8 on the way.
constexpr std::size_t LegacyTableBytes = (store::TablePlaces + 1) * LegacyRecordBytes;
constexpr std::size_t NameLengthOffset = 2;
constexpr std::size_t NameOffset = 3;

// Code points of bytes 80..9F; the five bytes Windows-1252 leaves unassigned keep their value.
constexpr std::array<char32_t, 32> HighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t CodePoint(unsigned char byte) {
  return byte >= 0x80 && byte <= 0x9F ? HighControlRange[byte - 0x80] : char32_t{byte};
}

// Three bytes are enough here, since no code point that CodePoint returns exceeds 0xFFFF.
void AppendUtf8(std::string& text, char32_t codePoint) {
  if (codePoint < 0x80) {
    text += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    // 0xE9 becomes C3 A9: the top bits give 3, the low six give 0x29.
    text += static_cast<char>(0xC0 | (codePoint >> 6));
    text += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    // Byte 0x80 maps to 0x20AC, which becomes E2 82 AC.
    text += static_cast<char>(0xE0 | (codePoint >> 12));
    text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
}

TopTenEntry DecodeRecord(std::span<const unsigned char> record) {
  // The score is a signed 16-bit number, low byte first: bytes FE FF make 0xFFFE, which reads as
  // -2.
  const auto score =
      static_cast<std::int16_t>(static_cast<std::uint16_t>(record[0] | record[1] << 8));
  // The length byte comes from the file, so it is capped at LegacyNameBytes to keep the name from
  // running on past its field.
  const auto length = std::min<std::size_t>(record[NameLengthOffset], LegacyNameBytes);
  const auto name = record.subspan(NameOffset, length);
  return {score, Windows1252ToUtf8({reinterpret_cast<const char*>(name.data()), name.size()})};
}

std::optional<std::vector<unsigned char>> ReadWholeFile(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  const auto size = std::filesystem::file_size(file, error);
  std::ifstream in(file, std::ios::binary);
  // A failed file_size gives the largest possible value, so the error must be tested before the
  // buffer is sized from it.
  if (error || !in) return std::nullopt;
  std::vector<unsigned char> bytes(size);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
  // A file that shrank after it was measured comes up short and counts as unreadable.
  if (in.gcount() != static_cast<std::streamsize>(size)) return std::nullopt;
  return bytes;
}

// Puts the old file back when the table could not be committed after all, so the next start tries again.
void RestoreFile(const std::filesystem::path& file, const std::vector<unsigned char>& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The table is written and the file deleted in one transaction that commits only after the
// deletion, so a failure at either step leaves both as they were.
std::string SaveAndRemove(const std::filesystem::path& storeFile, const TopTenTable& table,
                          const std::filesystem::path& file, const std::vector<unsigned char>& bytes,
                          const FileRemover& removeFile) {
  SettingsStore settings(storeFile);
  if (!settings.Open(store::RegularTableKey)) return std::string(LegacyStoreNotWritten);
  bool removed = false;
  try {
    settings.BeginUpdate();
    WriteTopTen(settings, table);
    // Returning without Commit leaves the update open; the destructor of settings closes the store
    // and rolls the table back.
    if (!removeFile(file)) return std::string(LegacyFileNotDeleted);
    // Tells the handler whether a StoreError came before the deletion, when the file is still
    // there, or from Commit, when it has to be written back.
    removed = true;
    settings.Commit();
  } catch (const StoreError&) {
    if (removed) RestoreFile(file, bytes);
    return std::string(LegacyStoreNotWritten);
  }
  return std::string(LegacyImportDone);
}

}  // namespace

std::optional<TopTenTable> ReadLegacyScores(std::span<const unsigned char> bytes) {
  // A short file is accepted if it ends on a record boundary, and the places it lacks keep their
  // default entries; even an empty file passes. Bytes beyond the full table are ignored.
  if (bytes.size() < LegacyTableBytes && bytes.size() % LegacyRecordBytes != 0) return std::nullopt;
  TopTenTable table;
  for (std::size_t place = 1; place <= table.size(); ++place) {
    const auto offset = place * LegacyRecordBytes;
    if (offset >= bytes.size()) break;
    table[place - 1] = DecodeRecord(bytes.subspan(offset, LegacyRecordBytes));
  }
  return table;
}

std::string Windows1252ToUtf8(std::string_view bytes) {
  std::string text;
  for (const char byte : bytes) AppendUtf8(text, CodePoint(static_cast<unsigned char>(byte)));
  return text;
}

// False also when there was nothing to delete, since remove reports whether a file was really
// removed.
bool RemoveFile(const std::filesystem::path& file) {
  std::error_code error;
  return std::filesystem::remove(file, error);
}

std::string ImportLegacyScores(const std::filesystem::path& workingDirectory,
                               const std::filesystem::path& storeFile,
                               const FileRemover& removeFile) {
  const auto file = workingDirectory / LegacyScoreFileName;
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return std::string(LegacyFileNotFound);
  const auto size = std::filesystem::file_size(file, error);
  // The size limit is applied before the contents are loaded into memory. If the size cannot be
  // read, ReadWholeFile fails in turn and the result is LegacyFileAccessDenied.
  if (!error && size > LegacyFileMaxBytes) return std::string(LegacyFileTooLarge);
  const auto bytes = ReadWholeFile(file);
  if (!bytes) return std::string(LegacyFileAccessDenied);
  const auto table = ReadLegacyScores(*bytes);
  if (!table) return std::string(LegacyReadBeyondEnd);
  return SaveAndRemove(storeFile, *table, file, *bytes, removeFile);
}

}  // namespace kubaro
