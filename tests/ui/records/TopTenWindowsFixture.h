// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/records/HighScorePassword.h"
#include "core/records/RawDatabase.h"
#include "core/records/SettingsStore.h"
#include "core/records/StoreNames.h"
#include "core/records/TempFolder.h"
#include "core/records/TopTenTable.h"
#include "ui/records/MaskedEdit.h"
#include "ui/records/TPass.h"
#include "ui/records/TPassWordForm.h"
#include "ui/records/TScoreList.h"
#include "ui/records/TopTenWindows.h"
#include "ui/records/WindowTestSupport.h"

namespace kubaro::testing_support {

// A way the stored password cannot be read, with the store's message for it.
struct UnreadablePassword {
  const char* Name;
  bool HeldByAnotherProgram;  // else stored with another type
  const char* Message;
};

inline const UnreadablePassword UnreadablePasswords[] = {
    {"HeldByAnotherProgram", true, "database is locked"},
    {"StoredWithAnotherType", false, "Invalid data type for 'Password'"},
};

// The Top Ten windows of one run on a temporary store, each registered with a stand-in for the
// program's activation tracker.
class TopTenWindowsTest : public testing::Test {
 protected:
  // Verifying a seeded password stays quick; the dialog itself hashes with the real count.
  static constexpr int SeedIterations = 1000;

  TopTenWindowsTest()
      : storeFile(folder / "settings.sqlite"),
        windows(std::make_unique<TopTenWindows>(TopTenBook(storeFile),
                                                [this](QWidget* form, std::function<void()> formActivate) {
                                                  activation.Register(form, std::move(formActivate));
                                                })) {}

  void SeedTable(std::string_view key, const std::vector<TopTenEntry>& entries) {
    TopTenTable table;
    std::copy(entries.begin(), entries.end(), table.begin());
    SettingsStore settings(storeFile);
    ASSERT_TRUE(settings.Open(key));
    WriteTopTen(settings, table);
  }

  void SeedValue(std::string_view key, std::string_view name, std::string_view value) {
    SettingsStore settings(storeFile);
    ASSERT_TRUE(settings.Open(key));
    settings.WriteText(name, value);
  }

  void SeedPassword(std::string_view password) {
    SeedValue(store::RegularTableKey, store::Password, HashHighScorePassword(password, SeedIterations));
  }

  // Runs read while the stored password cannot be read in the given way; the StoreError with which
  // a reading reports that is expected here. A value of another type stays so afterwards.
  void WhilePasswordUnreadable(const UnreadablePassword& way, const std::function<void()>& read) {
    const auto tryRead = [&] {
      try {
        read();
      } catch (const StoreError& error) {
        EXPECT_STREQ(error.what(), way.Message);
      }
    };
    if (!way.HeldByAnotherProgram) {
      RawDatabase(storeFile).Execute("UPDATE vals SET data = 7 WHERE name = 'Password'");
      tryRead();
      return;
    }
    // Readers read past a writer's transaction; a program in exclusive locking mode keeps them out.
    RawDatabase holder(storeFile);
    holder.Execute("PRAGMA locking_mode = EXCLUSIVE");
    holder.Execute("BEGIN EXCLUSIVE");
    tryRead();
    holder.Execute("COMMIT");
  }

  TopTenTable StoredTable(std::string_view key) {
    SettingsStore settings(storeFile);
    EXPECT_TRUE(settings.Open(key));
    return ReadTopTen(settings);
  }

  std::string StoredPassword() {
    SettingsStore settings(storeFile);
    EXPECT_TRUE(settings.Open(store::RegularTableKey));
    return settings.ReadText(store::Password);
  }

  // A new Top Ten window as the main window's command makes it, its first activation done.
  TScoreList& OpenList() {
    TScoreList& list = windows->OpenScoreList();
    Settle();
    return list;
  }

  static QPushButton& Button(QWidget& window, const char* name) {
    auto* button = window.findChild<QPushButton*>(QString::fromLatin1(name));
    EXPECT_NE(button, nullptr) << name;
    return *button;
  }

  static void Click(QWidget& window, const char* name) {
    Button(window, name).click();
    Settle();
  }

  // Waits until a password check or change handed to another thread is done: the window's button
  // of that request takes clicks again.
  static void WaitUntilDone(QWidget& window, const char* button) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return Button(window, button).isEnabled(); }, HashWaitMs));
    Settle();
  }
  static void WaitUntilDone(TScoreList& list) { WaitUntilDone(list, "ResetScore"); }
  static void WaitUntilDone(TPassWordForm& dialog) { WaitUntilDone(dialog, "OK"); }

  // Whether the window shows that it works: busy pointer, buttons that take no click.
  static bool ShowsWork(QWidget& window, const std::vector<const char*>& buttons) {
    bool idleButton = false;
    for (const char* name : buttons) idleButton = idleButton || Button(window, name).isEnabled();
    return window.cursor().shape() == Qt::BusyCursor && !idleButton;
  }

  static MaskedEdit& Edit(QWidget& window, const char* name) {
    auto* edit = window.findChild<MaskedEdit*>(QString::fromLatin1(name));
    EXPECT_NE(edit, nullptr) << name;
    return *edit;
  }

  static void Type(QWidget& window, const char* name, const QString& text) {
    QTest::keyClicks(&Edit(window, name), text);
  }

  // The texts of a grid, row by row: name, score.
  static std::vector<std::string> GridTexts(TScoreList& list, const char* grid) {
    auto* table = list.findChild<QTableWidget*>(QString::fromLatin1(grid));
    EXPECT_NE(table, nullptr) << grid;
    std::vector<std::string> texts;
    for (int row = 0; row < table->rowCount(); ++row) {
      for (int column = 0; column < table->columnCount(); ++column) {
        texts.push_back(table->item(row, column)->text().toStdString());
      }
    }
    return texts;
  }

  static std::vector<std::string> Rows(const std::vector<std::pair<std::string, std::string>>& shown) {
    std::vector<std::string> texts;
    for (const auto& [name, score] : shown) {
      texts.push_back(name);
      texts.push_back(score);
    }
    while (texts.size() < 2 * store::TablePlaces) {
      texts.push_back("");
      texts.push_back("0");
    }
    return texts;
  }

  static std::vector<std::string> BlankRows() { return std::vector<std::string>(2 * store::TablePlaces); }

  // The password dialog that the list's Password button has opened.
  TPassWordForm& OpenPasswordDialog(TScoreList& list) {
    Click(list, "ChangePass");
    auto dialogs = QApplication::topLevelWidgets();
    for (QWidget* widget : dialogs) {
      if (auto* dialog = qobject_cast<TPassWordForm*>(widget); dialog != nullptr && dialog->isVisible()) return *dialog;
    }
    ADD_FAILURE() << "no password dialog";
    throw std::runtime_error("no password dialog");
  }

  TempFolder folder;
  std::filesystem::path storeFile;
  ActivationStub activation;
  std::unique_ptr<TopTenWindows> windows;
};

}  // namespace kubaro::testing_support
