// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "core/game/PlayerNames.h"
#include "core/game/SavedGame.h"
#include "core/records/FinishedGameRecord.h"
#include "core/records/GameCsv.h"
#include "core/records/GameHistory.h"
#include "core/records/SavedGameStore.h"
#include "core/records/SheetsThatAddUp.h"
#include "core/records/TempFolder.h"

// Every name the set-up dialog takes is kept whole by the saved game, the history and the export:
// Latin, Cyrillic, CJK and emoji, up to the set-up's longest.
namespace kubaro {
namespace {

using testing_support::AddingUp;
using testing_support::TempFolder;

std::string Repeated(const std::string& character, int times) {
  std::string text;
  for (int at = 0; at < times; ++at) text += character;
  return text;
}

// Names the set-up takes: up to LongestNameCharacters UTF-16 code units (an emoji is two).
std::vector<std::string> LongNames() {
  return {Repeated("a", 65), Repeated("\xD0\x96", 40),               // Ж, 2 bytes
          Repeated("\xE5\x90\x8D", 22),                              // 名, 3 bytes
          Repeated("\xE5\x90\x8D", LongestNameCharacters),           // 768 bytes
          Repeated("\xF0\x9F\x8E\xB2", LongestNameCharacters / 2)};  // 🎲, 4 bytes, two code units
}

SavedGame GameOf(const std::string& name) {
  SavedGame game;
  game.Players = {{name, PlayerKind::Person}, {"Bob", PlayerKind::Person}};
  for (auto& open : game.CategoryOpen) open.fill(true);
  return game;
}

TEST(LongNames, AreKeptWholeByTheSavedGameTheHistoryAndTheExport) {
  TempFolder folder;
  const auto file = folder / "settings.sqlite";
  const SavedGameStore saved(file, "gone", [](std::string_view) { return false; });
  for (const std::string& name : LongNames()) {
    SCOPED_TRACE(std::to_string(name.size()) + " bytes");
    ASSERT_LE(name.size(), LongestNameBytes);
    const auto read = ReadSavedGame(WriteSavedGame(GameOf(name)));
    ASSERT_TRUE(std::holds_alternative<SavedGame>(read)) << std::get<std::string>(read);
    EXPECT_EQ(std::get<SavedGame>(read).Players[0].Name, name);

    ASSERT_EQ(saved.Save(GameOf(name)), std::nullopt);
    const auto games = saved.Unfinished();
    ASSERT_EQ(games.size(), 1u);
    ASSERT_TRUE(games[0].Game.has_value()) << games[0].Fault;
    EXPECT_EQ(games[0].Game->Players[0].Name, name);
    ASSERT_TRUE(saved.Discard(games[0].Id));

    const PlayerResult player = AddingUp(GameMode::Regular, {name, 120, PlayerKind::Person, {}});
    ASSERT_EQ(RecordFinishedGame(file, {GameMode::Regular, {player}, NowUtc()}).Failure, std::nullopt);
    const HistoryRead kept = GameHistory(file).ReadPlayer({name, PlayerKind::Person});
    ASSERT_EQ(kept.Games.size(), 1u);
    EXPECT_EQ(kept.Games[0].Players[0].Name, name);
    EXPECT_NE(GamesCsv(kept.Games).find("," + name + ","), std::string::npos);
    ASSERT_EQ(GameHistory(file).Forget({name, PlayerKind::Person}), std::nullopt);
  }
}

}  // namespace
}  // namespace kubaro
