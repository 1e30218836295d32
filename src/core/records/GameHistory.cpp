// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/records/GameHistory.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <set>
#include <utility>

#include "core/game/ScoreArithmetic.h"
#include "core/game/Scoring.h"
#include "core/game/UpperBonus.h"
#include "core/records/PlayerGamesCache.h"
#include "core/records/SqliteStatement.h"
#include "core/records/StoreNames.h"

namespace kubaro {
namespace {

constexpr std::string_view PersonWord = "Person";
constexpr std::string_view ComputerWord = "Computer";

char FoldCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// A value as stored, whatever its storage class, to bind back into a later statement.
using StoredValue = std::unique_ptr<sqlite3_value, decltype(&sqlite3_value_free)>;

// A statement whose columns are looked at by storage class, for rows another tool may have edited.
class Rows {
 public:
  Rows(sqlite3* db, const std::string& sql) : db_(db) {
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement_, nullptr) != SQLITE_OK) Fail();
  }
  ~Rows() { sqlite3_finalize(statement_); }
  Rows(const Rows&) = delete;
  Rows& operator=(const Rows&) = delete;

  void BindText(int index, std::string_view text) {
    if (sqlite3_bind_text64(statement_, index, text.data() != nullptr ? text.data() : "", text.size(), SQLITE_TRANSIENT,
                            SQLITE_UTF8) != SQLITE_OK) {
      Fail();
    }
  }
  void BindInteger(int index, std::int64_t value) {
    if (sqlite3_bind_int64(statement_, index, value) != SQLITE_OK) Fail();
  }
  bool Step() {
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) return true;
    if (result != SQLITE_DONE) Fail();
    return false;
  }
  std::optional<std::int64_t> Integer(int column) const {
    if (sqlite3_column_type(statement_, column) != SQLITE_INTEGER) return std::nullopt;
    return sqlite3_column_int64(statement_, column);
  }
  std::optional<int> IntegerIn(int column, int low, int high) const {
    const auto value = Integer(column);
    if (!value || *value < low || *value > high) return std::nullopt;
    return static_cast<int>(*value);
  }
  std::optional<std::string> Text(int column) const {
    if (sqlite3_column_type(statement_, column) != SQLITE_TEXT) return std::nullopt;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)));
  }
  bool IsNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }
  StoredValue Value(int column) const {
    StoredValue value(sqlite3_value_dup(sqlite3_column_value(statement_, column)), &sqlite3_value_free);
    if (!value) throw StoreError(ErrorText(db_));
    return value;
  }
  int Parameters() const { return sqlite3_bind_parameter_count(statement_); }
  void Reset() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }
  void BindValue(int index, const sqlite3_value* value) {
    if (sqlite3_bind_value(statement_, index, value) != SQLITE_OK) Fail();
  }
  // A number, or nullopt for NULL; false in `valid` for any other storage class.
  std::optional<double> OptionalNumber(int column, bool& valid) const {
    const int type = sqlite3_column_type(statement_, column);
    if (type == SQLITE_NULL) return std::nullopt;
    if (type != SQLITE_INTEGER && type != SQLITE_FLOAT) valid = false;
    return sqlite3_column_double(statement_, column);
  }

 private:
  [[noreturn]] void Fail() const { throw StoreError(ErrorText(db_)); }

  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
};

std::string_view KindWord(PlayerKind kind) { return IsComputer(kind) ? ComputerWord : PersonWord; }

std::optional<PlayerKind> KindOf(const std::optional<std::string>& word, const std::optional<std::string>& strength,
                                 bool strengthIsNull) {
  if (!word) return std::nullopt;
  if (*word == PersonWord) return strengthIsNull ? std::optional(PlayerKind::Person) : std::nullopt;
  if (*word != ComputerWord || !strength) return std::nullopt;
  const auto kind = PlayerKindNamed(*strength);
  return kind && IsComputer(*kind) ? kind : std::nullopt;
}

// A row of game_players is the player's: the name compares without regard to case (the column's collation).
constexpr std::string_view IsThePlayer = "name = ?1 AND kind = ?2 AND strength IS ?3";

