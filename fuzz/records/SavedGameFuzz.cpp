// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
// Any value as an unfinished game of a store, of any storage class: listing it may only give a
// reason, or a game that passes every check, reads back the same from its own text and puts a
// table back exactly as saved.
#include <fuzzer/FuzzedDataProvider.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/game/GameTable.h"
#include "core/records/SavedGameStore.h"
#include "core/records/SettingsStore.h"
#include "core/records/StoreNames.h"

namespace {

using kubaro::SavedGame;

const std::filesystem::path& Folder() {
  static const auto folder = [] {
    const std::filesystem::path shm("/dev/shm");
    auto path = (std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path()) /
                ("kubaro-saved-game-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(path);
    return path;
  }();
  return folder;
}

struct Effects : kubaro::TableEffects {
  void PlaySound(const std::string&) override {}
  void ShowGameOver() override {}
  void ShowPauseMessage() override {}
  kubaro::SetupChoice ReadSetupDialog() override { return {}; }
};

struct Store : kubaro::TableStore {
  void ImportLegacyScoresIfPresent() override {}
  std::optional<bool> ReadSoundSwitch() override { return false; }
  std::optional<kubaro::OptionValues> ReadOptions() override { return kubaro::OptionValues{}; }
  void RecordHighScores(kubaro::GameMode, const std::vector<kubaro::PlayerResult>&) override {}
};

struct Random : kubaro::RandomSource {
  void Reseed() override {}
  int Uniform(int low, int) override { return low; }
};

// A real game's text, so that the fuzzer starts from lines it can change one at a time.
std::string Seed(FuzzedDataProvider& input) {
  SavedGame game;
  game.Players = {{"Ann", kubaro::PlayerKind::Person}, {"Bob", kubaro::PlayerKind::Person}};
  for (auto& open : game.CategoryOpen) open.fill(true);
  game.Mode = input.ConsumeBool() ? kubaro::GameMode::Triple : kubaro::GameMode::Regular;
  return kubaro::WriteSavedGame(game);
}

void Put(const std::filesystem::path& file, FuzzedDataProvider& input) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_stmt* put = nullptr;
  sqlite3_exec(db, "DELETE FROM unfinished_games", nullptr, nullptr, nullptr);
  sqlite3_prepare_v2(db, "INSERT INTO unfinished_games (game, state, copy, saved) VALUES (?1, 'playing', '', '')", -1,
                     &put, nullptr);
  switch (input.ConsumeIntegralInRange(0, 3)) {
    case 0: sqlite3_bind_int64(put, 1, input.ConsumeIntegral<std::int64_t>()); break;
    case 1: {
      const auto bytes = input.ConsumeRandomLengthString(64);
      sqlite3_bind_blob(put, 1, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
      break;
    }
    case 2: {  // a real game's text with one stretch replaced
      std::string text = Seed(input);
      const auto at = input.ConsumeIntegralInRange<std::size_t>(0, text.size());
      const auto length = input.ConsumeIntegralInRange<std::size_t>(0, 12);
      text.replace(at, length, input.ConsumeRandomLengthString(16));
      sqlite3_bind_text(put, 1, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
      break;
    }
    default: {
      const auto text = input.ConsumeRemainingBytesAsString();
      sqlite3_bind_text(put, 1, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
  }
  sqlite3_step(put);
  sqlite3_finalize(put);
  sqlite3_close(db);
}

void CheckRestores(const SavedGame& game) {
  if (kubaro::SavedGameFault(game)) __builtin_trap();
  const auto again = kubaro::ReadSavedGame(kubaro::WriteSavedGame(game));
  if (!std::holds_alternative<SavedGame>(again) || std::get<SavedGame>(again) != game) __builtin_trap();
  Effects effects;
  Store store;
  Random random;
  kubaro::GameTable table(effects, store, random);
  table.FormCreate();
  table.FormActivate();
  table.Resume(game);
  if (table.Saved() != game) __builtin_trap();
  table.RollClick();
  table.CategoryClick(kubaro::Chance);
  table.UndoClick();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  sqlite3_config(SQLITE_CONFIG_LOOKASIDE, 0, 0);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const auto file = Folder() / "settings.sqlite";
  const kubaro::SavedGameStore saved(file, "fuzz", [](std::string_view) { return false; });
  static const bool made = !saved.Save(SavedGame{});
  (void)made;  // the empty game is refused at loading, but saving it made the store and its tables
  Put(file, input);
  for (const kubaro::UnfinishedGame& found : saved.Unfinished()) {
    if (found.Game) CheckRestores(*found.Game);
    if (found.Game.has_value() == !found.Fault.empty()) __builtin_trap();
  }
  return 0;
}
