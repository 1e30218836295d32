// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/records/PlayerGamesCache.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstring>
#include <string>
#include <string_view>

#include "core/records/SettingsStore.h"
#include "core/records/SqliteStatement.h"
#include "core/records/StoreNames.h"

namespace kubaro {
namespace {

// The first byte of every packed game: a later packing is another number, and an older program
// remakes what it cannot read.
constexpr char PackingVersion = 1;

// The player's key in the copies: kind, strength and the name with ASCII letters folded, so that
// it groups as the store's players do.
std::string PlayerKey(const PlayerId& player) {
  return std::string(NameOf(player.Kind)) + "/" + FoldedName(player.Name);
}

// The unsigned integer of a number's size, to pack its bytes.
template <typename Number>
using BitsOf = std::conditional_t<sizeof(Number) == 8, std::uint64_t,
                                  std::conditional_t<sizeof(Number) == 2, std::uint16_t, std::uint8_t>>;

// Little-endian, whatever the machine, so that a store moved to another machine still reads.
template <typename Number>
void Put(std::string& packed, Number value) {
  // bit_cast keeps the exact bits: -2 as a 16-bit number becomes 0xFFFE, and a double is kept
  // without rounding. It needs equal sizes, so a four-byte number, which BitsOf maps to one byte,
  // does not compile.
  const auto bits = std::bit_cast<BitsOf<Number>>(value);
  // The lowest byte goes first: a 16-bit 300 is 0x012C and is written as 2C 01.
  for (std::size_t at = 0; at < sizeof(Number); ++at) packed.push_back(static_cast<char>((bits >> (8 * at)) & 0xFF));
}

// Takes numbers and texts off the front of a packed game, in the order they were put there. It
// only views the bytes, so they must outlive it. A take that finds too few bytes returns nullopt
// and removes nothing, so a shorter take after it can still succeed; callers therefore have to
// check each result.
class Unpacker {
 public:
  explicit Unpacker(std::string_view packed) : rest_(packed) {}

  template <typename Number>
  std::optional<Number> Take() {
    using Bits = BitsOf<Number>;
    if (rest_.size() < sizeof(Number)) return std::nullopt;
    Bits bits = 0;
    for (std::size_t at = 0; at < sizeof(Number); ++at) {
      // The byte passes through unsigned char because a negative char would be sign-extended and
      // set the bits above it. For 2C 01 this gives 0x2C, then 0x2C | 0x0100, which is 300.
      bits |= static_cast<Bits>(static_cast<Bits>(static_cast<unsigned char>(rest_[at])) << (8 * at));
    }
    rest_.remove_prefix(sizeof(Number));
    return std::bit_cast<Number>(bits);
  }
  std::optional<std::string> TakeText(std::size_t length) {
    if (rest_.size() < length) return std::nullopt;
    std::string text(rest_.substr(0, length));
    rest_.remove_prefix(length);
    return text;
  }
  bool AtEnd() const { return rest_.empty(); }