// Restricts the games to those a player took part in; empty for every game.
std::string GamesOf(const PlayerId* player) {
  if (player == nullptr) return {};
  return " WHERE id IN (SELECT game FROM game_players WHERE " + std::string(IsThePlayer) + ")";
}

std::string PlayerRows(const PlayerId* player) {
  const std::string all = "SELECT game, seat, name, kind, strength, total, points_lost, luck FROM game_players";
  return player == nullptr ? all : all + " WHERE " + std::string(IsThePlayer);
}

std::string CategoryColumns(std::string_view table) {
  std::string columns;
  for (const auto key : CategoryKeys) columns += ", " + std::string(table) + std::string(key);
  return columns;
}

// Every sheet column's row, or the player's own found through their rows: the other seats are not read.
std::string EntryRows(const PlayerId* player) {
  if (player == nullptr) return "SELECT game, seat, sheet_column" + CategoryColumns("") + " FROM game_entries";
  return "SELECT e.game, e.seat, e.sheet_column" + CategoryColumns("e.") +
         " FROM game_players AS p JOIN game_entries AS e ON e.game = p.game AND e.seat = p.seat"
         " WHERE p.name = ?1 AND p.kind = ?2 AND p.strength IS ?3";
}

void BindPlayer(Rows& rows, const PlayerId* player) {
  if (player == nullptr) return;
  rows.BindText(1, player->Name);
  rows.BindText(2, KindWord(player->Kind));
  if (IsComputer(player->Kind)) rows.BindText(3, NameOf(player->Kind));
}

// A game as its rows come in, with what has been seen of its sheet.
struct GameInProgress {
  KeptGame Game;
  bool Broken = false;
  std::array<int, MaxPlayers + 1> SeatIndex = {-1, -1, -1, -1, -1};  // of Players, by seat
  std::vector<unsigned> ColumnsSeen;                                 // per player: bit column - 1
};

// Rows whose game has no readable row of its own: one unreadable game per distinct value.
struct Strays {
  std::set<std::int64_t> Ids;
  std::set<std::string> Others;

  void Add(const std::optional<std::int64_t>& id, const Rows& rows, int column) {
    if (id) {
      Ids.insert(*id);
    } else {
      Others.insert(rows.Text(column).value_or("?"));
    }
  }
  int Count() const { return static_cast<int>(Ids.size() + Others.size()); }
};

// The games read, by ascending number: rows of players and entries find theirs by a binary
// search, most often the same game as the row before.
class GameList {
 public:
  GameInProgress& Add(std::int64_t id) {
    sorted_ = sorted_ && (games_.empty() || games_.back().Game.Id < id);
    auto& game = games_.emplace_back();
    game.Game.Id = id;
    return game;
  }
  // Called once every game is in (each number once: it is the table's rowid).
  void Seal() {
    if (!sorted_) {
      std::sort(games_.begin(), games_.end(),
                [](const GameInProgress& a, const GameInProgress& b) { return a.Game.Id < b.Game.Id; });
    }
    last_ = games_.end();
  }
  GameInProgress* Find(std::int64_t id) {
    if (last_ != games_.end() && last_->Game.Id == id) return &*last_;
    last_ = std::lower_bound(games_.begin(), games_.end(), id,
                             [](const GameInProgress& game, std::int64_t wanted) { return game.Game.Id < wanted; });
    return last_ != games_.end() && last_->Game.Id == id ? &*last_ : nullptr;
  }
  std::vector<GameInProgress>& Games() { return games_; }

 private:
  std::vector<GameInProgress> games_;
  std::vector<GameInProgress>::iterator last_ = games_.end();
  bool sorted_ = true;
};

std::optional<GameMode> ModeNamed(const std::optional<std::string>& word) {
  if (word == "Regular") return GameMode::Regular;
  if (word == "Triple") return GameMode::Triple;
  return std::nullopt;
}

