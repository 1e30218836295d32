// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/StoreTableStore.h"

#include <system_error>
#include <utility>

#include "records/LegacyScoreImport.h"
#include "records/SettingsStore.h"
#include "records/StoreNames.h"
#include "records/TopTenTable.h"

namespace kubaro {

// Serves the game table's store requests from one store file. The two option readers each open
// their own SettingsStore on the options key and close it on return, so no connection is held
// between calls. Importing and recording scores are passed on to free functions, with the import's
// outcome going to showMessage_.
StoreTableStore::StoreTableStore(std::filesystem::path storeFile,
                                 std::filesystem::path workingDirectory, MessageSink showMessage,
                                 MessageSink showError)
    : storeFile_(std::move(storeFile)),
      workingDirectory_(std::move(workingDirectory)),
      showMessage_(std::move(showMessage)),
      showError_(std::move(showError)) {}

void StoreTableStore::ImportLegacyScoresIfPresent() {
  std::error_code error;
  // Without this test every start lacking an old file would show the not-found text. A failed
  // lookup also counts as absent.
  if (!std::filesystem::exists(workingDirectory_ / LegacyScoreFileName, error)) return;
  showMessage_(ImportLegacyScores(workingDirectory_, storeFile_));
}

// No value means the store could not be opened, which differs from false, a switch that reads off.
std::optional<bool> StoreTableStore::ReadSoundSwitch() {
  SettingsStore settings(storeFile_);
  if (!settings.Open(store::OptionsKey)) return std::nullopt;
  try {
    return store::ReadsOn(settings.ReadText(store::Sound));
  } catch (const StoreError& error) {
    // Read while the main window is being made, before the program's error box can catch anything:
    // reported here, and the window's creation goes on with sound as it starts, off.
    showError_(error.what());
    return false;
  }
}

// Unlike ReadSoundSwitch, this lets a StoreError from a wrongly typed value reach the caller.
std::optional<OptionValues> StoreTableStore::ReadOptions() {
  SettingsStore settings(storeFile_);
  if (!settings.Open(store::OptionsKey)) return std::nullopt;
  OptionValues options;
  options.DiceRollSound = settings.ReadText(store::DiceRollSound);
  options.KubaroSound = settings.ReadText(store::KubaroSound);
  options.GameOverSound = settings.ReadText(store::GameOverSound);
  options.Sound = store::ReadsOn(settings.ReadText(store::Sound));
  options.ToolTip = store::ReadsOn(settings.ReadText(store::ToolTip));
  options.TriplePause = store::ReadsOn(settings.ReadText(store::TriplePause));
  return options;
}

void StoreTableStore::RecordHighScores(GameMode mode, const std::vector<PlayerResult>& players) {
  // The qualifier is needed: the bare name would find this member instead of the free function.
  kubaro::RecordHighScores(storeFile_, mode, players);
}

}  // namespace kubaro
