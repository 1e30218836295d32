// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/records/GameHistory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "core/game/Scoring.h"
#include "core/records/FinishedGameRecord.h"
#include "core/records/RawDatabase.h"
#include "core/records/SheetsThatAddUp.h"
#include "core/records/SqliteTableStore.h"
#include "core/records/StoreNames.h"
#include "core/records/TempFolder.h"
#include "core/records/TopTenTable.h"

namespace kubaro {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing_support::AddingUp;
using testing_support::RawDatabase;
using testing_support::ReadBytes;
using testing_support::SheetSum;
using testing_support::TempFolder;

// Completes the VALUES list of a raw insert into game_entries: game, seat and column come first,
// then one zero for each of the thirteen categories. A different number of zeros would make SQLite
// refuse the whole statement.
const std::string ThirteenZeros = ", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0";
// 2026-12-14T12:00:00Z, the finish time Keep uses unless a test gives another. Games kept with it
// tie on time, so their order in a read then depends on something else.
constexpr UtcSeconds Noon = std::chrono::sys_days(std::chrono::year(2026) / 12 / 14) + 12h;

// A Regular sheet: each category's entry, the five of a kind all its claims together.
PlayerSheet RegularSheet(const std::array<int, CategoryCount>& scores) {
  // Value-initialised, so the rows and columns not written below are zero. A Regular game uses
  // column 1 alone.
  PlayerSheet sheet{};
  // The scores are listed in the order of the category constants, which double as indexes: ones to
  // sixes, then the rest. Moving a number in a caller's list moves it to another category.
  for (int category = Ones; category <= FiveOfAKind; ++category) {
    sheet[1][SheetRowOf(category)] = static_cast<std::int16_t>(scores[static_cast<std::size_t>(category)]);
  }
  return sheet;
}

// A Triple sheet from the points before the multiplier: a zero becomes the column's zero marker.
PlayerSheet TripleSheet(const std::array<int, CategoryCount>& points) {
  PlayerSheet sheet{};
  for (int column = 1; column <= TripleColumns; ++column) {
    for (int category = Ones; category <= FiveOfAKind; ++category) {
      // TripleEntry works out what the cell holds, so one list of points fills all the columns: 23
      // for chance reads back as 46 in column 2. A plain product would lose the difference between
      // a zero scored and a cell not filled.
      sheet[column][SheetRowOf(category)] = TripleEntry(points[static_cast<std::size_t>(category)], column);
    }
  }
  return sheet;
}

// A Regular player whose sheet adds up to the total.
PlayerResult Player(std::string name, int total, PlayerKind kind = PlayerKind::Person) {
  // The listed entries sum to 168 on their own (21 for ones to sixes, 147 for the rest). AddingUp
  // has to reconcile them with the wanted total, because a game whose total and sheet disagree is
  // unreadable later.
  return AddingUp(GameMode::Regular, {std::move(name), static_cast<std::int16_t>(total), kind,
                                      RegularSheet({1, 2, 3, 4, 5, 6, 20, 0, 30, 0, 25, 22, 50})});
}

// Seat order is kept, so a comparison checks who sat where as well as who played.
std::vector<std::string> NamesOf(const KeptGame& game) {
  std::vector<std::string> names;
  for (const auto& player : game.Players) names.push_back(player.Name);
  return names;
}

// The ids stay in the order the read returned them, which lets one comparison check both the
// choice of games and their sorting.
std::vector<std::int64_t> IdsOf(const std::vector<KeptGame>& games) {
  std::vector<std::int64_t> ids;
  for (const auto& game : games) ids.push_back(game.Id);
  return ids;
}

// Gives each test a store path in a temporary folder of its own, with no file there at first.
// Games go in through Keep or RecordFinishedGame, come back through history, and are altered or
// inspected past both with RawDatabase. On a new store the games get ids 1, 2, 3 in the order they
// are kept, and many expectations rest on that.
class GameHistoryTest : public testing::Test {
 protected:
  void Keep(GameMode mode, const std::vector<PlayerResult>& players, UtcSeconds finished = Noon) {
    std::vector<PlayerResult> addingUp;
    // Player fits its sheet to Regular, yet tests pass such players for Triple games too, so the
    // sheet is fitted again to the mode really being kept.
    for (const PlayerResult& player : players) addingUp.push_back(AddingUp(mode, player));
    // A fatal assertion ends only the function it stands in. If keeping fails, Keep returns and
    // the test is marked failed, but the calling test runs on.
    ASSERT_EQ(RecordFinishedGame(file, {mode, addingUp, finished}).Failure, std::nullopt);
  }
  TopTenTable Stored(GameMode mode) {
    SettingsStore settings(file);
    // EXPECT, not ASSERT: a fatal assertion needs a function that returns void, and this one
    // returns a table.
    EXPECT_TRUE(settings.Open(TableKey(mode)));
    return ReadTopTen(settings);
  }
  // The count comes back as text, so tests compare it with "6", not 6. The table name is joined
  // into the SQL as it stands.
  std::string Count(const std::string& table) { return RawDatabase(file).Single("SELECT count(*) FROM " + table); }

