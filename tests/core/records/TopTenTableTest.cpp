// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/records/FinishedGameRecord.h"
#include "core/records/TopTenTable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "core/records/RawDatabase.h"
#include "core/records/TempFolder.h"

namespace kubaro {
namespace {

using testing::ElementsAre;
using testing_support::RawDatabase;
using testing_support::TempFolder;
using testing_support::WriteBytes;

// The filled places of a table, best first; the rest must be empty.
TopTenTable Table(std::vector<TopTenEntry> places) {
  TopTenTable table;
  std::copy(places.begin(), places.end(), table.begin());
  return table;
}

// Ten places from 300 down to 120 in steps of 20, without ties, so 120 is the score a newcomer has
// to beat.
TopTenTable FullTable() {
  return Table({{300, "A"},
                {280, "B"},
                {260, "C"},
                {240, "D"},
                {220, "E"},
                {200, "F"},
                {180, "G"},
                {160, "H"},
                {140, "I"},
                {120, "J"}});
}

// The text in what also becomes the test's name, so it must stay unique in the suite once its
// spaces are replaced.
struct MergeCase {
  const char* what;
  TopTenTable stored;
  std::vector<PlayerResult> players;
  TopTenTable expected;
};

class MergeExamples : public testing::TestWithParam<MergeCase> {};

TEST_P(MergeExamples, GiveTheNewTable) {
  const auto& example = GetParam();
  EXPECT_EQ(MergeResults(example.stored, example.players), example.expected);
}

// The cases pin down how ties are ordered, which a change to the merge can easily upset. Stored A
// and B at 27 swap places when C arrives with 29, and a new D at 90 lands above the stored B; yet
// at 40 the stored B stays ahead of the new P1 and P2. A stable sort of the stored entries
// followed by the players would keep A before B and put D below B, and so fail the first two of
// these.
INSTANTIATE_TEST_SUITE_P(
    Places, MergeExamples,
    testing::Values(MergeCase{"equal to the tenth stays out", FullTable(), {{"K", 120}}, FullTable()},
                    MergeCase{"one above the tenth pushes it out",
                              FullTable(),
                              {{"K", 121}},
                              Table({{300, "A"},
                                     {280, "B"},
                                     {260, "C"},
                                     {240, "D"},
                                     {220, "E"},
                                     {200, "F"},
                                     {180, "G"},
                                     {160, "H"},
                                     {140, "I"},
                                     {121, "K"}})},
                    MergeCase{"zero never enters", Table({}), {{"K", 0}}, Table({})},
                    MergeCase{"older equal entries change order",
                              Table({{27, "A"}, {27, "B"}}),
                              {{"C", 29}},
                              Table({{29, "C"}, {27, "B"}, {27, "A"}})},
                    MergeCase{"the new equal score ranks above the old one",
                              Table({{100, "A"}, {90, "B"}, {80, "C"}}),
                              {{"D", 90}, {"E", 95}},
                              Table({{100, "A"}, {95, "E"}, {90, "D"}, {90, "B"}, {80, "C"}})},
                    MergeCase{"equal players keep their order below the stored one",
                              Table({{50, "A"}, {40, "B"}}),
                              {{"P1", 40}, {"P2", 40}},
                              Table({{50, "A"}, {40, "B"}, {40, "P1"}, {40, "P2"}})},
                    MergeCase{"four players fill an empty table best first",
                              Table({}),
                              {{"P1", 120}, {"P2", 250}, {"P3", 90}, {"P4", 180}},
                              Table({{250, "P2"}, {180, "P4"}, {120, "P1"}, {90, "P3"}})},
                    MergeCase{"a computer seat never enters",
                              Table({{150, "A"}}),
                              {{"P1", 120}, {"Cpu", 300, PlayerKind::Expert}, {"Ann", 90, PlayerKind::Easy}},
                              Table({{150, "A"}, {120, "P1"}})},
                    MergeCase{"empty places push out a negative stored score",
                              Table({{5, "A"}, {-1, "B"}}),
                              {{"P1", 3}},
                              Table({{5, "A"}, {3, "P1"}})}),
    [](const auto& info) {
      // googletest takes only letters, digits and underscores in a parameter name, so "zero never
      // enters" becomes "zero_never_enters".
      std::string name = info.param.what;
      // The cast is needed because isalnum is undefined for negative values, which a plain char
      // can hold.
      for (auto& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

class RecordingTest : public testing::Test {
 protected:
  TopTenTable Stored(GameMode mode) {
    SettingsStore settings(file);
    EXPECT_TRUE(settings.Open(TableKey(mode)));
    return ReadTopTen(settings);
  }
  // Writes a table straight through the settings store, without a finished game, so a test starts
  // with no game recorded.
  void Store(GameMode mode, const TopTenTable& table) {
    SettingsStore settings(file);
    ASSERT_TRUE(settings.Open(TableKey(mode)));
    WriteTopTen(settings, table);
  }
  // The value goes into the statement as SQL, so the caller picks its type: 'abc' in quotes is
  // text, a bare 50 an integer, x'00' a blob. An UPDATE changes only rows that exist, so the table
  // has to be stored first.
  void SetStored(std::string_view name, const std::string& sqlValue) {
    RawDatabase(file).Execute("UPDATE vals SET data = " + sqlValue + " WHERE key LIKE '%Regular' AND name = '" +
                              std::string(name) + "'");
  }

  TempFolder folder;
  // Not const, because one test moves it to a new file for each kind of damage, and the helpers
  // above follow it.
  std::filesystem::path file = folder / "settings.sqlite";
};

TEST_F(RecordingTest, AGameEntersOnlyTheTableOfItsModeAsText) {
  EXPECT_EQ(RecordFinishedGame(file, {GameMode::Triple, {{"Ann", 612}, {"Bob", 0}}, NowUtc()}).Failure, std::nullopt);
  EXPECT_EQ(RecordFinishedGame(file, {GameMode::Regular, {{"Cid", 215}}, NowUtc()}).Failure, std::nullopt);

  EXPECT_EQ(Stored(GameMode::Triple), Table({{612, "Ann"}}));
  EXPECT_EQ(Stored(GameMode::Regular), Table({{215, "Cid"}}));
  RawDatabase raw(file);
  // Gives a single row only if the values in vals are all text, the scores included.
  EXPECT_THAT(raw.Column("SELECT DISTINCT typeof(data) FROM vals"), ElementsAre("text"));
  // Bob's 0 did not enter, and place 2 still has its rows: an empty place is written as '0' with
  // an empty name.
  EXPECT_EQ(raw.Single("SELECT data FROM vals WHERE key LIKE '%Triple' AND name = 'Score2'"), "0");
  EXPECT_EQ(raw.Single("SELECT data FROM vals WHERE key LIKE '%Triple' AND name = 'ScoreName2'"), "");
}

// The last two values are the ends of the signed 16-bit range; their neighbours 32768 and -32769
// are among the bad texts further down.
TEST(StoredScore, ReadsDecimalIntegersOfSixteenBits) {
  EXPECT_EQ(ParseStoredScore(""), 0);
  EXPECT_EQ(ParseStoredScore("215"), 215);
  EXPECT_EQ(ParseStoredScore("-3"), -3);
  EXPECT_EQ(ParseStoredScore("+7"), 7);
  EXPECT_EQ(ParseStoredScore("007"), 7);
  EXPECT_EQ(ParseStoredScore("32767"), 32767);
  EXPECT_EQ(ParseStoredScore("-32768"), -32768);
}

class BadStoredScore : public RecordingTest, public testing::WithParamInterface<const char*> {};

TEST_P(BadStoredScore, CostsItsPlaceAloneAndIsTold) {
  Store(GameMode::Regular, Table({{50, "A"}, {40, "B"}}));
  // Adds the SQL quotes, so the damage is in the text and not in the type. A parameter must not
  // contain a single quote itself.
  SetStored("Score2", std::string("'") + GetParam() + "'");

  const FinishedGameOutcome outcome = RecordFinishedGame(file, {GameMode::Regular, {{"P1", 45}}, NowUtc()});
  EXPECT_EQ(outcome.Failure, std::nullopt);
  EXPECT_THAT(outcome.LeftOut,
              ElementsAre(TopTenFault{2, std::string("'") + GetParam() + "' is not a valid integer value"}));
  // B's 40 goes with its damaged place even if its name could be read, and P1's 45 follows A's 50.
  EXPECT_EQ(Stored(GameMode::Regular), Table({{50, "A"}, {45, "P1"}}));
}

// The large numbers catch a conversion that wraps: in sixteen bits 65536 would become 0 and 32768
// would become -32768, while the twenty nines overflow even 64 bits. "12x" catches a parser that
// stops at the first bad character, " 5" one that skips spaces.
INSTANTIATE_TEST_SUITE_P(Texts, BadStoredScore,
                         testing::Values("abc", "12x", " 5", "5 ", "1.5", "0x10", "-", "+-1", "1e3", "32768", "-32769",
                                         "65536", "99999999999999999999"));

// A stored value is quoted only so far: a text of megabytes made the message box take a minute to lay
// out. The quote is cut between characters, never inside one.
TEST(StoredScore, ALongBadValueIsQuotedByItsFirstFortyCharacters) {
  struct Case {
    std::string stored;
    std::string quoted;
  };
  const std::string forty = "1234567890abcdefghijklmnopqrstuvwxyzABCD";
  const std::string thirtyNine = forty.substr(0, 39);
  // The limit counts characters, not bytes: thirty-nine letters and a euro sign are 40 characters
  // in 42 bytes of UTF-8 and are quoted whole. The ellipsis appears only when something was cut,
  // so exactly forty characters come back unchanged.
  const Case cases[] = {
      {forty, forty},
      {forty + "E", forty + "\u2026"},
      {std::string(10'000'000, '7') + "x", std::string(40, '7') + "\u2026"},
      {thirtyNine + "\u00e9\u00e9", thirtyNine + "\u00e9\u2026"},
      {thirtyNine + "\u20ac", thirtyNine + "\u20ac"},
      {thirtyNine + "\U0001F3B2\U0001F3B2", thirtyNine + "\U0001F3B2\u2026"},
  };
  for (const Case& each : cases) {
    try {
      ParseStoredScore(each.stored);
      // Notes the failure without leaving the test, so the remaining cases still run.
      ADD_FAILURE() << "no error for " << each.quoted;
    } catch (const StoreError& error) {
      EXPECT_EQ(error.what(), "'" + each.quoted + "' is not a valid integer value");
    }
  }
}

// Another tool may leave a place that cannot be read: it costs that place alone. The game is kept,
// the readable places and the players are merged, and the place is told.
TEST_F(RecordingTest, APlaceThatCannotBeReadIsLeftOutAndTheGameIsKept) {
  struct Damage {
    const char* name;
    const char* sqlValue;
    int place;
    const char* reason;
  };
  // Three ways to spoil a place: text that is no number, an integer where text belongs, and a blob
  // as the name. The integer 50 is A's true score, so that place is lost for its type alone.
  const Damage damages[] = {
      {"Score2", "'abc'", 2, "'abc' is not a valid integer value"},
      {"Score1", "50", 1, "Invalid data type for 'Score1'"},
      {"ScoreName3", "x'00'", 3, "Invalid data type for 'ScoreName3'"},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    // A new file for each damage, so the count of games at the end is 1 each time.
    file = folder / (std::string(damage.name) + ".sqlite");
    Store(GameMode::Regular, Table({{50, "A"}, {40, "B"}, {30, "C"}}));
    SetStored(damage.name, damage.sqlValue);

    const FinishedGameOutcome outcome = RecordFinishedGame(file, {GameMode::Regular, {{"P1", 45}}, NowUtc()});

    EXPECT_EQ(outcome.Failure, std::nullopt);
    EXPECT_THAT(outcome.LeftOut, ElementsAre(TopTenFault{damage.place, damage.reason}));
    std::vector<TopTenEntry> expected = {{50, "A"}, {45, "P1"}, {40, "B"}, {30, "C"}};
    // Places count from 1 and the vector from 0: place 2 is B with 40.
    const TopTenEntry lost = std::vector<TopTenEntry>{{50, "A"}, {40, "B"}, {30, "C"}}[damage.place - 1];
    // The four entries differ, so erasing by value takes out just the lost one. For Score2 that
    // leaves A 50, P1 45 and C 30.
    std::erase(expected, lost);
    EXPECT_EQ(Stored(GameMode::Regular), Table(expected));
    EXPECT_EQ(RawDatabase(file).Single("SELECT count(*) FROM games"), "1");
  }
}

TEST_F(RecordingTest, AStoreThatCannotBeOpenedRecordsNothingAndSaysWhy) {
  // A plain file in the middle of the path makes the system answer with ENOTDIR, whose text both
  // functions must pass on word for word.
  WriteBytes(folder / "blocker", {'x'});
  const auto unreachable = folder / "blocker" / "settings.sqlite";
  EXPECT_EQ(RecordFinishedGame(unreachable, {GameMode::Regular, {{"P1", 60}}, NowUtc()}).Failure, "Not a directory");
  EXPECT_EQ(ResetHighScoreTables(unreachable), "Not a directory");
}

TEST_F(RecordingTest, ResetWritesEmptyPlacesToBothTablesAndKeepsThePassword) {
  Store(GameMode::Regular, FullTable());
  Store(GameMode::Triple, FullTable());
  {
    SettingsStore settings(file);
    ASSERT_TRUE(settings.Open(store::RegularTableKey));
    settings.WriteText(store::Password, "secret");
  }

  EXPECT_EQ(ResetHighScoreTables(file), std::nullopt);

  EXPECT_EQ(Stored(GameMode::Regular), TopTenTable{});
  EXPECT_EQ(Stored(GameMode::Triple), TopTenTable{});
  RawDatabase raw(file);
  // In LIKE the underscore matches any one character, so 'Score_%' also finds the ScoreName rows,
  // which the second condition takes out again. Two tables of ten places give 20.
  EXPECT_EQ(raw.Single("SELECT count(*) FROM vals WHERE name LIKE 'Score_%' "
                       "AND name NOT LIKE 'ScoreName%' AND data = '0' AND typeof(data) = 'text'"),
            "20");
  EXPECT_EQ(raw.Single("SELECT count(*) FROM vals WHERE name LIKE 'ScoreName%' AND data = ''"), "20");
  EXPECT_EQ(raw.Single("SELECT data FROM vals WHERE name = 'Password'"), "secret");
}

}  // namespace
}  // namespace kubaro
