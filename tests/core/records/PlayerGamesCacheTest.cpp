// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/records/PlayerGamesCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>

#include "core/game/Scoring.h"
#include "core/records/FinishedGameRecord.h"
#include "core/records/GameHistory.h"
#include "core/records/RawDatabase.h"
#include "core/records/SheetsThatAddUp.h"
#include "core/records/TempFolder.h"

namespace kubaro {
namespace {

using namespace std::chrono_literals;
using testing_support::RawDatabase;
using testing_support::SheetSum;
using testing_support::TempFolder;

// Checks how readings of one player's finished games work with the per-player copies kept in
// statistics_games and statistics_players. Random games are recorded into a temporary store and
// read through GameHistory, while a separate raw SQLite connection inspects, clears or damages the
// rows behind its back. Readings are flattened to text by Described and compared whole with Truth,
// which reads with the copies emptied. Truth also empties them afterwards, so a test that needs a
// copy has to call ReadPlayer again after it.
constexpr UtcSeconds Noon = std::chrono::sys_days(std::chrono::year(2026) / 12 / 14) + 12h;

// A sheet of random entries in the mode's columns, and its total.
PlayerResult RandomPlayer(std::string name, PlayerKind kind, GameMode mode, std::mt19937& random) {
  // The score starts at 0 and is filled in last, from the finished sheet, so total and entries
  // agree.
  PlayerResult player{std::move(name), 0, kind, {}};
  for (int column = 1; column <= ColumnsOf(mode); ++column) {
    for (int category = Ones; category <= FiveOfAKind; ++category) {
      // Entries scale with their column's multiplier: where that is 3, they are multiples of 3
      // from 0 to 90.
      const int points = std::uniform_int_distribution<int>(0, 30)(random) * ColumnMultiplier(mode, column);
      player.Sheet[column][SheetRowOf(category)] = static_cast<std::int16_t>(points);
    }
  }
  player.Score = static_cast<std::int16_t>(SheetSum(mode, player));
  return player;
}

// Everything a reading gives, one line a seat, to compare two readings whole.
std::string Described(const HistoryRead& read) {
  // An absent figure prints as "-", so a lost null cannot pass for a 0. Games and seats are
  // written in the order the reading gave them, so a difference in order fails the comparison too.
  std::ostringstream text;
  text << "unreadable " << read.Unreadable << (read.Failure ? " failure " + *read.Failure : "") << "\n";
  for (const KeptGame& game : read.Games) {
    for (const KeptPlayer& seat : game.Players) {
      text << game.Id << " " << IsoUtc(game.Finished) << " " << static_cast<int>(game.Mode) << " seat " << seat.Seat
           << " " << seat.Name << " " << NameOf(seat.Kind) << " " << seat.Total << " lost "
           << (seat.PointsLost ? std::to_string(*seat.PointsLost) : "-") << " luck "
           << (seat.Luck ? std::to_string(*seat.Luck) : "-") << " |";
      for (const auto& column : seat.Scores) {
        for (const int points : column) text << " " << points;
      }
      text << "\n";
    }
  }
  return text.str();
}

class PlayerGamesCacheTest : public testing::Test {
 protected:
  // ASSERT_EQ returns only from Keep, not from the test that called it: a failed recording is
  // reported, but the test goes on.
  void Keep(GameMode mode, std::vector<PlayerResult> players, UtcSeconds finished) {
    ASSERT_EQ(RecordFinishedGame(file, {mode, std::move(players), finished}).Failure, std::nullopt);
  }
  // A mixed history: both modes, Ann twice in one game under two spellings, a computer named Ann,
  // a review's figures on some seats.
  void KeepMixedGames(int count) {
    // The fixed seed gives the same games on each run with the same standard library.
    std::mt19937 random(5);
    for (int game = 0; game < count; ++game) {
      // The remainders overlap on purpose of variety: game 0 is Triple with figures, game 1 has
      // ANN in a third seat, and game 2 has both figures and the Expert Ann. Stored ids are one
      // higher than this counter, as the tests' id lists show.
      const GameMode mode = game % 3 == 0 ? GameMode::Triple : GameMode::Regular;
      std::vector<PlayerResult> players = {RandomPlayer("Ann", PlayerKind::Person, mode, random),
                                           RandomPlayer("Bob", PlayerKind::Person, mode, random)};
      if (game % 4 == 1) players.push_back(RandomPlayer("ANN", PlayerKind::Person, mode, random));
      if (game % 5 == 2) players.push_back(RandomPlayer("Ann", PlayerKind::Expert, mode, random));
      if (game % 2 == 0) {
        players[0].PointsLost = 0.25 * game;
        players[0].Luck = -1.5 + game;
      }
      // Games 3, 10 and 17 finish before Noon, so the order of finishing differs from the order of
      // ids.
      Keep(mode, players, Noon + std::chrono::hours(game % 7 == 3 ? -game : game));
    }
  }
  // What the games themselves say, read with the copies out of the way.
  std::string Truth(const PlayerId& player) {
    // The first DELETE forces a reading from the games, and the second removes the copy that this
    // reading may have made. Both clear the copies of all players, not only this one's. Each
    // RawDatabase is a temporary that closes at the end of its statement, so it holds no lock
    // while history reads.
    RawDatabase(file).Execute("DELETE FROM statistics_games; DELETE FROM statistics_players");
    const std::string truth = Described(history.ReadPlayer(player));
    RawDatabase(file).Execute("DELETE FROM statistics_games; DELETE FROM statistics_players");
    return truth;
  }
  // Whether the player's copy is there and current.
  bool CopyIsCurrent(const std::string& key) {
    RawDatabase raw(file);
    // A copy is current when the version stored with it equals the one in history_version. A
    // missing copy joins to no row and counts as "0", so false means either stale or absent. The
    // key goes into the SQL as it is and must not hold a quote.
    return raw.Single("SELECT count(*) FROM statistics_players AS p, history_version AS h WHERE p.player = '" + key +
                      "' AND p.version = h.version") == "1";
  }
  std::string CopiedGames(const std::string& key) {
    // Without matching rows group_concat gives one row holding NULL, which RawDatabase turns into
    // an empty string. That is what the tests compare with when no copy is expected.
    return RawDatabase(file).Single("SELECT group_concat(game, ' ') FROM statistics_games WHERE player = '" + key +
                                    "'");
  }

