// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/records/EarlierNames.h"

#include <algorithm>
#include <span>
#include <string_view>
#include <utility>

namespace kubaro {
namespace {

// The text that marked a slot not to be carried over; a slot that still holds it stays behind.
constexpr std::string_view MarkedName = "BadNameDontSave";

// The comparison is exact, case included: "Player2" is a default text, "player2" is not.
bool IsDefaultName(const std::string& name) {
  for (int row = 1; row <= MaxPlayers; ++row) {
    if (name == EarlierNames::DefaultName(row)) return true;
  }
  return false;
}

}  // namespace

EarlierNames::EarlierNames(std::filesystem::path storeFile) : storeFile_(std::move(storeFile)) {}

std::string EarlierNames::DefaultName(int row) { return "Player" + std::to_string(row); }

EarlierNames::Reading EarlierNames::Read() const {
  Reading reading;
  SettingsStore settings(storeFile_);
  if (!settings.Open(store::PrevNamesKey, StoreAccess::Read)) return reading;
  for (int slot = 0; slot < store::PrevNameSlots; ++slot) {
    try {
      // A read that throws assigns nothing, so the slot stays empty and is not counted below. The
      // array counts slots from 0, the store from 1.
      reading.Slots[slot] = settings.ReadText(store::PrevName(slot + 1));
    } catch (const StoreError& error) {
      if (!reading.Unreadable) reading.Unreadable = error;
    }
    if (!reading.Slots[slot].empty()) ++reading.Known;
  }
  return reading;
}

void EarlierNames::Save(const Names& names) const {
  SettingsStore settings(storeFile_);
  if (!settings.Open(store::PrevNamesKey)) return;
  // Empty slots are written as well, so that no name of a longer, older history stays behind the
  // new one.
  for (int slot = 0; slot < store::PrevNameSlots; ++slot) settings.WriteText(store::PrevName(slot + 1), names[slot]);
}

EarlierNames::Names EarlierNames::Compose(const Names& earlier, const RowNames& rows, int playerCount) {
  Names history{};
  std::copy(rows.begin(), rows.end(), history.begin());
  // The count must lie between 0 and MaxPlayers: first() has no defined result beyond the span.
  const auto players = std::span(rows).first(static_cast<std::size_t>(playerCount));
  // Earlier names go in right after the players, over the copied texts of the rows not in play.
  // With two players, rows A, B, C, D and earlier names B, E, F, the history begins A, B, E, F.
  auto next = static_cast<std::size_t>(playerCount);
  for (const std::string& name : earlier) {
    if (next == history.size()) break;
    const bool playsNow = std::find(players.begin(), players.end(), name) != players.end();
    if (playsNow || name == MarkedName || IsDefaultName(name)) continue;
    history[next++] = name;
  }
  return history;
}

// Moves the people's rows together, so that the other Compose finds its players at the front.
// Three shown rows A, computer, C and a hidden D become A, C, D and an empty text, with two
// players.
EarlierNames::Names EarlierNames::Compose(const Names& earlier, const RowNames& rows,
                                          const std::array<PlayerKind, MaxPlayers>& kinds, int playerCount) {
  RowNames people{};
  std::size_t next = 0;
  int shownPeople = 0;
  for (int row = 0; row < MaxPlayers; ++row) {
    const bool shown = row < playerCount;
    // The kind of a hidden row is not looked at; its text moves up behind the people.
    if (shown && IsComputer(kinds[static_cast<std::size_t>(row)])) continue;
    if (shown) ++shownPeople;
    people[next++] = rows[static_cast<std::size_t>(row)];
  }
  return Compose(earlier, people, shownPeople);
}

}  // namespace kubaro