void ReadGameRows(sqlite3* db, const PlayerId* player, GameList& games) {
  Rows rows(db, "SELECT id, finished, mode FROM games" + GamesOf(player));
  BindPlayer(rows, player);
  while (rows.Step()) {
    const auto id = rows.Integer(0);
    if (!id) continue;  // a rowid is always an integer
    auto& entry = games.Add(*id);
    const auto finished = rows.Text(1);
    const auto when = finished ? ParseIsoUtc(*finished) : std::nullopt;
    const auto mode = ModeNamed(rows.Text(2));
    entry.Broken = !when || !mode;
    if (when) entry.Game.Finished = *when;
    if (mode) entry.Game.Mode = *mode;
  }
  games.Seal();
}

std::optional<KeptPlayer> PlayerOf(const Rows& rows) {
  KeptPlayer kept;
  const auto seat = rows.IntegerIn(1, 1, MaxPlayers);
  const auto name = rows.Text(2);
  const auto kind = KindOf(rows.Text(3), rows.Text(4), rows.IsNull(4));
  const auto total =
      rows.IntegerIn(5, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max());
  bool valid = seat && name && kind && total;
  kept.PointsLost = rows.OptionalNumber(6, valid);
  kept.Luck = rows.OptionalNumber(7, valid);
  if (!valid) return std::nullopt;
  kept.Seat = *seat;
  kept.Name = *name;
  kept.Kind = *kind;
  kept.Total = *total;
  return kept;
}

void ReadPlayerRows(sqlite3* db, const PlayerId* player, GameList& games, Strays& strays) {
  Rows rows(db, PlayerRows(player));
  BindPlayer(rows, player);
  while (rows.Step()) {
    const auto id = rows.Integer(0);
    GameInProgress* found = id ? games.Find(*id) : nullptr;
    if (found == nullptr) {
      strays.Add(id, rows, 0);
      continue;
    }
    auto& game = *found;
    auto kept = PlayerOf(rows);
    auto& index = kept ? game.SeatIndex[static_cast<std::size_t>(kept->Seat)] : game.SeatIndex[0];
    if (!kept || index >= 0) {
      game.Broken = true;
      continue;
    }
    index = static_cast<int>(game.Game.Players.size());
    game.Game.Players.push_back(std::move(*kept));
    game.ColumnsSeen.push_back(0);
  }
}

// One sheet column of a player: the seat and column must be the game's, each category's points a
// score that is not negative.
void TakeEntry(GameInProgress& game, const Rows& rows) {
  const auto seat = rows.IntegerIn(1, 1, MaxPlayers);
  const auto column = rows.IntegerIn(2, 1, ColumnsOf(game.Game.Mode));
  const int index = seat ? game.SeatIndex[static_cast<std::size_t>(*seat)] : -1;
  if (index < 0 || !column) {
    game.Broken = true;
    return;
  }
  const unsigned bit = 1U << (*column - 1);
  auto& seen = game.ColumnsSeen[static_cast<std::size_t>(index)];
  if ((seen & bit) != 0) {
    game.Broken = true;
    return;
  }
  seen |= bit;
  auto& scores = game.Game.Players[static_cast<std::size_t>(index)].Scores[static_cast<std::size_t>(*column - 1)];
  for (int category = Ones; category <= FiveOfAKind; ++category) {
    const auto points = rows.IntegerIn(3 + category, 0, std::numeric_limits<std::int16_t>::max());
    if (!points) {
      game.Broken = true;
      return;
    }
    scores[static_cast<std::size_t>(category)] = *points;
  }
}

void ReadEntryRows(sqlite3* db, const PlayerId* player, GameList& games, Strays& strays) {
  Rows rows(db, EntryRows(player));
  BindPlayer(rows, player);
  while (rows.Step()) {
    const auto id = rows.Integer(0);
    GameInProgress* found = id ? games.Find(*id) : nullptr;
    if (found == nullptr) {
      strays.Add(id, rows, 0);
    } else if (!found->Broken) {
      TakeEntry(*found, rows);
    }
  }
}

