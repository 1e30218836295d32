// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyTable.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <algorithm>
#include <array>

namespace kubaro::ui {

namespace {

// Keeps one list that ties each command to a key and an English text, and searches it in both
// directions: from a command to its key for display, and from a key press to its command. Both
// searches walk the list from the front, so the first match wins. The list is built at the first
// call and lives until the program ends, so spans and references to it stay valid. Its texts are
// only marked here and are translated when asked for, so the list may be built before a
// translation is loaded.
const std::array<KeyBinding, 23>& Table() {
  // The size is written out and must follow the rows. With one row fewer than 23, the last element
  // would be an empty binding that reads as NewGame, with no key and a null text.
  static const std::array<KeyBinding, 23> table = {{
      {Command::NewGame, QKeySequence(Qt::Key_F2), QT_TRANSLATE_NOOP("KeyTable", "New game")},
      {Command::HighScores, QKeySequence(Qt::Key_F10), QT_TRANSLATE_NOOP("KeyTable", "High scores")},
      {Command::Options, QKeySequence(Qt::CTRL | Qt::Key_O), QT_TRANSLATE_NOOP("KeyTable", "Options")},
      {Command::Exit, QKeySequence(Qt::CTRL | Qt::Key_Q), QT_TRANSLATE_NOOP("KeyTable", "Exit")},
      {Command::Undo, QKeySequence(Qt::CTRL | Qt::Key_Z), QT_TRANSLATE_NOOP("KeyTable", "Undo last move")},
      {Command::Statistics, QKeySequence(Qt::Key_F7), QT_TRANSLATE_NOOP("KeyTable", "Statistics")},
      {Command::UnfinishedGames, QKeySequence(Qt::CTRL | Qt::Key_U), QT_TRANSLATE_NOOP("KeyTable", "Unfinished games")},
      {Command::Advice, QKeySequence(Qt::Key_F5), QT_TRANSLATE_NOOP("KeyTable", "Advice")},
      {Command::Review, QKeySequence(Qt::Key_F6), QT_TRANSLATE_NOOP("KeyTable", "Review game")},
      {Command::ReadMe, QKeySequence(Qt::Key_F1), QT_TRANSLATE_NOOP("KeyTable", "Read Me")},
      {Command::Keys, QKeySequence(Qt::CTRL | Qt::Key_F1), QT_TRANSLATE_NOOP("KeyTable", "Keys")},
      {Command::About, QKeySequence(Qt::SHIFT | Qt::Key_F1), QT_TRANSLATE_NOOP("KeyTable", "About")},
      {Command::Roll, QKeySequence(Qt::Key_Space), QT_TRANSLATE_NOOP("KeyTable", "Roll the dice")},
      {Command::KeepDie1, QKeySequence(Qt::Key_1), QT_TRANSLATE_NOOP("KeyTable", "Keep or release the top left die")},
      {Command::KeepDie2, QKeySequence(Qt::Key_2), QT_TRANSLATE_NOOP("KeyTable", "Keep or release the top right die")},
      {Command::KeepDie3, QKeySequence(Qt::Key_3), QT_TRANSLATE_NOOP("KeyTable", "Keep or release the middle die")},
      {Command::KeepDie4, QKeySequence(Qt::Key_4),
       QT_TRANSLATE_NOOP("KeyTable", "Keep or release the bottom left die")},
      {Command::KeepDie5, QKeySequence(Qt::Key_5),
       QT_TRANSLATE_NOOP("KeyTable", "Keep or release the bottom right die")},
      {Command::Choose, QKeySequence(Qt::Key_Return),
       QT_TRANSLATE_NOOP("KeyTable", "Score the category, or keep the die, that has the focus")},
      {Command::NextPlace, QKeySequence(Qt::Key_Tab), QT_TRANSLATE_NOOP("KeyTable", "Next die or category")},
      {Command::PreviousPlace, QKeySequence(Qt::SHIFT | Qt::Key_Tab),
       QT_TRANSLATE_NOOP("KeyTable", "Previous die or category")},
      {Command::NextCategory, QKeySequence(Qt::Key_Down), QT_TRANSLATE_NOOP("KeyTable", "Next category (or die)")},
      {Command::PreviousCategory, QKeySequence(Qt::Key_Up),
       QT_TRANSLATE_NOOP("KeyTable", "Previous category (or die)")},
  }};
  return table;
}

}  // namespace

std::span<const KeyBinding> KeyBindings() { return Table(); }

QKeySequence KeyOf(Command command) {
  const auto& table = Table();
  const auto found =
      std::find_if(table.begin(), table.end(), [command](const KeyBinding& b) { return b.Action == command; });
  // A command without a row gets an empty sequence, not an error.
  return found == table.end() ? QKeySequence() : found->Key;
}

QString KeyText(const KeyBinding& binding) { return QCoreApplication::translate("KeyTable", binding.Text); }

std::optional<Command> CommandOf(const QKeyEvent& event) {
  // The keypad's Enter has a key code of its own; it is turned into Return because the table lists
  // only that one.
  const int key = event.key() == Qt::Key_Enter ? int(Qt::Key_Return) : event.key();
  // The keypad's digits are the same keys as the row above the letters.
  const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
  // The remaining modifiers must match exactly: F1 gives ReadMe, Ctrl+F1 gives Keys, and Ctrl+F2
  // gives nothing.
  const QKeySequence pressed(QKeyCombination(modifiers, Qt::Key(key)));
  for (const KeyBinding& binding : Table()) {
    if (binding.Key == pressed) return binding.Action;
  }
  return std::nullopt;
}

// Counts from KeepDie1, so the five keep commands must stay next to each other and in order in the
// enum. KeepDie3 gives 2; Roll, just before them, gives -1 and Choose, just after, gives 5, and
// both are turned away.
std::optional<int> KeepPlace(Command command) {
  const int place = static_cast<int>(command) - static_cast<int>(Command::KeepDie1);
  if (place < 0 || place > 4) return std::nullopt;
  return place;
}

}  // namespace kubaro::ui