  // Members are initialised in the order declared: file is built from folder, and history from
  // file. Reordering them would use a member before it exists.
  TempFolder folder;
  std::filesystem::path file = folder / "settings.sqlite";
  GameHistory history{file};
};

// Follows one Triple game from the recorder to the reader, then looks at the raw rows, so that a
// mistake made the same way in writing and in reading still shows.
TEST_F(GameHistoryTest, AFinishedGameIsKeptWholeBesideItsTopTenEntries) {
  PlayerResult ann{"Ann", 0, PlayerKind::Person, TripleSheet({3, 0, 9, 12, 15, 18, 25, 0, 30, 40, 25, 23, 50})};
  ann.Sheet[1][BonusSheetRow] = 35;  // the bonus row is worked out again from the sheet, not kept
  // Ann's points come to 250 before the multipliers, and columns 1, 2 and 3 together count them
  // six times: 1500. The 35 put in the bonus row would show here if it were added in.
  ann.Score = static_cast<std::int16_t>(SheetSum(GameMode::Triple, ann));
  ASSERT_EQ(ann.Score, 1500);
  // The second player has a non-ASCII letter in the name and is a computer, so the text encoding
  // and the kind with its strength are both covered by one game.
  Keep(GameMode::Triple, {ann, Player("Zoë the Bot", 400, PlayerKind::Expert)});

  const auto read = history.ReadAll();
  ASSERT_EQ(read.Failure, std::nullopt);
  EXPECT_EQ(read.Unreadable, 0);
  ASSERT_EQ(read.Games.size(), 1u);
  const KeptGame& game = read.Games[0];
  EXPECT_EQ(game.Finished, Noon);
  EXPECT_EQ(game.Mode, GameMode::Triple);
  ASSERT_EQ(NamesOf(game), (std::vector<std::string>{"Ann", "Zoë the Bot"}));
  EXPECT_EQ(game.Players[0].Seat, 1);
  EXPECT_EQ(game.Players[0].Kind, PlayerKind::Person);
  EXPECT_EQ(game.Players[0].Total, 1500);
  EXPECT_EQ(game.Players[0].PointsLost, std::nullopt);
  EXPECT_EQ(game.Players[0].Luck, std::nullopt);
  EXPECT_EQ(game.Players[1].Seat, 2);
  EXPECT_EQ(game.Players[1].Kind, PlayerKind::Expert);
  struct Cell {
    int Category, Column, Points;
  };
  // Covers each multiplier and both zeros: ones give 3 in column 1 and 9 in column 3, chance 23 *
  // 2 = 46, five of a kind 50 * 3 = 150. Twos and four of a kind were stored as a column's zero
  // marker and must read back as 0 points.
  for (const Cell& cell : {Cell{Ones, 1, 3}, Cell{Ones, 3, 9}, Cell{Twos, 2, 0}, Cell{FourOfAKind, 3, 0},
                           Cell{Chance, 2, 46}, Cell{FiveOfAKind, 3, 150}}) {
    EXPECT_EQ(game.Players[0].Score(cell.Category, cell.Column), cell.Points) << cell.Category << "/" << cell.Column;
  }
  EXPECT_EQ(Stored(GameMode::Triple), (TopTenTable{TopTenEntry{1500, "Ann"}})) << "computers stay out";
  RawDatabase raw(file);
  EXPECT_EQ(raw.Single("SELECT finished || ' ' || mode FROM games"), "2026-12-14T12:00:00Z Triple");
  // A person has NULL for a strength, shown here as a dash. Every computer has the kind Computer,
  // and its level stands in the strength column.
  EXPECT_THAT(raw.Column("SELECT kind || '/' || ifnull(strength, '-') FROM game_players ORDER BY seat"),
              ElementsAre("Person/-", "Computer/Expert"));
  EXPECT_EQ(Count("game_entries"), "6") << "a row for each sheet column of each player";
  // DISTINCT folds equal rows together, so a single result proves that all six rows hold integers
  // in both columns, zero markers included.
  EXPECT_THAT(raw.Column("SELECT DISTINCT typeof(twos) || typeof(five_of_a_kind) FROM game_entries"),
              ElementsAre("integerinteger"));
}

// The table's store stamps the game with its clock, in UTC.
TEST_F(GameHistoryTest, TheTablesStoreKeepsTheGameAtTheTimeItsClockTells) {
  std::vector<std::string> errors;
  // The last argument replaces the clock, so the finish time can be foreseen: 12:01:30. Errors
  // reach the test only through the callback, which holds a reference to the vector declared
  // before the store.
  SqliteTableStore tableStore(
      file, folder.Path(), {}, [&errors](const std::string& e) { errors.push_back(e); },
      SettingsStore::DefaultBusyTimeout, [] { return Noon + 90s; });

  tableStore.RecordHighScores(GameMode::Regular, {Player("Ann", 215)});

  EXPECT_TRUE(errors.empty());
  const auto read = history.ReadAll();
  ASSERT_EQ(read.Games.size(), 1u);
  EXPECT_EQ(read.Games[0].Finished, Noon + 90s);
  // The 25 is the full house entry from the sheet in Player, unchanged by the fitting to a total
  // of 215.
  EXPECT_EQ(read.Games[0].Players[0].Score(FullHouse, 1), 25);
}

// Both players are computers, so the game enters the history while the top ten still equals an
// empty table.
TEST_F(GameHistoryTest, AGameOfComputersAloneIsKeptAndTheTopTenStaysAsItWas) {
  Keep(GameMode::Regular, {Player("Easy", 180, PlayerKind::Easy), Player("Good", 220, PlayerKind::Good)});

  EXPECT_EQ(history.ReadAll().Games.size(), 1u);
  EXPECT_EQ(Stored(GameMode::Regular), TopTenTable{});
}

// A top ten that another tool damaged costs that place alone: the game is kept all the same.
TEST_F(GameHistoryTest, AGameIsKeptWhateverTheTopTensState) {
  Keep(GameMode::Regular, {Player("Ann", 200)});
  // Text with a letter after the digits is no score. It is written past the store, since the
  // normal path puts whole numbers there.
  RawDatabase(file).Execute("UPDATE vals SET data = '12x' WHERE name = 'Score1'");

  // Calls the recorder directly because Keep looks at Failure alone, and this test also needs
  // LeftOut. The damage has to appear there as one item while Failure stays empty.
  const FinishedGameOutcome outcome = RecordFinishedGame(file, {GameMode::Regular, {Player("Bob", 150)}, NowUtc()});
  EXPECT_EQ(outcome.Failure, std::nullopt);
  ASSERT_EQ(outcome.LeftOut.size(), 1u);
  EXPECT_EQ(Count("games"), "2");
  EXPECT_EQ(Count("game_players"), "2");
}

// A player is a name and a kind; names match without regard to case, as the store's keys do.
TEST_F(GameHistoryTest, APlayersGamesAreThoseOfTheNameInAnyCaseAndTheSameKind) {
  // The games get ids 1 to 5 in this order but finish at 15:00, 13:00, 14:00, 12:00 and 12:00.
  // Time order and id order therefore differ, and a read sorted by id would fail below.
  Keep(GameMode::Regular, {Player("Ann", 100), Player("Bob", 90)}, Noon + 3h);
  Keep(GameMode::Triple, {Player("ANN", 200)}, Noon + 1h);
  Keep(GameMode::Regular, {Player("Ann", 300, PlayerKind::Easy)}, Noon + 2h);
  Keep(GameMode::Regular, {Player("ann", 400, PlayerKind::Expert), Player("Ann", 50, PlayerKind::Easy)}, Noon);
  Keep(GameMode::Regular, {Player("Annie", 500)});

  struct Case {
    PlayerId Who;
    std::vector<std::int64_t> Games;  // oldest first
  };
  // The person Ann played games 1 and 2, and 2 finished first, hence {2, 1}. Annie in game 5
  // belongs to no case, which rules out a match on the start of a name, and a kind that never
  // played gives an empty list, not a failure.
  const Case cases[] = {{{"aNN", PlayerKind::Person}, {2, 1}},
                        {{"Ann", PlayerKind::Easy}, {4, 3}},
                        {{"ANN", PlayerKind::Expert}, {4}},
                        {{"Ann", PlayerKind::Good}, {}},
                        {{"Bob", PlayerKind::Person}, {1}}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.Who.Name + " " + std::string(NameOf(each.Who.Kind)));
    const auto read = history.ReadPlayer(each.Who);
    EXPECT_EQ(IdsOf(read.Games), each.Games);
    EXPECT_EQ(read.Unreadable, 0);
  }
  EXPECT_EQ(NamesOf(history.ReadPlayer({"bob", PlayerKind::Person}).Games[0]), (std::vector<std::string>{"Bob"}))
      << "a player's game comes with their seat alone";
  // Game 4 seats "ann" as Expert and "Ann" as Easy. The names match without case, so only the kind
  // can keep the other seat out.
  EXPECT_EQ(NamesOf(history.ReadPlayer({"Ann", PlayerKind::Easy}).Games[0]), (std::vector<std::string>{"Ann"}));
  // Games 4 and 5 both finished at noon, and the lower id comes first. Then follow 2 at 13:00, 3
  // at 14:00 and 1 at 15:00.
  EXPECT_EQ(IdsOf(history.ReadAll().Games), (std::vector<std::int64_t>{4, 5, 2, 3, 1}));
}