// Every row there, and every total the one its sheet adds up to: another tool's edit is no game.
bool IsWhole(const GameInProgress& game) {
  if (game.Broken || game.Game.Players.empty()) return false;
  const unsigned whole = (1U << ColumnsOf(game.Game.Mode)) - 1;
  if (!std::all_of(game.ColumnsSeen.begin(), game.ColumnsSeen.end(),
                   [whole](unsigned seen) { return seen == whole; })) {
    return false;
  }
  return std::all_of(game.Game.Players.begin(), game.Game.Players.end(), [&game](const KeptPlayer& player) {
    return player.Total == SheetTotal(game.Game.Mode, player.Scores);
  });
}

HistoryRead Gather(GameList& games, const Strays& strays) {
  HistoryRead read;
  read.Unreadable = strays.Count();
  read.Games.reserve(games.Games().size());
  for (auto& game : games.Games()) {
    if (!IsWhole(game)) {
      ++read.Unreadable;
      continue;
    }
    std::sort(game.Game.Players.begin(), game.Game.Players.end(),
              [](const KeptPlayer& a, const KeptPlayer& b) { return a.Seat < b.Seat; });
    read.Games.push_back(std::move(game.Game));
  }
  SortOldestFirst(read.Games);
  return read;
}

std::string Number(std::int64_t value) { return std::to_string(value); }

std::string EntryInsert() {
  std::string values = "?1, ?2, ?3";
  for (int category = Ones; category <= FiveOfAKind; ++category) values += ", ?" + std::to_string(4 + category);
  return "INSERT INTO game_entries (game, seat, sheet_column" + CategoryColumns("") + ") VALUES (" + values + ")";
}

// The shortest text that reads back as the same double, whatever the program's locale.
std::string Figure(double value) {
  std::array<char, 32> text{};
  const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
  return std::string(text.data(), end);
}

