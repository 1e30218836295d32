// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/TableSeams.h"

// What the game table needs of the settings store, over one store file.
namespace kubaro {

class StoreTableStore : public TableStore {
 public:
  using MessageSink = std::function<void(const std::string&)>;

  // showMessage tells how an import went; showError reports a store error that start-up goes on after.
  StoreTableStore(std::filesystem::path storeFile, std::filesystem::path workingDirectory,
                  MessageSink showMessage, MessageSink showError);

  // Imports "elite.dat" when it lies in the working directory and shows how that went.
  void ImportLegacyScoresIfPresent() override;
  // A value that cannot be read (stored with another type) is reported as an error and reads off.
  std::optional<bool> ReadSoundSwitch() override;
  std::optional<OptionValues> ReadOptions() override;
  void RecordHighScores(GameMode mode, const std::vector<PlayerResult>& players) override;

 private:
  std::filesystem::path storeFile_;
  std::filesystem::path workingDirectory_;
  MessageSink showMessage_;
  MessageSink showError_;
};

}  // namespace kubaro
