// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/records/GameCsv.h"

#include <gtest/gtest.h>

namespace kubaro {
namespace {

using namespace std::chrono_literals;

// Checks the CSV text made from kept games, first one field at a time through CsvField, then as a
// whole export through GamesCsv. Lines cuts the export into rows without their line ends, and
// expects nothing after the last CR LF. It cuts at a CR LF inside quotes too, so the names in the
// sample games must not contain one.
std::vector<std::string> Lines(const std::string& csv) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (auto end = csv.find("\r\n"); end != std::string::npos; end = csv.find("\r\n", start)) {
    lines.push_back(csv.substr(start, end - start));
    start = end + 2;
  }
  EXPECT_EQ(start, csv.size()) << "every line ends in CR LF";
  return lines;
}

TEST(GameCsv, AFieldIsQuotedOrGuardedOnlyWhereItMustBe) {
  struct Case {
    std::string Text;
    std::string Field;
  };
  // Text that opens like a formula gets an apostrophe so that a spreadsheet takes it as text, also
  // when a tab or line break comes first or the sign is full-width. Commas, quotes, CR and LF call
  // for quoting, with inner quotes doubled and the apostrophe inside the quotes. Bytes that are
  // not valid UTF-8 are replaced one by one, so the two bytes of a cut-off character become two
  // replacement characters.
  const Case cases[] = {
      {"Ann", "Ann"},
      {"", ""},
      {"Zoë 🎲", "Zoë 🎲"},
      {"Ann, Bob", "\"Ann, Bob\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"two\r\nlines", "\"two\r\nlines\""},
      {"line\nfeed", "\"line\nfeed\""},
      {"=1+2", "'=1+2"},
      {"+44 20", "'+44 20"},
      {"-3", "'-3"},
      {"@SUM(A1)", "'@SUM(A1)"},
      {"\t=1+2", "'\t=1+2"},
      {"\r=1+2", "\"'\r=1+2\""},
      {"\n-3", "\"'\n-3\""},
      {"lone\rCR", "\"lone\rCR\""},
      {"\xEF\xBC\x9D"
       "1+2",
       "'\xEF\xBC\x9D"
       "1+2"},  // a full-width equals sign
      {"\xEF\xBC\x8B"
       "44",
       "'\xEF\xBC\x8B"
       "44"},
      {"\xEF\xBC\x8D"
       "3",
       "'\xEF\xBC\x8D"
       "3"},
      {"\xEF\xBC\xA0SUM", "'\xEF\xBC\xA0SUM"},
      {"=HYPERLINK(\"x\",\"y\")", "\"'=HYPERLINK(\"\"x\"\",\"\"y\"\")\""},
      {"a=b", "a=b"},
      {"'quoted'", "'quoted'"},
      {"bad \xFF byte", "bad \xEF\xBF\xBD byte"},
      {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                  // an overlong '/'
      {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // a surrogate
      {"cut \xE2\x82", "cut \xEF\xBF\xBD\xEF\xBF\xBD"},
  };
  for (const Case& each : cases) EXPECT_EQ(CsvField(each.Text), each.Field) << each.Text;
}

TEST(GameCsv, OneRowPerPlayerPerGameUnderAHeader) {
  KeptPlayer ann{1, "Ann, the first", PlayerKind::Person, 250, 12.5, -1.25, {}};
  // The first index is the column and the second the category. A Regular game uses column 0 alone,
  // while the Triple player below has a score in all three.
  ann.Scores[0][Ones] = 3;
  ann.Scores[0][FiveOfAKind] = 150;
  KeptPlayer bot{2, "=cmd", PlayerKind::Good, 180, std::nullopt, std::nullopt, {}};
  KeptPlayer cy{1, "Cy", PlayerKind::Person, 1400, std::nullopt, std::nullopt, {}};
  cy.Scores[0][Chance] = 20;
  cy.Scores[1][Chance] = 44;
  cy.Scores[2][Chance] = 69;
  const UtcSeconds finished = std::chrono::sys_days(std::chrono::year(2026) / 12 / 14) + 18h + 5min + 9s;
  const std::vector<KeptGame> games = {{7, finished, GameMode::Regular, {ann, bot}},
                                       {8, finished + 24h, GameMode::Triple, {cy}}};

  const auto lines = Lines(GamesCsv(games));

  ASSERT_EQ(lines.size(), 4u);
  EXPECT_TRUE(lines[0].starts_with(
      "game,finished_utc,mode,seat,name,kind,strength,total,points_lost,luck,ones_1,ones_2,ones_3,twos_1,"
      "twos_2,twos_3,threes_1,"))
      << lines[0];
  EXPECT_TRUE(lines[0].ends_with(",chance_3,five_of_a_kind_1,five_of_a_kind_2,five_of_a_kind_3")) << lines[0];
  // Thirteen categories of three cells each. An unfilled category shows 0 in the column the mode
  // uses, and the two columns a Regular game lacks stay empty.
  const std::string regularCells = "3,,,0,,,0,,,0,,,0,,,0,,,0,,,0,,,0,,,0,,,0,,,0,,,150,,";
  // The luck of -1.25 has no apostrophe, though the text \"-3\" would get one: the guard is for
  // text such as names, as in =cmd on the next row.
  EXPECT_EQ(lines[1], "7,2026-12-14T18:05:09Z,Regular,1,\"Ann, the first\",Person,,250,12.5,-1.25," + regularCells)
      << "numbers stay numbers";
  EXPECT_TRUE(lines[2].starts_with("7,2026-12-14T18:05:09Z,Regular,2,'=cmd,Computer,Good,180,,,0,,,")) << lines[2];
  EXPECT_TRUE(lines[3].starts_with("8,2026-12-15T18:05:09Z,Triple,1,Cy,Person,,1400,,,0,0,0,")) << lines[3];
  // The cells run category by category with the columns inside, so the three Chance scores stand
  // together before the three empty claims of five equal dice.
  EXPECT_TRUE(lines[3].ends_with(",20,44,69,0,0,0")) << lines[3];
  for (const auto& line : lines) {
    // There is one more field than there are separators, hence the start at 1. A doubled quote
    // flips the flag twice and leaves it as it was, and the comma in \"Ann, the first\" is not
    // counted. Each row must come to 10 + 3 x 13 = 49 fields.
    std::size_t fields = 1;
    bool quoted = false;
    for (const char c : line) {
      if (c == '"') quoted = !quoted;
      if (c == ',' && !quoted) ++fields;
    }
    EXPECT_EQ(fields, 10u + 3u * CategoryCount) << line;
  }
}

}  // namespace
}  // namespace kubaro
