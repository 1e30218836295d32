// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/game/TableSeams.h"
#include "core/records/GameHistory.h"
#include "core/records/SettingsStore.h"
#include "core/records/TopTenTable.h"

struct sqlite3;

// The end of a game as one unit of work: the game kept with every player's sheet, its people
// entered into the top ten of its mode and the game in progress removed, in one immediate
// transaction. A crash at any moment leaves the game in progress (offered at the next start) or
// the finished game, never neither; two copies finishing at once both get in.
namespace kubaro {

struct FinishedGame {
  GameMode Mode = GameMode::Regular;
  std::vector<PlayerResult> Players{};  // in seat order
  UtcSeconds Finished{};
  // Removes the game in progress inside the transaction; none when empty.
  std::function<void(sqlite3*)> RemoveInProgress{};
};

struct FinishedGameOutcome {
  SaveFailure Failure;               // nothing was kept or removed: the store's reason
  std::vector<TopTenFault> LeftOut;  // top-ten places that could not be read, left out of the merged table
};

// A game without players changes nothing. The game is kept whatever the top ten's state: a place
// that cannot be read is left out of the merge (it costs that place alone), and a game of
// computers alone leaves the table as it is.
FinishedGameOutcome RecordFinishedGame(const std::filesystem::path& storeFile, const FinishedGame& game,
                                       std::chrono::milliseconds busyTimeout = SettingsStore::DefaultBusyTimeout);

}  // namespace kubaro
