// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game/TableSeams.h"
#include "core/records/GameHistory.h"
#include "core/records/OptionsService.h"
#include "core/records/SavedGameStore.h"
#include "core/records/SettingsStore.h"

// What the game table needs of the settings store, over one store file.
namespace kubaro {

// Followed by the place that was left out: "Regular place 2 ('12x' is not a valid integer value)".
inline constexpr std::string_view TopTenPlaceLeftOut = "A top-ten place that could not be read was left out: ";
// Followed by the store's reason.
inline constexpr std::string_view ScoresNotSaved = "This game and its top-ten entries could not be saved: ";
inline constexpr std::string_view NewerStoreNotice =
    "Your settings belong to a newer version of Kubaro; this version shows them but saves nothing.";

class SqliteTableStore : public TableStore {
 public:
  using MessageSink = std::function<void(const std::string&)>;

  using Clock = std::function<UtcSeconds()>;

  // showMessage tells how an import went; showError reports a store error that the game goes on
  // after; clock tells when a game finished.
  SqliteTableStore(std::filesystem::path storeFile, std::filesystem::path workingDirectory, MessageSink showMessage,
                   MessageSink showError, std::chrono::milliseconds busyTimeout = SettingsStore::DefaultBusyTimeout,
                   Clock clock = NowUtc);

  // Imports "elite.dat" when it lies in the working directory, or was left aside there by an
  // import that was cut short, and shows how that went.
  void ImportLegacyScoresIfPresent() override;
  // Both read without the write lock, so a store that cannot be written still gives its values.
  // A value that cannot be read (stored with another type) is reported as an error and reads off.
  std::optional<bool> ReadSoundSwitch() override;
  std::optional<OptionValues> ReadOptions() override;
  // Keeps the finished game, enters it into the top ten and removes the game in progress, as one
  // unit of work (see FinishedGameRecord.h). A game that cannot be kept is reported with the
  // store's reason, and so is a top-ten place that could not be read and was left out.
  void RecordHighScores(GameMode mode, const std::vector<PlayerResult>& players) override;
  // The game in progress that a finished game removes; none until set.
  void SetGameInProgress(const SavedGameStore& saved) { inProgress_ = &saved; }
  // Adds what others know of the finished game's players (the review's figures) before it is kept.
  using ResultNotes = std::function<void(std::vector<PlayerResult>&)>;
  void SetResultNotes(ResultNotes notes) { notes_ = std::move(notes); }

 private:
  void TellOfNewerStore();

  std::filesystem::path storeFile_;
  std::filesystem::path workingDirectory_;
  MessageSink showMessage_;
  MessageSink showError_;
  std::chrono::milliseconds busyTimeout_;
  Clock clock_;
  bool toldNewerStore_ = false;
  ResultNotes notes_;
  const SavedGameStore* inProgress_ = nullptr;
  OptionsService options_;
};

}  // namespace kubaro
