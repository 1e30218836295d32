// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/records/SqliteTableStore.h"

#include <system_error>
#include <utility>

#include "core/records/FinishedGameRecord.h"
#include "core/records/LegacyScoreImport.h"
#include "core/records/TopTenTable.h"

namespace kubaro {

SqliteTableStore::SqliteTableStore(std::filesystem::path storeFile, std::filesystem::path workingDirectory,
                                   MessageSink showMessage, MessageSink showError,
                                   std::chrono::milliseconds busyTimeout, Clock clock)
    : storeFile_(std::move(storeFile)),
      workingDirectory_(std::move(workingDirectory)),
      showMessage_(std::move(showMessage)),
      showError_(std::move(showError)),
      busyTimeout_(busyTimeout),
      clock_(std::move(clock)),
      options_(
          storeFile_, [this] { TellOfNewerStore(); }, busyTimeout) {}

void SqliteTableStore::ImportLegacyScoresIfPresent() {
  std::error_code error;
  if (!std::filesystem::exists(workingDirectory_ / LegacyScoreFileName, error) &&
      !std::filesystem::exists(workingDirectory_ / LegacyAsideFileName, error)) {
    return;
  }
  const auto message = ImportLegacyScores(workingDirectory_, storeFile_);
  if (message != LegacyFileNotFound) showMessage_(message);
}

// The options are read at every start, so a store of a newer version is told of here, once.
void SqliteTableStore::TellOfNewerStore() {
  if (toldNewerStore_) return;
  toldNewerStore_ = true;
  showMessage_(std::string(NewerStoreNotice));
}

std::optional<bool> SqliteTableStore::ReadSoundSwitch() {
  try {
    return options_.ReadSoundSwitch();
  } catch (const StoreError& error) {
    // Read while the main window is being made, before the program's error box can catch anything:
    // reported here, and the window's creation goes on with sound as it starts, off.
    showError_(error.what());
    return false;
  }
}

std::optional<OptionValues> SqliteTableStore::ReadOptions() { return options_.Read(); }

// A store that cannot take the game is reported, not thrown: the game is over either way, and its
// last steps still run.
void SqliteTableStore::RecordHighScores(GameMode mode, const std::vector<PlayerResult>& players) {
  FinishedGame game{mode, players, clock_(), {}};
  if (notes_) notes_(game.Players);
  if (inProgress_ != nullptr) game.RemoveInProgress = [this](sqlite3* db) { inProgress_->RemoveOwn(db); };
  const FinishedGameOutcome outcome = RecordFinishedGame(storeFile_, game, busyTimeout_);
  if (outcome.Failure) showError_(std::string(ScoresNotSaved) + *outcome.Failure);
  for (const TopTenFault& fault : outcome.LeftOut)
    showError_(std::string(TopTenPlaceLeftOut) + PlaceFaultText(mode, fault));
}

}  // namespace kubaro
