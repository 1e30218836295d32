// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "core/game/GameState.h"
#include "core/records/SettingsStore.h"
#include "core/records/StoreNames.h"

namespace kubaro {

// The names of earlier players that the set-up dialog offers, ten slots, most recent first:
//   EarlierNames history(storeFile);
//   EarlierNames::Reading read = history.Read();   // offer read.Slots, then report read.Unreadable
//   history.Save(EarlierNames::Compose(read.Slots, rowNames, playerCount));
class EarlierNames {
 public:
  using Names = std::array<std::string, store::PrevNameSlots>;  // Name1..Name10
  using RowNames = std::array<std::string, MaxPlayers>;         // the dialog's name rows, shown or not

  struct Reading {
    Names Slots{};
    int Known = 0;  // how many slots hold a name
    // The first slot that could not be read; it reads empty, and every other slot is still read,
    // so that saving the next history carries the readable names over.
    std::optional<StoreError> Unreadable;
  };

  explicit EarlierNames(std::filesystem::path storeFile);

  // Reads without the write lock; a store that cannot be opened reads as no names.
  Reading Read() const;
  // A store that cannot be opened for writing keeps its names.
  void Save(const Names& names) const;

  // The next history: the rows' names in row order, then the earlier names that are neither one
  // of this game's players nor a default row text, most recent first, ten in all.
  static Names Compose(const Names& earlier, const RowNames& rows, int playerCount);
  // The same when some of the first playerCount rows are the computer's: their names are not kept.
  static Names Compose(const Names& earlier, const RowNames& rows, const std::array<PlayerKind, MaxPlayers>& kinds,
                       int playerCount);
  // What a name row shows until a name is typed: "Player1".."Player4".
  static std::string DefaultName(int row);

 private:
  std::filesystem::path storeFile_;
};

}  // namespace kubaro