TEST_F(GameHistoryTest, AStoreWithoutGamesReadsEmptyAndOneThatCannotBeReadSaysWhy) {
  EXPECT_TRUE(history.ReadAll().Games.empty()) << "no file yet";
  // Reading must not create the store as a side effect.
  EXPECT_FALSE(std::filesystem::exists(file));
  // A SQLite file starts with a fixed header text. These bytes do not, so SQLite rejects the file
  // and its own message arrives in Failure.
  testing_support::WriteBytes(file, std::vector<unsigned char>(4096, 0x5A));
  const auto read = history.ReadPlayer({"Ann", PlayerKind::Person});
  EXPECT_TRUE(read.Games.empty());
  EXPECT_EQ(read.Failure, "file is not a database");
}

// Rows another tool has edited: the game they belong to is skipped and counted, the others read,
// and the kept games stay as they were. Ann's copy of her games was current before the edit: the
// edit leaves it stale, whatever it changed.
TEST_F(GameHistoryTest, AGameWhoseRowsWereEditedIsSkippedAndCounted) {
  struct Case {
    const char* What;
    std::string Edit;
    int Unreadable;
    int UnreadableOfAnn;  // her read looks at the game's row and her own rows only
  };
  // Each edit touches game 2 alone, between two sound games. The numbers fall on both sides of
  // what a 16-bit score holds (at most 32767): 99999 and 40000 do not fit, while 30000 fits and is
  // caught only because the sheet adds up to something else.
  const Case cases[] = {
      {"a time that is not one", "UPDATE games SET finished = 'yesterday' WHERE id = 2", 1, 1},
      {"a time past the day's end", "UPDATE games SET finished = '2026-12-14T24:00:00Z' WHERE id = 2", 1, 1},
      {"a time as a number", "UPDATE games SET finished = 1765713600 WHERE id = 2", 1, 1},
      {"an unknown mode", "UPDATE games SET mode = 'regular' WHERE id = 2", 1, 1},
      {"a name as bytes", "UPDATE game_players SET name = x'00ff' WHERE game = 2 AND seat = 2", 1, 0},
      {"an unknown kind", "UPDATE game_players SET kind = 'Robot' WHERE game = 2 AND seat = 2", 1, 0},
      {"a person with a strength", "UPDATE game_players SET strength = 'Easy' WHERE game = 2 AND seat = 2", 1, 0},
      {"a computer without one", "UPDATE game_players SET kind = 'Computer' WHERE game = 2 AND seat = 2", 1, 0},
      {"a total in words", "UPDATE game_players SET total = 'lots' WHERE game = 2 AND seat = 2", 1, 0},
      {"a total beyond a score", "UPDATE game_players SET total = 99999 WHERE game = 2 AND seat = 2", 1, 0},
      {"a total as a fraction", "UPDATE game_players SET total = 12.5 WHERE game = 2 AND seat = 2", 1, 0},
      {"a total below zero", "UPDATE game_players SET total = -5 WHERE game = 2 AND seat = 2", 1, 0},
      {"a total the sheet does not add up to", "UPDATE game_players SET total = 30000 WHERE game = 2 AND seat = 2", 1,
       0},
      {"an entry the total does not count", "UPDATE game_entries SET chance = chance + 1 WHERE game = 2 AND seat = 2",
       1, 0},
      {"points lost in words", "UPDATE game_players SET points_lost = 'many' WHERE game = 2 AND seat = 2", 1, 0},
      {"luck as bytes", "UPDATE game_players SET luck = x'01' WHERE game = 2 AND seat = 2", 1, 0},
      {"a fifth seat", "UPDATE game_players SET seat = 5 WHERE game = 2 AND seat = 2", 1, 0},
      {"a missing sheet", "DELETE FROM game_entries WHERE game = 2 AND seat = 2", 1, 0},
      {"an entry in words", "UPDATE game_entries SET fours = 'x' WHERE game = 2 AND seat = 2", 1, 0},
      {"a negative entry", "UPDATE game_entries SET ones = -1 WHERE game = 2 AND seat = 2", 1, 0},
      {"an entry as a fraction", "UPDATE game_entries SET five_of_a_kind = 2.5 WHERE game = 2 AND seat = 2", 1, 0},
      {"an entry beyond a score", "UPDATE game_entries SET chance = 40000 WHERE game = 2 AND seat = 2", 1, 0},
      {"a second column in Regular", "INSERT INTO game_entries VALUES (2, 2, 2" + ThirteenZeros + ")", 1, 0},
      {"a sheet of nobody's seat", "INSERT INTO game_entries VALUES (2, 3, 1" + ThirteenZeros + ")", 1, 0},
      {"Ann's entry in words", "UPDATE game_entries SET sixes = 'six' WHERE game = 2 AND seat = 1", 1, 1},
      {"Ann's total in words", "UPDATE game_players SET total = 'lots' WHERE game = 2 AND seat = 1", 1, 1},
      {"a seat's row gone", "DELETE FROM game_players WHERE game = 2 AND seat = 2", 1, 0},
      {"no game row", "DELETE FROM games WHERE id = 2", 1, 1},
      {"players moved to a game in words", "UPDATE game_players SET game = 'two' WHERE game = 2", 2, 1},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.What);
    // A new file makes the ids start at 1 again, which the edits with id 2 rely on. Removing a
    // file that is not there, as in the first case, is no error.
    std::filesystem::remove(file);
    for (int game = 1; game <= 3; ++game) Keep(GameMode::Regular, {Player("Ann", 100 * game), Player("Bob", 50)});
    // This read has to come before the edit: it makes Ann's copy current. Without it there would
    // be no copy to go stale, and the later reads would prove less.
    ASSERT_EQ(IdsOf(history.ReadPlayer({"Ann", PlayerKind::Person}).Games), (std::vector<std::int64_t>{1, 2, 3}));
    RawDatabase(file).Execute(each.Edit);
    // Taken after the edit, so the comparison at the end of the loop shows what the reads did to
    // the rows, not what the edit did.
    const auto before = RawDatabase(file).KeptGameRows();

    const auto all = history.ReadAll();
    EXPECT_EQ(all.Failure, std::nullopt);
    EXPECT_EQ(IdsOf(all.Games), (std::vector<std::int64_t>{1, 3}));
    // The last case counts two: game 2 is left without players, and the moved player rows name a
    // game 'two' that has no row of its own.
    EXPECT_EQ(all.Unreadable, each.Unreadable);
    const auto ann = history.ReadPlayer({"Ann", PlayerKind::Person});
    // Damage to Bob's rows must not cost Ann her game 2. Damage to the game's row or to her own
    // rows takes it from her list.
    const std::vector<std::int64_t> annsGames =
        each.UnreadableOfAnn == 1 ? std::vector<std::int64_t>{1, 3} : std::vector<std::int64_t>{1, 2, 3};
    EXPECT_EQ(IdsOf(ann.Games), annsGames);
    EXPECT_EQ(ann.Unreadable, each.UnreadableOfAnn);
    EXPECT_EQ(history.ReadPlayer({"ann", PlayerKind::Person}).Unreadable, each.UnreadableOfAnn)
        << "from the remade copy";
    EXPECT_EQ(RawDatabase(file).KeptGameRows(), before);
  }
  // One is singular, more are plural, and zero gives an empty text, so there is nothing to show
  // when every game was read.
  EXPECT_EQ(UnreadableNotice(2), "2 games could not be read");
  EXPECT_EQ(UnreadableNotice(1), "1 game could not be read");
  EXPECT_EQ(UnreadableNotice(0), "");
}