 private:
  std::string_view rest_;
};

// Bits of one byte that tell which of the two doubles follow; 3 means both. An absent value takes
// up no space.
enum Present : std::uint8_t { HasPointsLost = 1, HasLuck = 2 };

// The order and width of these fields are the format, and UnpackPlayer has to take them in the
// same way. A change to either needs a new PackingVersion, or older copies would be read with the
// wrong layout.
void PackPlayer(std::string& packed, GameMode mode, const KeptPlayer& player) {
  Put(packed, static_cast<std::uint8_t>(player.Seat));
  Put(packed, static_cast<std::uint8_t>(player.Kind));
  // The total could be summed from the scores, but it is kept so that UnpackGame can compare the
  // two and reject a damaged copy.
  Put(packed, static_cast<std::int16_t>(player.Total));
  Put(packed, static_cast<std::uint8_t>((player.PointsLost ? HasPointsLost : 0) | (player.Luck ? HasLuck : 0)));
  if (player.PointsLost) Put(packed, *player.PointsLost);
  if (player.Luck) Put(packed, *player.Luck);
  Put(packed, static_cast<std::uint16_t>(player.Name.size()));
  packed += player.Name;
  // Neither columns nor categories are counted in the bytes: the reader derives both from the
  // mode, which PackGame writes ahead of the players.
  for (int column = 1; column <= ColumnsOf(mode); ++column) {
    for (int category = Ones; category <= FiveOfAKind; ++category) {
      Put(packed, static_cast<std::int16_t>(player.Score(category, column)));
    }
  }
}

// The player's seats of the game.
std::string PackGame(const KeptGame& game, const std::vector<const KeptPlayer*>& seats) {
  // Starts as a string of one char. With the eight-byte time, the mode and the seat count, eleven
  // bytes precede the first player.
  std::string packed(1, PackingVersion);
  Put(packed, static_cast<std::int64_t>(game.Finished.time_since_epoch().count()));
  Put(packed, static_cast<std::uint8_t>(game.Mode == GameMode::Triple ? 1 : 0));
  Put(packed, static_cast<std::uint8_t>(seats.size()));
  for (const KeptPlayer* seat : seats) PackPlayer(packed, game.Mode, *seat);
  return packed;
}

std::optional<KeptPlayer> UnpackPlayer(Unpacker& from, GameMode mode) {
  const auto seat = from.Take<std::uint8_t>();
  const auto kind = from.Take<std::uint8_t>();
  const auto total = from.Take<std::int16_t>();
  const auto present = from.Take<std::uint8_t>();
  // The four takes are checked together, so bytes that end early are rejected here. The kind has
  // to be in range before it is cast to PlayerKind below.
  if (!seat || !kind || !total || !present || *seat < 1 || *seat > MaxPlayers || *kind >= PlayerKindNames.size()) {
    return std::nullopt;
  }
  KeptPlayer player;
  player.Seat = *seat;
  player.Kind = static_cast<PlayerKind>(*kind);
  player.Total = *total;
  // The assignment inside the condition is intended: it stores the optional and tests whether a
  // number was there, so a packed 0.0 counts as present. When the bit is not set, nothing is
  // taken.
  if ((*present & HasPointsLost) != 0 && !(player.PointsLost = from.Take<double>())) return std::nullopt;
  if ((*present & HasLuck) != 0 && !(player.Luck = from.Take<double>())) return std::nullopt;
  const auto length = from.Take<std::uint16_t>();
  auto name = length ? from.TakeText(*length) : std::nullopt;
  if (!name) return std::nullopt;
  player.Name = std::move(*name);
  for (int column = 1; column <= ColumnsOf(mode); ++column) {
    for (int category = Ones; category <= FiveOfAKind; ++category) {
      const auto points = from.Take<std::int16_t>();
      if (!points || *points < 0) return std::nullopt;
      // Columns count from 1 but are stored from 0, while the category is the index as it stands.
      player.Scores[static_cast<std::size_t>(column - 1)][static_cast<std::size_t>(category)] = *points;
    }
  }
  return player;
}

// A game as packed, with only the player's seats, each adding up: anything else is no copy of it.
std::optional<KeptGame> UnpackGame(std::int64_t id, std::string_view packed, const PlayerId& player) {
  Unpacker from(packed);
  const auto version = from.Take<char>();
  const auto finished = from.Take<std::int64_t>();
  const auto mode = from.Take<std::uint8_t>();
  const auto seats = from.Take<std::uint8_t>();
  // A missing version is rejected too, since an empty optional is unequal to any number.
  if (version != PackingVersion || !finished || !mode || *mode > 1 || !seats || *seats < 1 || *seats > MaxPlayers) {
    return std::nullopt;
  }
  KeptGame game;
  game.Id = id;
  game.Finished = UtcSeconds(std::chrono::seconds(*finished));
  game.Mode = *mode == 1 ? GameMode::Triple : GameMode::Regular;
  for (int seat = 0; seat < *seats; ++seat) {
    auto kept = UnpackPlayer(from, game.Mode);
    // Each seat has to belong to the player asked for, and its total has to equal the one worked
    // out from its scores.
    if (!kept || !IsPlayer(player, kept->Name, kept->Kind) || kept->Total != SheetTotal(game.Mode, kept->Scores)) {
      return std::nullopt;
    }
    // Seats have to rise strictly: 1 then 3 is accepted, 1 then 1 or 3 then 1 is not.
    if (!game.Players.empty() && game.Players.back().Seat >= kept->Seat) return std::nullopt;
    game.Players.push_back(std::move(*kept));
  }
  // Bytes left over mean that the layout was not the one assumed, even if every field read so far
  // looked valid.
  if (!from.AtEnd()) return std::nullopt;
  return game;
}

// The history version for which the player's copies were complete, or nullopt for a player without
// a stamp; in that case unreadable is left as it was.
std::optional<std::int64_t> StampOf(sqlite3* db, const std::string& key, int* unreadable = nullptr) {
  SqliteStatement stamp(db, "SELECT version, unreadable FROM statistics_players WHERE player = ?1");
  if (!stamp.Bind(1, key).Step()) return std::nullopt;
  if (unreadable != nullptr) *unreadable = stamp.ColumnInt(1);
  return stamp.ColumnInt64(0);
}

void Stamp(sqlite3* db, const std::string& key, std::int64_t version, int unreadable) {
  SqliteStatement stamp(
      db,
      "INSERT INTO statistics_players (player, version, unreadable) VALUES (?1, ?2, ?3) "
      "ON CONFLICT (player) DO UPDATE SET version = excluded.version, unreadable = excluded.unreadable");
  stamp.Bind(1, key).BindInteger(2, version).BindInteger(3, unreadable).Run();
}

void WriteGame(SqliteStatement& insert, const std::string& key, const KeptGame& game,
               const std::vector<const KeptPlayer*>& seats) {
  // The packed string is a temporary that lasts until the end of this expression, so Run belongs
  // in the same chain. The Reset after it readies the caller's one prepared statement for the next
  // game.
  insert.Bind(1, key).BindInteger(2, game.Id).BindBlob(3, PackGame(game, seats)).Run();
  insert.Reset();
}

constexpr std::string_view InsertGame =
    "INSERT OR REPLACE INTO statistics_games (player, game, sheets) VALUES (?1, ?2, ?3)";

// A player can hold several seats of one game. The pointers lead into game.Players and are valid
// only while that vector is unchanged.
std::vector<const KeptPlayer*> SeatsOf(const KeptGame& game, const PlayerId& player) {
  std::vector<const KeptPlayer*> seats;
  for (const KeptPlayer& seat : game.Players) {
    if (IsPlayer(player, seat.Name, seat.Kind)) seats.push_back(&seat);
  }
  return seats;
}

}  // namespace

std::optional<std::int64_t> HistoryVersion(sqlite3* db) {
  // Checked first because SQLite cannot prepare a query on a table that does not exist.
  if (!HasTable(db, "history_version")) return std::nullopt;
  SqliteStatement version(db, "SELECT version FROM history_version WHERE id = 1");
  if (!version.Step()) return std::nullopt;
  return version.ColumnInt64(0);
}

std::optional<HistoryRead> CachedPlayerGames(sqlite3* db, const PlayerId& player) {
  const auto version = HistoryVersion(db);
  if (!version || !HasTable(db, "statistics_games")) return std::nullopt;
  const std::string key = PlayerKey(player);
  HistoryRead read;
  // Copies count only when their stamp equals the current version: a stamp of 41 against a history
  // at 42 is out of date. A player without a stamp gives nullopt, which is unequal as well.
  if (StampOf(db, key, &read.Unreadable) != version) return std::nullopt;
  SqliteStatement games(db, "SELECT game, sheets FROM statistics_games WHERE player = ?1 ORDER BY game");
  games.Bind(1, key);
  while (games.Step()) {
    auto game = UnpackGame(games.ColumnInt64(0), games.ColumnBlob(1), player);
    // One bad copy discards them all, since leaving it out would pass off an incomplete list as
    // the whole history.
    if (!game) return std::nullopt;
    read.Games.push_back(std::move(*game));
  }
  SortOldestFirst(read.Games);
  return read;
}

void CachePlayerGames(const std::filesystem::path& storeFile, const PlayerId& player, const HistoryRead& read,
                      std::int64_t version) {
  if (read.Failure) return;
  // A busy timeout of zero: the copies can be made again at any time, so they are not worth
  // waiting for another program's lock.
  SettingsStore settings(storeFile, std::chrono::milliseconds(0));
  if (!settings.Open(store::RootKey)) return;
  try {
    settings.BeginUpdate();
    sqlite3* db = settings.Connection();
    // Compared inside the update, so no other writer can move the version between this check and
    // the commit. If a game was recorded since the reading, its result is out of date; nothing has
    // been written yet, so returning leaves the store as it was.
    if (HistoryVersion(db) != version) return;
    const std::string key = PlayerKey(player);
    // Rows of games that the new reading no longer holds would otherwise stay and count as current
    // under the new stamp.
    SqliteStatement clear(db, "DELETE FROM statistics_games WHERE player = ?1");
    clear.Bind(1, key).Run();
    SqliteStatement insert(db, InsertGame);
    for (const KeptGame& game : read.Games) WriteGame(insert, key, game, SeatsOf(game, player));
    Stamp(db, key, version, read.Unreadable);
    settings.Commit();
  } catch (const StoreError&) {
    // Not written: the next reading reads the games themselves again.
  }
}

// Extends copies by one newly recorded game instead of having them remade. The game must already
// be counted in the history version, with versionBefore the value from before that. It begins and
// commits no update itself; that is left to the caller.
void AddToCachedGames(sqlite3* db, std::int64_t versionBefore, const KeptGame& game) {
  const auto versionAfter = HistoryVersion(db);
  if (!versionAfter) return;
  SqliteStatement insert(db, InsertGame);
  std::vector<std::string> done;
  for (const KeptPlayer& seat : game.Players) {
    const PlayerId player{seat.Name, seat.Kind};
    const std::string key = PlayerKey(player);
    // A player in two seats is handled once, as SeatsOf already puts both seats into the one row.
    if (std::find(done.begin(), done.end(), key) != done.end()) continue;
    done.push_back(key);
    int unreadable = 0;
    // Only copies that were complete just before this game may move on. With versions 41 and 42, a
    // player stamped 41 gets the game and the stamp 42; one stamped 39 lacks earlier games, and a
    // new stamp would hide that gap.
    if (StampOf(db, key, &unreadable) != versionBefore) continue;
    WriteGame(insert, key, game, SeatsOf(game, player));
    Stamp(db, key, *versionAfter, unreadable);
  }
}

void ForgetCachedGames(sqlite3* db, const PlayerId& player) {
  if (!HasTable(db, "statistics_games")) return;
  const std::string key = PlayerKey(player);
  SqliteStatement games(db, "DELETE FROM statistics_games WHERE player = ?1");
  games.Bind(1, key).Run();
  // The stamp has to go along with the games: left alone at the current version, it would make
  // CachedPlayerGames report a player with no games.
  SqliteStatement stamp(db, "DELETE FROM statistics_players WHERE player = ?1");
  stamp.Bind(1, key).Run();
}

}  // namespace kubaro
