// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game/TableSeams.h"
#include "core/records/SettingsStore.h"

struct sqlite3;

// Every finished game kept in the store (the tables games, game_players and game_entries; see
// SettingsStore.cpp): keeping one inside the top ten's transaction, reading them back, forgetting
// a player.
namespace kubaro {

using UtcSeconds = std::chrono::sys_seconds;

// A player is a name and a kind: names match as the store matches them, without regard to the
// case of ASCII letters, and a computer named "Ann" is not the person Ann.
struct PlayerId {
  std::string Name;
  PlayerKind Kind = PlayerKind::Person;
};

bool SameName(std::string_view a, std::string_view b);
// The name with its ASCII letters made small: two names that are the same name fold alike.
std::string FoldedName(std::string_view name);
bool IsPlayer(const PlayerId& player, std::string_view name, PlayerKind kind);

// The columns of game_entries that hold the categories' points, in category order; the export's too.
inline constexpr std::array<std::string_view, CategoryCount> CategoryKeys = {
    "ones",           "twos",           "threes",         "fours",      "fives",  "sixes",         "three_of_a_kind",
    "four_of_a_kind", "small_straight", "large_straight", "full_house", "chance", "five_of_a_kind"};

// Points of each category (0..12) in each column (1..3, Regular only 1), as counted: a zero
// marker is 0; a Regular five of a kind holds every claim's points together.
using KeptScores = std::array<std::array<int, CategoryCount>, TripleColumns>;

struct KeptPlayer {
  int Seat = 1;
  std::string Name;  // as typed
  PlayerKind Kind = PlayerKind::Person;
  int Total = 0;
  std::optional<double> PointsLost;  // filled by a later review of the game
  std::optional<double> Luck;
  KeptScores Scores{};

  int Score(int category, int column) const {
    return Scores[static_cast<std::size_t>(column - 1)][static_cast<std::size_t>(category)];
  }
};

struct KeptGame {
  std::int64_t Id = 0;
  UtcSeconds Finished{};
  GameMode Mode = GameMode::Regular;
  std::vector<KeptPlayer> Players;  // by seat
};

int ColumnsOf(GameMode mode);

// Games finished at the same time keep their order.
void SortOldestFirst(std::vector<KeptGame>& games);

// What a reading found. Games that another tool left unreadable are skipped and counted; a store
// that cannot be read at all gives its reason and no games.
struct HistoryRead {
  std::vector<KeptGame> Games;  // oldest first
  int Unreadable = 0;
  std::optional<std::string> Failure;
};

// "1 game could not be read", "2 games could not be read"; empty for none.
std::string UnreadableNotice(int count);

// "2026-12-14T18:15:00Z", and back; nullopt for any other text.
std::string IsoUtc(UtcSeconds time);
std::optional<UtcSeconds> ParseIsoUtc(std::string_view text);
UtcSeconds NowUtc();

// Each category's counted points (a zero marker counts 0) in each of the mode's columns, as a
// finished game's sheet is kept.
KeptScores KeptScoresOf(GameMode mode, const PlayerSheet& sheet);
// The total kept scores add up to, as the game adds them: each column's categories and its upper
// bonus, every sum held to a score's range. A kept game whose total is another is no game.
int SheetTotal(GameMode mode, const KeptScores& scores);

// Writes the game into the store's open write transaction: its players in seat order, each with
// every sheet entry of the mode's columns and the total. Throws StoreError.
void KeepGame(sqlite3* db, GameMode mode, const std::vector<PlayerResult>& players, UtcSeconds finished);

class GameHistory {
 public:
  explicit GameHistory(std::filesystem::path storeFile,
                       std::chrono::milliseconds busyTimeout = SettingsStore::DefaultBusyTimeout);

  // Every kept game whole, every player of it; read without the write lock, changing nothing.
  HistoryRead ReadAll() const;
  // The player's games, each with the player's own seats only; from the player's copy of them
  // when it is current (see PlayerGamesCache), otherwise read from the games themselves, and the
  // copy then remade if the store is free.
  HistoryRead ReadPlayer(const PlayerId& player) const;
  // Every player with a kept game, each name as last kept; read from the players' index alone,
  // without their games. Empty when the store cannot be read.
  std::vector<PlayerId> ReadPlayers() const;
  // Removes the player's rows from every kept game, and a game left without players; the top-ten
  // tables stay as they are.
  SaveFailure Forget(const PlayerId& player) const;

 private:
  HistoryRead Read(const PlayerId* player, std::optional<std::int64_t>* staleCopy) const;

  std::filesystem::path storeFile_;
  std::chrono::milliseconds busyTimeout_;
};

}  // namespace kubaro