// Rows left behind without their game must not be taken in by the next game kept.
TEST_F(GameHistoryTest, ANewGameTakesANumberAboveEveryStrayRow) {
  Keep(GameMode::Regular, {Player("Ann", 100)});
  // The strays use four game numbers: 7 among the players, and 9, 8.5 and 'abc' among the entries.
  // SQLite sorts text above every number, so a plain maximum would be 'abc'. The next game must
  // still get 10, one above the highest whole number in either table.
  RawDatabase(file).Execute(
      "INSERT INTO game_players VALUES (7, 1, 'Stray', 'Person', NULL, 5, NULL, NULL);"
      "INSERT INTO game_entries VALUES (9, 1, 1" +
      ThirteenZeros + "), (8.5, 1, 1" + ThirteenZeros + "), ('abc', 1, 1" + ThirteenZeros + ");");

  Keep(GameMode::Regular, {Player("Bob", 200)});

  const auto read = history.ReadAll();
  EXPECT_EQ(IdsOf(read.Games), (std::vector<std::int64_t>{1, 10}));
  EXPECT_EQ(NamesOf(read.Games[1]), (std::vector<std::string>{"Bob"}));
  // Each stray number counts as one unreadable game: 7, 8.5, 9 and 'abc'.
  EXPECT_EQ(read.Unreadable, 4);
}

