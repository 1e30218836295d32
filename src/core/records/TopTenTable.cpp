// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/records/TopTenTable.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "core/records/GameHistory.h"

namespace kubaro {

namespace {

// Converts top-ten tables to and from stored text and merges a finished game into them. ReadTopTen
// parses place by place through ParseStoredScore, so a bad place becomes an empty one plus a fault
// that PlaceFaultText can word. MergeResults appends the people to the old table, sorts the longer
// list and cuts it back to the table's size. ResetHighScoreTables writes an empty table to each
// key through WriteTopTen.
bool IsDecimalInteger(std::string_view text) {
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A message quotes at most this many characters of a stored value: laying out a box that quoted a
// text of megabytes took a minute.
constexpr std::size_t QuotedCharacters = 40;

bool IsUtf8Continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// The first characters of a stored text, cut between two UTF-8 sequences, and "…" when cut.
std::string QuoteBeginning(std::string_view text) {
  std::size_t characters = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (IsUtf8Continuation(text[at])) continue;
    // Reached at the first byte of character 41, so the cut never splits a sequence. A text of
    // exactly 40 characters leaves the loop and is returned whole, without the ellipsis.
    if (characters == QuotedCharacters) return std::string(text.substr(0, at)) + "\u2026";
    ++characters;
  }
  return std::string(text);
}

std::vector<TopTenEntry> MergeList(const TopTenTable& stored, const std::vector<PlayerResult>& players) {
  std::vector<TopTenEntry> list(stored.begin(), stored.end());
  for (const auto& player : players) {
    if (!IsComputer(player.Kind)) list.push_back({player.Score, player.Name});
  }
  // The padding has score 0, so it can push a negative stored score out of a full table. The max
  // keeps the resize from dropping players when there are more than MaxPlayers.
  list.resize(std::max(list.size(), stored.size() + MaxPlayers));
  return list;
}

void ExchangeSort(std::vector<TopTenEntry>& list) {
  for (std::size_t i = 0; i + 1 < list.size(); ++i) {
    for (std::size_t j = i + 1; j < list.size(); ++j) {
      // Equal scores may change their order, because the displaced entry lands at j: A 5, B 5, C 9
      // becomes C 9, B 5, A 5. A stable sort would give C, A, B and so a different table.
      if (list[j].Score > list[i].Score) std::swap(list[i], list[j]);
    }
  }
}

}  // namespace

std::string_view TableKey(GameMode mode) {
  return mode == GameMode::Triple ? store::TripleTableKey : store::RegularTableKey;
}

std::int16_t ParseStoredScore(const std::string& text) {
  if (text.empty()) return 0;
  if (IsDecimalInteger(text)) {
    // std::from_chars takes a minus sign but no plus, so "+12" is parsed from its second
    // character. "40000" passes the digit check and then fails as out of range.
    const char* first = text.data() + (text.front() == '+' ? 1 : 0);
    const char* last = text.data() + text.size();
    std::int16_t score = 0;
    // Only a value outside the 16-bit range fails here: the digits were checked above.
    if (std::from_chars(first, last, score).ec == std::errc()) return score;
  }
  throw StoreError("'" + QuoteBeginning(text) + "' is not a valid integer value");
}

TopTenTable ReadTopTen(SettingsStore& settings, std::vector<TopTenFault>* faults) {
  TopTenTable table;
  for (int place = 1; place <= store::TablePlaces; ++place) {
    auto& entry = table[static_cast<std::size_t>(place - 1)];
    try {
      entry.Score = ParseStoredScore(settings.ReadText(store::ScoreName(place)));
      entry.Name = settings.ReadText(store::ScoreNameName(place));
    } catch (const StoreError& error) {
      // The score may already be in place when the name fails; clearing both keeps a half-read
      // place out of the table.
      entry = {};
      if (faults != nullptr) faults->push_back({place, error.what()});
    }
  }
  return table;
}

std::string PlaceFaultText(GameMode mode, const TopTenFault& fault) {
  const char* table = mode == GameMode::Triple ? "Triple" : "Regular";
  return std::string(table) + " place " + std::to_string(fault.Place) + " (" + fault.Reason + ")";
}

void WriteTopTen(SettingsStore& settings, const TopTenTable& table) {
  for (int place = 1; place <= store::TablePlaces; ++place) {
    const auto& entry = table[static_cast<std::size_t>(place - 1)];
    settings.WriteText(store::ScoreName(place), std::to_string(entry.Score));
    settings.WriteText(store::ScoreNameName(place), entry.Name);
  }
}

TopTenTable MergeResults(const TopTenTable& stored, const std::vector<PlayerResult>& players) {
  auto list = MergeList(stored, players);
  ExchangeSort(list);
  TopTenTable table;
  std::move(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(table.size()), table.begin());
  return table;
}

SaveFailure ResetHighScoreTables(const std::filesystem::path& storeFile) {
  SaveFailure failure;
  for (const auto key : {store::RegularTableKey, store::TripleTableKey}) {
    SettingsStore settings(storeFile);
    if (!settings.Open(key)) {
      // The loop goes on to the other key. When neither opens, the reason returned is that of the
      // Triple table, the later one.
      failure = settings.LastError();
      continue;
    }
    // Each key has its own update and commit, so a StoreError on the Triple table comes after the
    // Regular table has been committed as empty.
    settings.BeginUpdate();
    WriteTopTen(settings, TopTenTable{});
    settings.Commit();
  }
  return failure;
}

}  // namespace kubaro
