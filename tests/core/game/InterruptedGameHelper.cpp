// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
// A copy of the game that plays a known game on a store and is killed part-way:
//   kubaro_interrupted_game STORE regular|triple TURNS
// plays TURNS turns with the store keeping the game as the program does, writes "scored" and waits
// to be killed;
//   kubaro_interrupted_game STORE regular|triple last N
// plays every turn but the last, then kills itself at the Nth change to a file of its last scoring
// (the game kept, the top ten, the game in progress removed), or writes "kept" when the scoring
// makes fewer changes.
#include <unistd.h>

#include <deque>
#include <iostream>
#include <string>

#include "core/game/GameTable.h"
#include "core/game/PlayedGames.h"
#include "core/records/CopyLock.h"
#include "core/records/KillingVfs.h"
#include "core/records/SavedGameKeeper.h"
#include "core/records/SqliteTableStore.h"

namespace {

using namespace kubaro;

struct Effects : TableEffects {
  void PlaySound(const std::string&) override {}
  void ShowGameOver() override {}
  void ShowPauseMessage() override {}
  SetupChoice ReadSetupDialog() override { return setup; }
  SetupChoice setup;
};

struct NoStore : TableStore {
  void ImportLegacyScoresIfPresent() override {}
  std::optional<bool> ReadSoundSwitch() override { return false; }
  std::optional<OptionValues> ReadOptions() override { return OptionValues{}; }
  void RecordHighScores(GameMode, const std::vector<PlayerResult>&) override {}
};

// The pauses take the shortest; the faces come as scripted, the last draw of each die its result.
class ScriptedDice : public RandomSource {
 public:
  void Reseed() override {}
  int Uniform(int low, int high) override {
    if (low != 1 || high != 6 || faces_.empty()) return low;
    const int face = faces_.front();
    faces_.pop_front();
    return face;
  }
  void Script(const std::array<int, 5>& finals) {
    constexpr std::array<int, 5> limits = {2, 4, 6, 8, 11};
    for (int step = 1; step <= 10; ++step) {
      for (int die = 0; die < 5; ++die) {
        if (step < limits[die]) faces_.push_back(finals[die]);
      }
    }
  }

 private:
  std::deque<int> faces_;
};

}  // namespace

int main(int argc, char** argv) {
  const bool last = argc == 5 && std::string(argv[3]) == "last";
  if (argc != 4 && !last) {
    std::cerr << "usage: kubaro_interrupted_game STORE regular|triple TURNS|last N\n";
    return 2;
  }
  if (last) testing_support::InstallKillingVfs();
  const GameMode mode = std::string(argv[2]) == "triple" ? GameMode::Triple : GameMode::Regular;
  const auto players = testing_support::PlayersOf(mode);
  Effects effects;
  effects.setup = {static_cast<int>(players.size()), mode, {}, DialogResult::Ok};
  for (std::size_t seat = 0; seat < players.size(); ++seat) effects.setup.Names[seat] = players[seat];
  const CopyLock self(argv[1]);
  const SavedGameStore savedGames(argv[1], self.Token());
  NoStore quiet;
  const auto ignore = [](const std::string&) {};
  SqliteTableStore recording(argv[1], ".", ignore, [](const std::string& error) { std::cerr << error << std::endl; });
  recording.SetGameInProgress(savedGames);
  TableStore& store = last ? static_cast<TableStore&>(recording) : quiet;
  ScriptedDice dice;
  GameTable table(effects, store, dice);
  SavedGameKeeper keeper(table, savedGames);
  table.AddListener(keeper);
  table.FormCreate();
  table.FormActivate();
  table.NewGameClick();
  table.AcceptSetup();
  table.FormActivate();
  const auto turns = testing_support::GameOf(mode);
  const int played = last ? static_cast<int>(turns.size()) - 1 : std::stoi(argv[3]);
  for (int turn = 0; turn <= played; ++turn) {
    if (turn == played && !last) break;
    dice.Script(turns[static_cast<std::size_t>(turn)].Faces);
    table.RollClick();
    if (turn == played) testing_support::KillAtChange(std::stoi(argv[4]));
    table.CategoryClick(turns[static_cast<std::size_t>(turn)].Category);
  }
  if (last) {
    std::cout << (table.IsGameOver() ? "kept" : "not over") << std::endl;
    return 0;
  }
  std::cout << "scored" << std::endl;
  pause();
  return 0;
}