TEST_F(GameHistoryTest, AMissingTableIsAFailureNotACrash) {
  Keep(GameMode::Regular, {Player("Ann", 100)});
  // The two other tables stay sound, so the read must give up entirely; it may not return games
  // without their sheets.
  RawDatabase(file).Execute("DROP TABLE game_entries");

  const auto read = history.ReadAll();
  EXPECT_TRUE(read.Games.empty());
  // An absent Failure becomes an empty text, so the matcher reports a normal test failure. Only
  // the table's name is looked for, not the exact wording.
  EXPECT_THAT(read.Failure.value_or(""), testing::HasSubstr("game_entries"));
}

// The settings are checked whole at every opening, the kept games (megabytes) are not: a damaged
// page of theirs leaves the options and the top ten working and fails only what touches the games.
TEST_F(GameHistoryTest, ADamagedGameTableFailsOnlyTheGames) {
  Keep(GameMode::Regular, {Player("Ann", 100)});
  // The page number is read from the schema because it depends on how many tables and indexes were
  // created before this one.
  const auto page =
      std::stoul(RawDatabase(file).Single("SELECT rootpage FROM sqlite_master WHERE name = 'game_entries'"));
  auto bytes = ReadBytes(file);
  constexpr std::size_t PageSize = 4096;
  // The file has to reach to the end of that page; otherwise the fill below could write past the
  // buffer.
  ASSERT_GE(bytes.size(), page * PageSize);
  // SQLite numbers pages from 1, so page n starts at (n - 1) * 4096: page 5 would start at byte
  // 16384. The first byte of a table's page tells its type, and 0xFF is no valid type, so any use
  // of the page fails.
  std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>((page - 1) * PageSize), 16, 0xFF);
  testing_support::WriteBytes(file, bytes);

  EXPECT_EQ(history.ReadAll().Failure, "database disk image is malformed");
  // Writing fails as well as reading, and Bob's 90 must then be missing from the top ten below:
  // the score and the game go in together or not at all.
  EXPECT_EQ(RecordFinishedGame(file, {GameMode::Regular, {Player("Bob", 90)}, NowUtc()}).Failure,
            "database disk image is malformed");
  SettingsStore settings(file);
  ASSERT_TRUE(settings.Open(store::RegularTableKey));
  EXPECT_EQ(ReadTopTen(settings), (TopTenTable{TopTenEntry{100, "Ann"}})) << "nothing of the failed game went in";
}