void KeepPlayer(sqlite3* db, std::int64_t game, GameMode mode, const KeptPlayer& player) {
  SqliteStatement put(db,
                      "INSERT INTO game_players (game, seat, name, kind, strength, total, points_lost, luck) "
                      "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
  put.Bind(1, Number(game)).Bind(2, Number(player.Seat)).Bind(3, player.Name).Bind(4, KindWord(player.Kind));
  if (IsComputer(player.Kind)) put.Bind(5, NameOf(player.Kind));
  put.Bind(6, Number(player.Total));
  if (player.PointsLost) put.Bind(7, Figure(*player.PointsLost));
  if (player.Luck) put.Bind(8, Figure(*player.Luck));
  put.Run();
  SqliteStatement entry(db, EntryInsert());
  for (int column = 1; column <= ColumnsOf(mode); ++column) {
    entry.Bind(1, Number(game)).Bind(2, Number(player.Seat)).Bind(3, Number(column));
    for (int category = Ones; category <= FiveOfAKind; ++category) {
      entry.Bind(4 + category, Number(player.Score(category, column)));
    }
    entry.Run();
    entry.Reset();
  }
}

// A game number above every one in use, also by rows another tool left without their game, so
// that a new game never takes such rows in; nullopt when none is left above them (SQLite then
// picks an unused one).
std::optional<std::int64_t> FreeGameId(sqlite3* db) {
  // Numbers sort below text and bytes: the bounds leave those out and let each maximum be one
  // step down the table's index.
  Rows last(db,
            "SELECT max(last) FROM (SELECT max(id) AS last FROM games"
            " UNION ALL SELECT max(game) FROM game_players WHERE game BETWEEN -9.3e18 AND 9.3e18"
            " UNION ALL SELECT max(game) FROM game_entries WHERE game BETWEEN -9.3e18 AND 9.3e18)");
  if (!last.Step()) return 1;
  const auto whole = last.Integer(0);
  if (whole) return *whole < std::numeric_limits<std::int64_t>::max() ? std::optional(*whole + 1) : std::nullopt;
  bool number = true;
  const auto fraction = last.OptionalNumber(0, number);
  if (!fraction || !number) return 1;
  if (*fraction < -9.2e18) return 1;
  if (*fraction >= 9.2e18) return std::nullopt;
  return static_cast<std::int64_t>(std::floor(*fraction)) + 1;
}

int ParseField(std::string_view text, std::size_t at, std::size_t length) {
  int value = -1;
  const char* first = text.data() + at;
  const auto [end, error] = std::from_chars(first, first + length, value);
  return error == std::errc() && end == first + length ? value : -1;
}

KeptGame KeptGameOf(std::int64_t id, GameMode mode, const std::vector<PlayerResult>& players, UtcSeconds finished) {
  KeptGame game{id, finished, mode, {}};
  for (std::size_t seat = 1; seat <= players.size(); ++seat) {
    const PlayerResult& player = players[seat - 1];
    game.Players.push_back({static_cast<int>(seat), player.Name, player.Kind, player.Score, player.PointsLost,
                            player.Luck, KeptScoresOf(mode, player.Sheet)});
  }
  return game;
}

std::vector<std::int64_t> GamesOfPlayer(sqlite3* db, const PlayerId& player) {
  Rows rows(db, "SELECT DISTINCT game FROM game_players WHERE " + std::string(IsThePlayer));
  BindPlayer(rows, &player);
  std::vector<std::int64_t> games;
  while (rows.Step()) {
    if (const auto id = rows.Integer(0)) games.push_back(*id);
  }
  return games;
}

// The player's rows and entries go; so does a game of theirs left without any player.
void ForgetRows(sqlite3* db, const PlayerId& player) {
  const auto games = GamesOfPlayer(db, player);
  Rows entries(db, "DELETE FROM game_entries WHERE (game, seat) IN (SELECT game, seat FROM game_players WHERE " +
                       std::string(IsThePlayer) + ")");
  BindPlayer(entries, &player);
  entries.Step();
  Rows players(db, "DELETE FROM game_players WHERE " + std::string(IsThePlayer));
  BindPlayer(players, &player);
  players.Step();
  for (const auto game : games) {
    Rows empty(db, "DELETE FROM games WHERE id = ?1 AND NOT EXISTS (SELECT 1 FROM game_players WHERE game = ?1)");
    empty.BindInteger(1, game);
    empty.Step();
  }
}

// A group of the players' index (a name as the column compares names, a kind and a strength) as
// its latest game's row has it.
struct IndexGroup {
  StoredValue Name{nullptr, &sqlite3_value_free};
  StoredValue Kind{nullptr, &sqlite3_value_free};
  StoredValue Strength{nullptr, &sqlite3_value_free};
  std::optional<PlayerId> Player;  // nullopt for a name, kind or strength that is not one
};

// Walks the players' index backwards from one group to the next, one seek each with statements
// prepared once, so that listing the players grows with the players and not with their games.
// Going backwards, the first row of a group is its latest game's.
class PlayerWalk {
 public:
  explicit PlayerWalk(sqlite3* db)
      : first_(db, Query("")),
        afterStrength_(db, Query("WHERE (name, kind, strength) < (?1, ?2, ?3)")),
        afterNoStrength_(db, Query("WHERE (name, kind) < (?1, ?2)")) {}

  // The group before `after` in the index (the last for nullptr). Each step is strictly onwards,
  // whatever another tool stored in the columns; a group that is no player (a computer without a
  // strength beside one with a strength) may be stepped over, as it is not listed anyway.
  std::optional<IndexGroup> Next(const IndexGroup* after) {
    if (after == nullptr) return FirstOf(first_, nullptr);
    const bool noStrength = sqlite3_value_type(after->Strength.get()) == SQLITE_NULL;
    return FirstOf(noStrength ? afterNoStrength_ : afterStrength_, after);
  }

 private:
  static std::string Query(std::string_view condition) {
    return "SELECT name, kind, strength FROM game_players " + std::string(condition) +
           " ORDER BY name DESC, kind DESC, strength DESC, game DESC LIMIT 1";
  }

  static std::optional<IndexGroup> FirstOf(Rows& rows, const IndexGroup* after) {
    rows.Reset();
    if (after != nullptr) {
      const std::array<const sqlite3_value*, 3> values = {after->Name.get(), after->Kind.get(), after->Strength.get()};
      for (int index = 1; index <= rows.Parameters(); ++index) {
        rows.BindValue(index, values[static_cast<std::size_t>(index - 1)]);
      }
    }
    if (!rows.Step()) return std::nullopt;
    IndexGroup group;
    group.Name = rows.Value(0);
    group.Kind = rows.Value(1);
    group.Strength = rows.Value(2);
    const auto name = rows.Text(0);
    const auto kind = KindOf(rows.Text(1), rows.Text(2), rows.IsNull(2));
    if (name && kind) group.Player = PlayerId{*name, *kind};
    return group;
  }

  Rows first_;
  Rows afterStrength_;
  Rows afterNoStrength_;
};

}  // namespace

