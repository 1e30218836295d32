// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/records/LegacyScoreImport.h"
#include "core/records/SettingsStore.h"
#include "core/records/StoreNames.h"
#include "core/records/TopTenTable.h"

// Old top-ten files ("elite.dat") made byte by byte.
namespace kubaro::testing_support {

using Bytes = std::vector<unsigned char>;

// Higher scores than any old file here holds: what an import must never lose.
inline TopTenTable Higher() { return TopTenTable{TopTenEntry{900, "Best"}, {800, "Second"}}; }

// Both tables with the higher scores, and a password, in the store the accessor belongs to.
inline void SeedTablesAndPassword(SettingsStore& settings) {
  ASSERT_TRUE(settings.Open(store::RegularTableKey));
  WriteTopTen(settings, Higher());
  settings.WriteText(store::Password, "secret");
  ASSERT_TRUE(settings.Open(store::TripleTableKey));
  WriteTopTen(settings, Higher());
}

inline Bytes Record(std::int16_t score, const std::string& name, int nameLength = -1, unsigned char filler = 0) {
  Bytes record(LegacyRecordBytes, filler);
  record[0] = static_cast<unsigned char>(static_cast<std::uint16_t>(score) & 0xFF);
  record[1] = static_cast<unsigned char>(static_cast<std::uint16_t>(score) >> 8);
  record[2] = static_cast<unsigned char>(nameLength < 0 ? name.size() : static_cast<std::size_t>(nameLength));
  std::copy(name.begin(), name.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(name.size(), 21)),
            record.begin() + 3);
  return record;
}

// Record 0 followed by the given records.
inline Bytes LegacyFile(const std::vector<Bytes>& records, unsigned char recordZeroFiller = 0) {
  Bytes bytes(LegacyRecordBytes, recordZeroFiller);
  for (const auto& record : records) bytes.insert(bytes.end(), record.begin(), record.end());
  return bytes;
}

// Ten places in an order no sort would give.
inline TopTenEntry Place(int n) { return {static_cast<std::int16_t>(n * 7 % 10 * 10), "P" + std::to_string(n)}; }

inline std::vector<Bytes> TenRecords() {
  std::vector<Bytes> records;
  for (int n = 1; n <= 10; ++n) records.push_back(Record(Place(n).Score, Place(n).Name));
  return records;
}

inline TopTenTable TenPlaces() {
  TopTenTable table;
  for (int n = 1; n <= 10; ++n) table[static_cast<std::size_t>(n - 1)] = Place(n);
  return table;
}

}  // namespace kubaro::testing_support
