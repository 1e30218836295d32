// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>

#include "Categories.h"
#include "GameState.h"

// What each control of the main window shows. The core writes it; the window only displays it.
namespace kubaro {

struct CategoryButtonView {
  bool Visible = true;
  std::string Hint;
  bool Blue = false;  // title colour: blue when the category would score, else black
  bool operator==(const CategoryButtonView&) const = default;
};

struct MainViewState {
  std::array<CategoryButtonView, CategoryCount> Categories{};
  OneBased<int, DiceTotal> DieFace{};                             // face drawn in Dice1..Dice5, 0 = nothing drawn yet
  OneBased<bool, DiceTotal> KeepMark{};                           // check1, Check2..Check5
  OneBased<bool, RollsPerTurn> RollLamp{true, true, true, true};  // Roll1..Roll3
  OneBased<bool, MaxPlayers> PlayerMarker{};                      // Player1Show..Player4Show
  std::array<std::array<std::string, GridRowCount>, GridColumnCount> Grid{};  // [column][row]
  bool RollEnabled = true;
  bool ReplayEnabled = true;
  bool UndoEnabled = false;  // the menu item Undo and UndoButton, always together
  bool WindowEnabled = true;
  bool KubrPicVisible = false;
  bool TotalLabelVisible = false;
  bool KubrTotalVisible = false;
  std::string KubrTotalCaption = "0";
  std::string PlayerUpCaption;
  std::string RollHint = "Start a New Game First";
  std::string BonusHint;
  bool operator==(const MainViewState&) const = default;
};

}  // namespace kubaro