TEST_F(GameHistoryTest, AReviewsFiguresAreReadWhereThere) {
  Keep(GameMode::Regular, {Player("Ann", 100), Player("Bob", 90)});
  // Written by SQL, since Keep leaves both figures NULL. Bob in seat 2 keeps his NULL, which must
  // read as no value and not as 0. A negative whole number is a valid luck and reads as -3.0.
  RawDatabase(file).Execute("UPDATE game_players SET points_lost = 12.5, luck = -3 WHERE seat = 1");

  // Copies the game, because the result of ReadAll is gone after this statement. With at(), an
  // empty list throws instead of reading outside the vector.
  const auto game = history.ReadAll().Games.at(0);
  EXPECT_EQ(game.Players[0].PointsLost, 12.5);
  EXPECT_EQ(game.Players[0].Luck, -3.0);
  EXPECT_EQ(game.Players[1].PointsLost, std::nullopt);
}

TEST_F(GameHistoryTest, ForgettingAPlayerRemovesOnlyTheirRowsAndTheGamesLeftEmpty) {
  // Ids 1 to 4: Ann with Bob, Ann alone, Bob alone, and a computer called Ann. Forgetting the
  // person must shorten game 1, remove game 2 and leave 3 and 4 as they are.
  Keep(GameMode::Regular, {Player("Ann", 100), Player("Bob", 90)});
  Keep(GameMode::Regular, {Player("Ann", 200)});
  Keep(GameMode::Regular, {Player("Bob", 300)});
  Keep(GameMode::Regular, {Player("Ann", 400, PlayerKind::Easy)});
  const auto topTen = Stored(GameMode::Regular);

  EXPECT_EQ(history.Forget({"aNN", PlayerKind::Person}), std::nullopt);

  const auto read = history.ReadAll();
  // Game 1 has lost a seat and still reads. That needs Ann's sheet rows to go with her player row,
  // as a sheet without its player makes a game unreadable.
  EXPECT_EQ(read.Unreadable, 0);
  EXPECT_EQ(IdsOf(read.Games), (std::vector<std::int64_t>{1, 3, 4}));
  EXPECT_EQ(NamesOf(read.Games[0]), (std::vector<std::string>{"Bob"}));
  EXPECT_EQ(read.Games[2].Players[0].Kind, PlayerKind::Easy) << "the computer of that name stays";
  // Five sheets were kept and Ann's two are gone, which leaves Bob's in games 1 and 3 and the
  // computer's in game 4.
  EXPECT_EQ(Count("game_entries"), "3");
  // Forgetting concerns the history alone: Ann's high scores keep their places.
  EXPECT_EQ(Stored(GameMode::Regular), topTen);
}