bool SameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return FoldCase(x) == FoldCase(y); });
}

std::string FoldedName(std::string_view name) {
  std::string folded(name);
  std::transform(folded.begin(), folded.end(), folded.begin(), FoldCase);
  return folded;
}

bool IsPlayer(const PlayerId& player, std::string_view name, PlayerKind kind) {
  return player.Kind == kind && SameName(player.Name, name);
}

void SortOldestFirst(std::vector<KeptGame>& games) {
  const auto older = [](const KeptGame& a, const KeptGame& b) { return a.Finished < b.Finished; };
  if (!std::is_sorted(games.begin(), games.end(), older)) std::stable_sort(games.begin(), games.end(), older);
}

int ColumnsOf(GameMode mode) { return mode == GameMode::Triple ? TripleColumns : 1; }

std::string UnreadableNotice(int count) {
  if (count <= 0) return {};
  return std::to_string(count) + (count == 1 ? " game" : " games") + " could not be read";
}

std::string IsoUtc(UtcSeconds time) {
  const auto day = std::chrono::floor<std::chrono::days>(time);
  const std::chrono::year_month_day date(day);
  const std::chrono::hh_mm_ss clock(time - day);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                static_cast<int>(clock.seconds().count()));
  return text;
}

std::optional<UtcSeconds> ParseIsoUtc(std::string_view text) {
  if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':' ||
      text[19] != 'Z') {
    return std::nullopt;
  }
  const int year = ParseField(text, 0, 4);
  const int month = ParseField(text, 5, 2);
  const int day = ParseField(text, 8, 2);
  const int hour = ParseField(text, 11, 2);
  const int minute = ParseField(text, 14, 2);
  const int second = ParseField(text, 17, 2);
  const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                         std::chrono::day(static_cast<unsigned>(day))};
  if (year < 0 || month < 0 || day < 0 || !date.ok() || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
      second < 0 || second > 59) {
    return std::nullopt;
  }
  return std::chrono::sys_days(date) + std::chrono::hours(hour) + std::chrono::minutes(minute) +
         std::chrono::seconds(second);
}

UtcSeconds NowUtc() { return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()); }

KeptScores KeptScoresOf(GameMode mode, const PlayerSheet& sheet) {
  KeptScores scores{};
  for (int column = 1; column <= ColumnsOf(mode); ++column) {
    for (int category = Ones; category <= FiveOfAKind; ++category) {
      scores[static_cast<std::size_t>(column - 1)][static_cast<std::size_t>(category)] =
          CountedScore(sheet[column][SheetRowOf(category)]);
    }
  }
  return scores;
}

int SheetTotal(GameMode mode, const KeptScores& scores) {
  int total = 0;
  for (int column = 1; column <= ColumnsOf(mode); ++column) {
    const auto& points = scores[static_cast<std::size_t>(column - 1)];
    int upper = 0;
    int sum = 0;
    for (int category = Ones; category <= FiveOfAKind; ++category) {
      sum += points[static_cast<std::size_t>(category)];
      if (category <= Sixes) upper += points[static_cast<std::size_t>(category)];
    }
    if (upper >= BonusThreshold(mode, column)) sum += BonusPoints * ColumnMultiplier(mode, column);
    total += ToScore(sum);
  }
  return ToScore(total);
}

