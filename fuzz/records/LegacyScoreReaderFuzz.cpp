// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as "elite.dat": the reader either refuses a file that ends inside one of its first
// eleven records or gives ten places with names of at most 21 characters in valid UTF-8.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/records/LegacyScoreImport.h"

namespace {

// Counts the characters of valid UTF-8 text; -1 when it is not valid.
int Utf8Length(std::string_view text) {
  int characters = 0;
  for (std::size_t at = 0; at < text.size(); ++characters) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead < 0xE0 ? 2 : lead >= 0xE0 && lead < 0xF0 ? 3 : 0;
    if (length == 0 || at + length > text.size()) return -1;
    for (std::size_t next = at + 1; next < at + length; ++next) {
      if ((static_cast<unsigned char>(text[next]) & 0xC0) != 0x80) return -1;
    }
    at += length;
  }
  return characters;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto table = kubaro::ReadLegacyScores({data, size});
  const std::size_t tableBytes = (kubaro::store::TablePlaces + 1) * kubaro::LegacyRecordBytes;
  const bool endsInsideARecord = size < tableBytes && size % kubaro::LegacyRecordBytes != 0;
  if (table.has_value() == endsInsideARecord) __builtin_trap();
  if (!table) return 0;
  for (const auto& entry : *table) {
    const int length = Utf8Length(entry.Name);
    if (length < 0 || length > static_cast<int>(kubaro::LegacyNameBytes)) __builtin_trap();
  }
  return 0;
}