TEST(UtcTime, IsWrittenAndReadAsIsoTextAndNothingElseReads) {
  // A leap day close to midnight, so a mistake in the calendar or in any of the time fields
  // changes the text.
  const UtcSeconds leapDay = std::chrono::sys_days(std::chrono::year(2024) / 2 / 29) + 23h + 59min + 58s;
  EXPECT_EQ(IsoUtc(leapDay), "2024-02-29T23:59:58Z");
  EXPECT_EQ(ParseIsoUtc("2024-02-29T23:59:58Z"), leapDay);
  EXPECT_EQ(ParseIsoUtc(IsoUtc(Noon)), Noon);
  // Many of these have the right length, so each field needs a check of its own: no 29 February in
  // 2026, no month 13, no minute or second 60. Other ways to write UTC, such as +00:00, are
  // refused too, as is a space after the Z.
  for (const char* text :
       {"2026-02-29T00:00:00Z", "2026-12-14 12:00:00Z", "2026-12-14T12:00:00", "2026-12-14T12:00:00+00:00",
        "2026-13-01T00:00:00Z", "2026-12-14T12:60:00Z", "2026-12-14T12:00:60Z", "-026-12-14T12:00:00Z",
        "2026-12-1xT12:00:00Z", "", "2026-12-14T12:00:00Z "}) {
    EXPECT_EQ(ParseIsoUtc(text), std::nullopt) << text;
  }
}