void KeepGame(sqlite3* db, GameMode mode, const std::vector<PlayerResult>& players, UtcSeconds finished) {
  const auto versionBefore = HistoryVersion(db);
  Rows game(db, "INSERT INTO games (id, finished, mode) VALUES (?1, ?2, ?3)");
  if (const auto id = FreeGameId(db)) game.BindInteger(1, *id);
  game.BindText(2, IsoUtc(finished));
  game.BindText(3, mode == GameMode::Triple ? "Triple" : "Regular");
  game.Step();
  const KeptGame kept = KeptGameOf(sqlite3_last_insert_rowid(db), mode, players, finished);
  for (const KeptPlayer& player : kept.Players) KeepPlayer(db, kept.Id, mode, player);
  if (versionBefore) AddToCachedGames(db, *versionBefore, kept);
}

GameHistory::GameHistory(std::filesystem::path storeFile, std::chrono::milliseconds busyTimeout)
    : storeFile_(std::move(storeFile)), busyTimeout_(busyTimeout) {}

HistoryRead GameHistory::ReadAll() const { return Read(nullptr, nullptr); }

HistoryRead GameHistory::ReadPlayer(const PlayerId& player) const {
  std::optional<std::int64_t> version;
  HistoryRead read = Read(&player, &version);
  if (version) CachePlayerGames(storeFile_, player, read, *version);
  return read;
}

// For one player: the copy when it is current; otherwise the games, and in `staleCopy` the count
// of changes they were read at, so that the caller can remake the copy.
HistoryRead GameHistory::Read(const PlayerId* player, std::optional<std::int64_t>* staleCopy) const {
  SettingsStore settings(storeFile_, busyTimeout_);
  if (!settings.Open(store::RootKey, StoreAccess::Read)) return {{}, 0, settings.LastError()};
  sqlite3* db = settings.Connection();
  try {
    if (db == nullptr || !HasTable(db, "games")) return {};
    // One read transaction, so that a game committed half-way through the reading is not torn.
    ExecuteSql(db, "BEGIN");
    if (player != nullptr) {
      if (auto cached = CachedPlayerGames(db, *player)) {
        ExecuteSql(db, "COMMIT");
        return std::move(*cached);
      }
      *staleCopy = HistoryVersion(db);
    }
    GameList games;
    ReadGameRows(db, player, games);
    Strays strays;
    ReadPlayerRows(db, player, games, strays);
    ReadEntryRows(db, player, games, strays);
    ExecuteSql(db, "COMMIT");
    return Gather(games, strays);
  } catch (const StoreError& error) {
    return {{}, 0, error.what()};
  }
}

// Names group as the column compares them, without regard to the case of ASCII letters; each is
// spelled as in the group's latest game.
std::vector<PlayerId> GameHistory::ReadPlayers() const {
  SettingsStore settings(storeFile_, busyTimeout_);
  if (!settings.Open(store::RootKey, StoreAccess::Read)) return {};
  sqlite3* db = settings.Connection();
  std::vector<PlayerId> players;
  try {
    if (db == nullptr || !HasTable(db, "games")) return {};
    ExecuteSql(db, "BEGIN");
    PlayerWalk walk(db);
    for (auto group = walk.Next(nullptr); group; group = walk.Next(&*group)) {
      if (group->Player) players.push_back(std::move(*group->Player));
    }
    std::reverse(players.begin(), players.end());
    ExecuteSql(db, "COMMIT");
  } catch (const StoreError&) {
    return {};
  }
  return players;
}

SaveFailure GameHistory::Forget(const PlayerId& player) const {
  SettingsStore settings(storeFile_, busyTimeout_);
  if (!settings.Open(store::RootKey)) return settings.LastError();
  try {
    settings.BeginUpdate();
    ForgetRows(settings.Connection(), player);
    ForgetCachedGames(settings.Connection(), player);
    settings.Commit();
  } catch (const StoreError& error) {
    return error.what();
  }
  return std::nullopt;
}

}  // namespace kubaro