  // Members are built in this order: file needs folder, and history needs file.
  TempFolder folder;
  std::filesystem::path file = folder / "settings.sqlite";
  GameHistory history{file};
  const PlayerId ann{"Ann", PlayerKind::Person};
};

TEST_F(PlayerGamesCacheTest, AReadingMakesTheCopyAndTheCopyReadsBackAsTheGamesThemselves) {
  KeepMixedGames(24);
  const std::string truth = Truth(ann);
  // Thirteen characters take in the line break, so a failure text after the count would make this
  // differ.
  ASSERT_EQ(truth.substr(0, 13), "unreadable 0\n");
  // One heading line, 24 seats of Ann, and 6 of ANN from games 1, 5, 9, 13, 17 and 21. The Expert
  // named Ann adds none, because the kind is part of who a player is.
  ASSERT_EQ(std::count(truth.begin(), truth.end(), '\n'), 1 + 24 + 6) << "every game, twice where she sat twice";

  EXPECT_EQ(Described(history.ReadPlayer(ann)), truth) << "made from the games";
  ASSERT_TRUE(CopyIsCurrent("Person/ann"));
  // The copy's key holds the name in lower case, so another spelling finds the same copy.
  EXPECT_EQ(Described(history.ReadPlayer({"aNN", PlayerKind::Person})), truth) << "read from the copy";
  EXPECT_FALSE(CopyIsCurrent("Person/bob")) << "only the player read gets a copy";
  EXPECT_FALSE(CopyIsCurrent("Expert/ann"));
}

TEST_F(PlayerGamesCacheTest, KeepingAGameAddsItToTheCopiesThatWereCurrentAndNoOthers) {
  KeepMixedGames(6);
  // Only Ann is read, so hers is the one copy in place when the seventh game is kept.
  history.ReadPlayer(ann);
  ASSERT_TRUE(CopyIsCurrent("Person/ann"));
  std::mt19937 random(9);

  Keep(GameMode::Triple,
       {RandomPlayer("Bob", PlayerKind::Person, GameMode::Triple, random),
        RandomPlayer("ann", PlayerKind::Person, GameMode::Triple, random)},
       Noon + 100h);

  EXPECT_TRUE(CopyIsCurrent("Person/ann"));
  EXPECT_EQ(CopiedGames("Person/ann"), "1 2 3 4 5 6 7");
  EXPECT_EQ(CopiedGames("Person/bob"), "") << "Bob had no copy to keep current";
  // Read before Truth is called, since Truth deletes the copy under test.
  const std::string fromCopy = Described(history.ReadPlayer(ann));
  EXPECT_EQ(fromCopy, Truth(ann));
  // 100 hours after noon on 14 December is 16:00 on the 18th. The 1 after the time is the mode's
  // number, and the name keeps the spelling of that game.
  EXPECT_NE(fromCopy.find("7 2026-12-18T16:00:00Z 1 seat 2 ann Person"), std::string::npos) << fromCopy;
}

// A copy is a convenience: one that another tool damaged is read past and remade from the games.
TEST_F(PlayerGamesCacheTest, ADamagedCopyIsRemadeNeverTrusted) {
  // Each edit changes rows of statistics_games only, not the versions that CopyIsCurrent compares.
  // The version alone therefore cannot reveal the damage.
  struct Case {
    const char* What;
    const char* Edit;
  };
  const Case cases[] = {
      {"bytes that are no game", "UPDATE statistics_games SET sheets = x'00ff' WHERE game = 2"},
      {"a game cut short", "UPDATE statistics_games SET sheets = substr(sheets, 1, length(sheets) - 1) WHERE game = 2"},
      {"a game too long", "UPDATE statistics_games SET sheets = sheets || x'00' WHERE game = 2"},
      {"text in place of bytes", "UPDATE statistics_games SET sheets = 'game' WHERE game = 2"},
      {"a later packing", "UPDATE statistics_games SET sheets = x'02' || substr(sheets, 2) WHERE game = 2"},
      {"a total the sheet does not add up to",
       "UPDATE statistics_games SET sheets = substr(sheets, 1, 12) || x'ff7f' || substr(sheets, 15) WHERE game = 2"},
      {"another player's game filed as hers",
       "INSERT INTO statistics_games SELECT 'Person/ann', 99, sheets FROM statistics_games WHERE player = 'Person/bob' "
       "LIMIT 1"},
  };
  KeepMixedGames(5);
  history.ReadPlayer({"Bob", PlayerKind::Person});
  const std::string truth = Truth(ann);
  // Truth has emptied Bob's copy as well. The last case takes a row from it, and without one its
  // INSERT would add nothing.
  history.ReadPlayer({"Bob", PlayerKind::Person});
  for (const Case& each : cases) {
    SCOPED_TRACE(each.What);
    // Makes the copy in the first round; later rounds start from the one remade after the previous
    // damage.
    history.ReadPlayer(ann);
    ASSERT_TRUE(CopyIsCurrent("Person/ann"));
    RawDatabase(file).Execute(each.Edit);

    EXPECT_EQ(Described(history.ReadPlayer(ann)), truth);
    // The exact list also shows that the foreign row, filed as game 99, is gone.
    EXPECT_EQ(CopiedGames("Person/ann"), "1 2 3 4 5") << "remade";
  }
}

// A copy is only read while no row of the kept games changed since it was made, whoever changed it.
TEST_F(PlayerGamesCacheTest, AnyChangeToTheKeptGamesLeavesEveryCopyStale) {
  KeepMixedGames(3);
  // The edits add up from round to round. The second touches only Bob's seat, yet Ann's copy must
  // go stale too, because the version belongs to the whole history and not to a player.
  for (const char* edit : {"UPDATE games SET finished = '2026-01-01T00:00:00Z' WHERE id = 1",
                           "UPDATE game_players SET points_lost = 3 WHERE game = 2 AND seat = 2",
                           "DELETE FROM game_entries WHERE game = 3 AND seat = 2",
                           "INSERT INTO games (finished, mode) VALUES ('2026-01-01T00:00:00Z', 'Regular')"}) {
    SCOPED_TRACE(edit);
    // Both are read again each round, as the previous edit left their copies stale.
    history.ReadPlayer(ann);
    history.ReadPlayer({"Bob", PlayerKind::Person});
    RawDatabase(file).Execute(edit);
    EXPECT_FALSE(CopyIsCurrent("Person/ann"));
    EXPECT_FALSE(CopyIsCurrent("Person/bob"));
  }
  EXPECT_EQ(Described(history.ReadPlayer(ann)), Truth(ann));
}

TEST_F(PlayerGamesCacheTest, ForgettingAPlayerRemovesTheirCopyWithTheirRows) {
  KeepMixedGames(4);
  history.ReadPlayer(ann);
  history.ReadPlayer({"Bob", PlayerKind::Person});
  // Taken while Ann's rows are still there, to compare with Bob's reading after she is forgotten.
  const std::string bob = Truth({"Bob", PlayerKind::Person});
  history.ReadPlayer({"Bob", PlayerKind::Person});

  // Given in a third-party spelling of neither "Ann" nor "ann", the name still stands for all her
  // spellings.
  ASSERT_EQ(history.Forget({"ANN", PlayerKind::Person}), std::nullopt);

  RawDatabase raw(file);
  EXPECT_EQ(raw.Single("SELECT count(*) FROM statistics_games WHERE player = 'Person/ann'"), "0");
  EXPECT_EQ(raw.Single("SELECT count(*) FROM statistics_players WHERE player = 'Person/ann'"), "0");
  EXPECT_TRUE(history.ReadPlayer(ann).Games.empty());
  const std::string bobAfter = Described(history.ReadPlayer({"Bob", PlayerKind::Person}));
  EXPECT_EQ(bobAfter.find(" Ann "), std::string::npos);
  EXPECT_EQ(bobAfter.find(" ANN "), std::string::npos);
  // Bob shared these games with Ann, and his seats, totals and entries must come through
  // unchanged.
  EXPECT_EQ(bobAfter, bob);
}

// Opening the Statistics window while another copy of the game writes: the figures are read
// from the games, and no copy is made rather than waiting for the store.
TEST_F(PlayerGamesCacheTest, ABusyStoreGivesTheGamesWithoutACopy) {
  KeepMixedGames(3);
  // Must come before the lock is taken, since Truth writes to the store. It also leaves no copies,
  // so one found at the end could only come from the reading below.
  const std::string truth = Truth(ann);
  RawDatabase writer(file);
  // Takes SQLite's write lock at once, without changing a row; other connections can still read.
  writer.Execute("BEGIN IMMEDIATE");

  // A wait of 0ms makes this history give up on the lock immediately.
  EXPECT_EQ(Described(GameHistory(file, 0ms).ReadPlayer(ann)), truth);

  writer.Execute("ROLLBACK");
  EXPECT_EQ(CopiedGames("Person/ann"), "");
}

}  // namespace
}  // namespace kubaro
