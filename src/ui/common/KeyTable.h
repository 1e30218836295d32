// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QString>
#include <optional>
#include <span>

class QKeyEvent;

// Every key the game's windows answer, in one place: the menus, the main window and the Keys
// page all read it, so a key is changed here or nowhere.
namespace kubaro::ui {

enum class Command {
  NewGame,
  HighScores,
  Options,
  Statistics,
  UnfinishedGames,
  Exit,
  Undo,
  Advice,
  Review,
  ReadMe,
  Keys,
  About,
  Roll,
  KeepDie1,  // the dice in reading order: top row left to right, then the middle, then the bottom
  KeepDie2,
  KeepDie3,
  KeepDie4,
  KeepDie5,
  Choose,     // scores the category, or keeps the die, that has the focus
  NextPlace,  // the focus to the next die or category
  PreviousPlace,
  NextCategory,
  PreviousCategory,
};

struct KeyBinding {
  Command Action;
  QKeySequence Key;
  const char* Text;  // English; shown through tr() in the "KeyTable" context
};

std::span<const KeyBinding> KeyBindings();
QKeySequence KeyOf(Command command);
// The text of the command in the player's language.
QString KeyText(const KeyBinding& binding);
// The command bound to the key pressed, if any (the keypad's Enter counts as Return).
std::optional<Command> CommandOf(const QKeyEvent& event);
// For the keep keys: the place (0..4) in reading order, or nothing for any other command.
std::optional<int> KeepPlace(Command command);

}  // namespace kubaro::ui