// An older store gains the tables of the finished games at its first write, in the transaction that
// reads its layout again, keeping every key and value and its game in progress.
TEST_F(GameHistoryTest, AnOlderStoreIsBroughtUpAtItsFirstWriteKeepingEveryValue) {
  // Layout 1 in raw SQL, with odd contents on purpose: a number where the store writes text, and
  // high scores whose key has no row in keys. Both must come through unchanged.
  const std::string firstLayout =
      "CREATE TABLE keys (path TEXT PRIMARY KEY COLLATE NOCASE);"
      "CREATE TABLE vals (key TEXT NOT NULL COLLATE NOCASE, name TEXT NOT NULL COLLATE NOCASE, data,"
      "                   PRIMARY KEY (key, name));"
      "CREATE TABLE format (id INTEGER PRIMARY KEY CHECK (id = 1), oldest_writer INTEGER NOT NULL);"
      "INSERT INTO format VALUES (1, 1);"
      "INSERT INTO keys VALUES ('Software\\Hollowmere\\Kubaro\\Options');"
      "INSERT INTO vals VALUES ('Software\\Hollowmere\\Kubaro\\Options', 'Sound', '1'),"
      "                        ('Software\\Hollowmere\\Kubaro\\Options', 'Odd', 7),"
      "                        ('Software\\Hollowmere\\Kubaro\\HighScores\\Regular', 'Score1', '250'),"
      "                        ('Software\\Hollowmere\\Kubaro\\HighScores\\Regular', 'ScoreName1', 'Old');";
  // Layout 2 adds the saved game and the claim on it. The saved text must later be found in
  // unfinished_games.
  const std::string secondLayout =
      firstLayout +
      "CREATE TABLE saved_games (slot TEXT PRIMARY KEY CHECK (slot IN ('current', 'aside')), game NOT NULL);"
      "CREATE TABLE game_claim (id INTEGER PRIMARY KEY CHECK (id = 1), process TEXT NOT NULL, started TEXT NOT NULL);"
      "INSERT INTO saved_games VALUES ('current', 'a game');";
  for (const auto& [layout, sql] : {std::pair{1, firstLayout}, std::pair{2, secondLayout}}) {
    SCOPED_TRACE(layout);
    std::filesystem::remove(file);
    // The layout number is kept in SQLite's user_version, which a new file has at 0, so it must be
    // set for the store to be recognised as an older one.
    RawDatabase(file).Execute(sql + "PRAGMA user_version = " + std::to_string(layout));
    const auto values = RawDatabase(file).AllValues();
    const auto saved = RawDatabase(file).Column("SELECT name FROM sqlite_master WHERE name = 'saved_games'");

    EXPECT_TRUE(history.ReadAll().Games.empty()) << "reading changes nothing";
    EXPECT_EQ(RawDatabase(file).Single("PRAGMA user_version"), std::to_string(layout));
    SettingsStore settings(file);
    // Opening the store this way brings the layout up, even though no value is written. The reads
    // before it must leave the number alone.
    ASSERT_TRUE(settings.Open(store::RootKey));
    settings.Close();

    RawDatabase raw(file);
    EXPECT_EQ(raw.Single("PRAGMA user_version"), std::to_string(SettingsStore::SchemaVersion));
    EXPECT_EQ(raw.Single("SELECT oldest_writer FROM format"), std::to_string(SettingsStore::OldestWriterVersion));
    EXPECT_EQ(raw.AllValues(), values);
    // Only layout 2 has a saved game to carry over; layout 1 has no such table, so nothing is
    // checked for it.
    if (!saved.empty()) {
      EXPECT_EQ(raw.Single("SELECT game FROM unfinished_games"), "a game");
    }
    Keep(GameMode::Regular, {Player("Ann", 300)});
    // The old 250 was readable as a score before and still counts: Ann's 300 goes above it and
    // does not replace it.
    EXPECT_EQ(Stored(GameMode::Regular), (TopTenTable{TopTenEntry{300, "Ann"}, TopTenEntry{250, "Old"}}));
    EXPECT_EQ(history.ReadAll().Games.size(), 1u);
  }
}

// Copies of the game that finish at once on a store of the last layout each bring it up or find it
// brought up, and every game is kept.
TEST_F(GameHistoryTest, CopiesFinishingAtOnceOnAnOlderStoreKeepEveryGame) {
  {
    // Opening creates a store of the current layout. The block ends the connection before the
    // tables are dropped.
    SettingsStore settings(file);
    ASSERT_TRUE(settings.Open(store::OptionsKey));
  }
  RawDatabase(file).Execute(
      "DROP TABLE games; DROP TABLE game_players; DROP TABLE game_entries; PRAGMA user_version = 2");
  constexpr int Copies = 6;
  std::atomic<int> ready = 0;
  std::atomic<int> kept = 0;
  std::vector<std::thread> copies;
  for (int copy = 0; copy < Copies; ++copy) {
    // The copy number is captured by value, as the loop changes it while threads run. The two
    // counters are captured by reference and must outlive every thread.
    copies.emplace_back([this, copy, &ready, &kept] {
      // Each thread reports in and then spins until all six have, so they reach the old store as
      // nearly together as possible. Started one by one, the first could finish the upgrade before
      // the others looked.
      ++ready;
      while (ready < Copies) std::this_thread::yield();
      if (!RecordFinishedGame(file, {GameMode::Regular, {Player("Copy" + std::to_string(copy), 100 + copy)}, NowUtc()})
               .Failure)
        ++kept;
    });
  }
  // Every thread must be joined before kept is read and before the counters go out of scope.
  for (auto& copy : copies) copy.join();

  // A copy that was refused, for instance because the store was busy, shows as a lower count here.
  // The threads themselves assert nothing.
  EXPECT_EQ(kept.load(), Copies);
  EXPECT_EQ(history.ReadAll().Games.size(), static_cast<std::size_t>(Copies));
  EXPECT_EQ(RawDatabase(file).Single("PRAGMA user_version"), std::to_string(SettingsStore::SchemaVersion));
}

}  // namespace
}  // namespace kubaro
