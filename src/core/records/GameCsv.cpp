// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/records/GameCsv.h"

#include <array>
#include <charconv>

namespace kubaro {
namespace {

// Writes kept games as CSV text, one row per player under a single header. Header and RowOf build
// their fields separately and must agree in number and order, as nothing compares them. A name
// goes through CsvField, which repairs its UTF-8, then guards against formulas and adds quotes
// last. AppendRow joins the finished fields without escaping them.
constexpr std::string_view LineEnd = "\r\n";
constexpr std::string_view Replacement = "\xEF\xBF\xBD";

constexpr std::array<std::string_view, 10> PlayerColumns = {"game", "finished_utc", "mode",  "seat",        "name",
                                                            "kind", "strength",     "total", "points_lost", "luck"};

// The length of the well-formed UTF-8 sequence at the start of text, 0 when there is none.
std::size_t SequenceLength(std::string_view text) {
  // The text must not be empty, which ValidUtf8's loop ensures. The cast matters where char is
  // signed: a byte such as 0xC2 would otherwise compare as negative.
  const auto lead = static_cast<unsigned char>(text[0]);
  std::size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead < 0x80) return 1;
  // C0 and C1 could only begin overlong forms of ASCII, so they keep length 0, as continuation
  // bytes do.
  if (lead >= 0xC2 && lead <= 0xDF) length = 2;
  if (lead >= 0xE0 && lead <= 0xEF) length = 3;
  if (lead >= 0xF0 && lead <= 0xF4) length = 4;
  // A lower second byte would spell a character that fits a shorter sequence: E0 9F BF would be
  // U+07FF, which takes two bytes.
  if (lead == 0xE0) low = 0xA0;
  if (lead == 0xED) high = 0x9F;  // no surrogates
  if (lead == 0xF0) low = 0x90;
  if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  if (length == 0 || text.size() < length) return 0;
  for (std::size_t at = 1; at < length; ++at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    // The narrowed range holds for the second byte alone; later ones may be anything from 80 to
    // BF.
    if (byte < (at == 1 ? low : 0x80) || byte > (at == 1 ? high : 0xBF)) return 0;
  }
  return length;
}

std::string ValidUtf8(std::string_view text) {
  std::string valid;
  while (!text.empty()) {
    const std::size_t length = SequenceLength(text);
    valid += length == 0 ? Replacement : text.substr(0, length);
    // After a bad sequence only one byte is skipped, so a good character behind it survives: E2 82
    // 41 gives two replacements and then "A".
    text.remove_prefix(length == 0 ? 1 : length);
  }
  return valid;
}

// A spreadsheet takes a cell for a formula when it begins with one of these, or with one of them
// after a tab or a line break, or with its full-width form.
bool MayReadAsFormula(std::string_view text) {
  static constexpr std::array<std::string_view, 11> starts = {"=",
                                                              "+",
                                                              "-",
                                                              "@",
                                                              "\t",
                                                              "\r",
                                                              "\n",
                                                              "\xEF\xBC\x9D" /* ＝ */,
                                                              "\xEF\xBC\x8B" /* ＋ */,
                                                              "\xEF\xBC\x8D" /* － */,
                                                              "\xEF\xBC\xA0" /* ＠ */};
  for (const std::string_view start : starts) {
    if (text.starts_with(start)) return true;
  }
  return false;
}

bool NeedsQuotes(std::string_view text) { return text.find_first_of(",\"\r\n") != std::string_view::npos; }

// Doubling keeps an inner quote from ending the field: A"B becomes "A""B".
std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

std::string NumberText(double value) {
  char text[32];
  // Without a precision, to_chars writes the shortest text that reads back as the same double,
  // with a point in every locale. That takes at most 24 characters, so the buffer cannot run out.
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

// A missing figure gives an empty cell, which keeps it apart from a real 0.
std::string OptionalNumber(const std::optional<double>& value) { return value ? NumberText(*value) : std::string(); }

// The fields come written already: only a name needs CsvField, the rest are numbers and fixed words.
void AppendRow(std::string& csv, const std::vector<std::string>& fields) {
  for (std::size_t at = 0; at < fields.size(); ++at) {
    if (at > 0) csv += ',';
    csv += fields[at];
  }
  csv += LineEnd;
}

std::vector<std::string> Header() {
  std::vector<std::string> header(PlayerColumns.begin(), PlayerColumns.end());
  for (const auto key : CategoryKeys) {
    // The header has the Triple columns even when all games are Regular, so both modes share one
    // layout.
    for (int column = 1; column <= TripleColumns; ++column)
      header.push_back(std::string(key) + "_" + std::to_string(column));
  }
  return header;
}

std::vector<std::string> RowOf(const KeptGame& game, const KeptPlayer& player) {
  std::vector<std::string> row = {std::to_string(game.Id),
                                  IsoUtc(game.Finished),
                                  game.Mode == GameMode::Triple ? "Triple" : "Regular",
                                  std::to_string(player.Seat),
                                  CsvField(player.Name),
                                  IsComputer(player.Kind) ? "Computer" : "Person",
                                  IsComputer(player.Kind) ? std::string(NameOf(player.Kind)) : std::string(),
                                  std::to_string(player.Total),
                                  OptionalNumber(player.PointsLost),
                                  OptionalNumber(player.Luck)};
  for (int category = Ones; category <= FiveOfAKind; ++category) {
    for (int column = 1; column <= TripleColumns; ++column) {
      // Cells past the mode's own columns stay empty but are still added; leaving them out would
      // shift the categories that follow. A Regular game fills only the first column of each
      // category.
      row.push_back(column <= ColumnsOf(game.Mode) ? std::to_string(player.Score(category, column)) : std::string());
    }
  }
  return row;
}

}  // namespace

std::string CsvField(std::string_view text) {
  std::string field = ValidUtf8(text);
  // The apostrophe goes in before the quotes, so it ends up inside them: =1,2 becomes "'=1,2".
  if (MayReadAsFormula(field)) field.insert(0, "'");
  return NeedsQuotes(field) ? Quoted(field) : field;
}

// An empty list gives the header alone, and a game without players adds no row.
std::string GamesCsv(const std::vector<KeptGame>& games) {
  std::string csv;
  AppendRow(csv, Header());
  for (const auto& game : games) {
    for (const auto& player : game.Players) AppendRow(csv, RowOf(game, player));
  }
  return csv;
}

}  // namespace kubaro
