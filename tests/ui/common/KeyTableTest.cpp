// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <QKeyEvent>
#include <QLabel>

#include <set>

#include "ui/common/KeyTable.h"
#include "ui/common/KeysPage.h"

namespace kubaro::ui {
namespace {

// Checks the table that ties keys to commands, from the table itself through the lookups to the
// page that shows it to players. KeyBindings is the source: KeyOf goes from a command to its key,
// CommandOf from a key press to its command, and KeysPage has to show the same rows in the same
// order. Keys are compared as portable text, which does not change with the platform.
TEST(KeyTableTest, NoTwoCommandsShareAKeyAndEachHasAKeyAndAText) {
  std::set<QString> keys;
  std::set<Command> commands;
  for (const KeyBinding& binding : KeyBindings()) {
    const QString key = binding.Key.toString(QKeySequence::PortableText);
    EXPECT_FALSE(binding.Key.isEmpty()) << binding.Text;
    EXPECT_FALSE(KeyText(binding).isEmpty()) << key.toStdString();
    // insert gives false in `second` when the value is already in the set, so the message names
    // the repeated key.
    EXPECT_TRUE(keys.insert(key).second) << key.toStdString() << " is bound twice";
    EXPECT_TRUE(commands.insert(binding.Action).second) << binding.Text << " is in the table twice";
  }
}

TEST(KeyTableTest, TheKeysPlayersKnowStayWhereTheyWere) {
  const struct {
    Command Action;
    const char* Key;
  } kept[] = {{Command::NewGame, "F2"},  {Command::HighScores, "F10"}, {Command::Options, "Ctrl+O"},
              {Command::Undo, "Ctrl+Z"}, {Command::Roll, "Space"},     {Command::Advice, "F5"},
              {Command::Review, "F6"},   {Command::KeepDie1, "1"},     {Command::KeepDie5, "5"}};
  for (const auto& each : kept) {
    EXPECT_EQ(KeyOf(each.Action).toString(QKeySequence::PortableText), QString::fromLatin1(each.Key));
  }
}

TEST(KeyTableTest, APressedKeyFindsItsCommand) {
  const struct {
    int Key;
    Qt::KeyboardModifiers Modifiers;
    // Empty means the press belongs to no command: Ctrl+3 must not keep a die, though 3 alone and
    // the keypad's 3 do.
    std::optional<Command> Expected;
  } presses[] = {
      {Qt::Key_Return, Qt::NoModifier, Command::Choose},
      {Qt::Key_Enter, Qt::KeypadModifier, Command::Choose},  // the keypad's Enter
      {Qt::Key_3, Qt::NoModifier, Command::KeepDie3},
      {Qt::Key_3, Qt::KeypadModifier, Command::KeepDie3},
      {Qt::Key_3, Qt::ControlModifier, std::nullopt},
      {Qt::Key_Z, Qt::ControlModifier, Command::Undo},
      {Qt::Key_Z, Qt::NoModifier, std::nullopt},
      {Qt::Key_Space, Qt::NoModifier, Command::Roll},
  };
  for (const auto& press : presses) {
    // The event is built by hand and passed straight to the lookup, so no window or focus is
    // needed.
    const QKeyEvent event(QEvent::KeyPress, press.Key, press.Modifiers);
    EXPECT_EQ(CommandOf(event), press.Expected) << press.Key << " with " << press.Modifiers.toInt();
  }
}

TEST(KeyTableTest, OnlyTheKeepKeysNameAPlaceInReadingOrder) {
  // Places count from 0 while the keys count from 1, so KeepDie5 is place 4.
  EXPECT_EQ(KeepPlace(Command::KeepDie1), 0);
  EXPECT_EQ(KeepPlace(Command::KeepDie5), 4);
  EXPECT_EQ(KeepPlace(Command::Roll), std::nullopt);
  EXPECT_EQ(KeepPlace(Command::Choose), std::nullopt);
}

TEST(KeyTableTest, TheKeysPageListsEveryKeyWithWhatItDoes) {
  KeysPage page;
  const auto bindings = KeyBindings();
  for (std::size_t row = 0; row < bindings.size(); ++row) {
    auto* key = page.findChild<QLabel*>(QStringLiteral("Key%1").arg(row));
    auto* does = page.findChild<QLabel*>(QStringLiteral("Does%1").arg(row));
    ASSERT_NE(key, nullptr) << row;
    ASSERT_NE(does, nullptr) << row;
    // The page shows the platform's own way of writing a key, unlike the portable text compared in
    // the other tests.
    EXPECT_EQ(key->text(), bindings[row].Key.toString(QKeySequence::NativeText));
    EXPECT_EQ(does->text(), KeyText(bindings[row]));
  }
}

}  // namespace
}  // namespace kubaro::ui
