// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/records/FinishedGameRecord.h"

#include <algorithm>

namespace kubaro {
namespace {

// Stores a finished game over one connection: the merged top ten if a person played, then the
// game, then the removal of the one in progress. A StoreError at any step skips the commit, and
// its text becomes the outcome's failure.
bool HasPerson(const std::vector<PlayerResult>& players) {
  return std::any_of(players.begin(), players.end(),
                     [](const PlayerResult& player) { return !IsComputer(player.Kind); });
}

}  // namespace

FinishedGameOutcome RecordFinishedGame(const std::filesystem::path& storeFile, const FinishedGame& game,
                                       std::chrono::milliseconds busyTimeout) {
  FinishedGameOutcome outcome;
  if (game.Players.empty()) return outcome;
  SettingsStore settings(storeFile, busyTimeout);
  if (!settings.Open(TableKey(game.Mode))) {
    outcome.Failure = settings.LastError();
    return outcome;
  }
  try {
    // Begun before the table is read, so that no other copy can change it between this read and
    // the write.
    settings.BeginUpdate();
    if (HasPerson(game.Players)) {
      std::vector<TopTenFault> faults;
      const TopTenTable stored = ReadTopTen(settings, &faults);
      WriteTopTen(settings, MergeResults(stored, game.Players));
      outcome.LeftOut = std::move(faults);
    }
    KeepGame(settings.Connection(), game.Mode, game.Players, game.Finished);
    // Calling an empty std::function would throw an exception that the handler below does not
    // catch.
    if (game.RemoveInProgress) game.RemoveInProgress(settings.Connection());
    settings.Commit();
  } catch (const StoreError& error) {
    outcome.Failure = error.what();  // rolled back as the store closes
    // The merge was undone, so it left no places out.
    outcome.LeftOut.clear();
  }
  return outcome;
}

}  // namespace kubaro
