// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/records/StoreTableStore.h"

#include <system_error>
#include <utility>

#include "core/records/LegacyScoreImport.h"
#include "core/records/StoreNames.h"
#include "core/records/TopTenTable.h"

namespace kubaro {

StoreTableStore::StoreTableStore(std::filesystem::path storeFile,
                                 std::filesystem::path workingDirectory, MessageSink showMessage,
                                 MessageSink showError, std::chrono::milliseconds busyTimeout)
    : storeFile_(std::move(storeFile)),
      workingDirectory_(std::move(workingDirectory)),
      showMessage_(std::move(showMessage)),
      showError_(std::move(showError)),
      busyTimeout_(busyTimeout) {}

void StoreTableStore::ImportLegacyScoresIfPresent() {
  std::error_code error;
  if (!std::filesystem::exists(workingDirectory_ / LegacyScoreFileName, error) &&
      !std::filesystem::exists(workingDirectory_ / LegacyAsideFileName, error)) {
    return;
  }
  const auto message = ImportLegacyScores(workingDirectory_, storeFile_);
  if (message != LegacyFileNotFound) showMessage_(message);
}

// The options are read at every start, so a store of a newer version is told of here, once.
bool StoreTableStore::OpenOptions(SettingsStore& settings) {
  if (!settings.Open(store::OptionsKey, StoreAccess::Read)) return false;
  if (settings.BelongsToNewerVersion() && !toldNewerStore_) {
    toldNewerStore_ = true;
    showMessage_(std::string(NewerStoreNotice));
  }
  return true;
}

std::optional<bool> StoreTableStore::ReadSoundSwitch() {
  SettingsStore settings(storeFile_, busyTimeout_);
  if (!OpenOptions(settings)) return std::nullopt;
  try {
    return store::ReadsOn(settings.ReadText(store::Sound));
  } catch (const StoreError& error) {
    // Read while the main window is being made, before the program's error box can catch anything:
    // reported here, and the window's creation goes on with sound as it starts, off.
    showError_(error.what());
    return false;
  }
}

std::optional<OptionValues> StoreTableStore::ReadOptions() {
  SettingsStore settings(storeFile_, busyTimeout_);
  if (!OpenOptions(settings)) return std::nullopt;
  OptionValues options;
  options.DiceRollSound = settings.ReadText(store::DiceRollSound);
  options.KubaroSound = settings.ReadText(store::KubaroSound);
  options.GameOverSound = settings.ReadText(store::GameOverSound);
  options.Sound = store::ReadsOn(settings.ReadText(store::Sound));
  options.ToolTip = store::ReadsOn(settings.ReadText(store::ToolTip));
  options.TriplePause = store::ReadsOn(settings.ReadText(store::TriplePause));
  return options;
}

// A store that cannot take the game is reported, not thrown: the game is over either way, and its
// last steps still run. A stored score that cannot be read throws, as TableStore says.
void StoreTableStore::RecordHighScores(GameMode mode, const std::vector<PlayerResult>& players) {
  if (const auto failure = kubaro::RecordHighScores(storeFile_, mode, players, busyTimeout_)) {
    showError_(std::string(ScoresNotSaved) + *failure);
  }
}

}  // namespace kubaro
