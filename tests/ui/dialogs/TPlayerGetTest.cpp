// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <string>
#include <utility>
#include <vector>

#include "core/records/EarlierNames.h"
#include "core/records/SettingsStore.h"
#include "core/records/StoreNames.h"
#include "ui/app/FormActivation.h"
#include "ui/dialogs/TPlayerGet.h"
#include "ui/records/WindowTestSupport.h"

namespace {

using kubaro::testing_support::ExpectFixedDialog;

using Names = std::vector<std::string>;

// Stands in for the main window and notes what the dialog asks of it.
class FakeMainWindow : public QWidget, public PlayerGetOwner {
 public:
  // Calls go into one list in arrival order, so a test can check the sequence as well as the set
  // of requests.
  void EnableRollFromSetup() override { calls.push_back("EnableRoll"); }
  void GiveFocusFromSetup() override {
    calls.push_back("Focus");
    // Really takes the activation, because tests wait for this window to become active after the
    // dialog closes.
    activateWindow();
  }
  void ShowPlayerUp(const QString& name) override { calls.push_back("PlayerUp " + name.toStdString()); }
  Names calls;
};

// Brings a list to the full number of history slots, filling the tail with empty strings: {"Ann"}
// becomes "Ann" followed by empty entries. A list longer than the slots would be cut.
Names Padded(Names names) {
  names.resize(kubaro::store::PrevNameSlots);
  return names;
}

class PlayerGetTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    storeFile = folder.filePath(QStringLiteral("settings.sqlite")).toStdString();
    tracker.Register(&main);
    MakeDialog(storeFile);
    main.resize(385, 433);
    main.show();
    main.activateWindow();
    // The main window must hold the activation first, so that showing the dialog later is a real
    // change of active window.
    ASSERT_TRUE(QTest::qWaitFor([&] { return main.isActiveWindow(); }));
  }

  // Builds a dialog on the given store and may be called again within a test. The old dialog goes
  // before the history it was built on is replaced. The callback looks up the member when it runs,
  // so it reaches the current dialog.
  void MakeDialog(const std::filesystem::path& file) {
    dialog.reset();
    history = std::make_unique<kubaro::EarlierNames>(file);
    dialog = std::make_unique<TPlayerGet>(*history, main);
    tracker.Register(dialog.get(), [this] { dialog->FormActivate(); });
  }

  // New Game: the dialog is shown and becomes active.
  void Open() {
    dialog->show();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->isActiveWindow(); }));
  }

  template <typename T>
  T* Control(const QString& name) {
    // A missing control is recorded as a failure but null is still returned, so a caller that
    // dereferences the result would crash the test.
    T* control = dialog->findChild<T*>(name);
    EXPECT_NE(control, nullptr) << name.toStdString();
    return control;
  }
  QComboBox* NameBox(int row) { return Control<QComboBox>(QStringLiteral("PlayerName%1").arg(row)); }

  // Picks the player count from the length of the list, then fills that many boxes. Three names
  // click Player3 and set PlayerName1 to PlayerName3; rows count from 1, the list from 0.
  void Choose(const Names& names) {
    QTest::mouseClick(Control<QRadioButton>(QStringLiteral("Player%1").arg(names.size())), Qt::LeftButton);
    for (std::size_t row = 1; row <= names.size(); ++row) {
      NameBox(static_cast<int>(row))->setEditText(QString::fromStdString(names[row - 1]));
    }
  }

  // The dialog has to be active before the names are set, since an activation puts the default
  // texts back into the boxes.
  void Confirm(const Names& names) {
    Open();
    Choose(names);
    QTest::mouseClick(Control<QPushButton>(QStringLiteral("OK")), Qt::LeftButton);
  }

  // Writes every slot, not just the names given, so a shorter list leaves nothing behind from an
  // earlier one.
  void WriteHistory(const Names& names) {
    kubaro::SettingsStore store(storeFile);
    ASSERT_TRUE(store.Open(kubaro::store::PrevNamesKey));
    const Names all = Padded(names);
    for (int slot = 1; slot <= kubaro::store::PrevNameSlots; ++slot) {
      store.WriteText(kubaro::store::PrevName(slot), all[slot - 1]);
    }
  }

  // Reads the slots through a store of its own, so it sees what was saved and not what the dialog
  // remembers. The result has one entry per slot, empty ones included, which is why tests compare
  // it with a padded list.
  Names History() {
    kubaro::SettingsStore store(storeFile);
    EXPECT_TRUE(store.Open(kubaro::store::PrevNamesKey));
    Names names;
    for (int slot = 1; slot <= kubaro::store::PrevNameSlots; ++slot) {
      names.push_back(store.ReadText(kubaro::store::PrevName(slot)));
    }
    return names;
  }

  QStringList Offered(int row) {
    QStringList items;
    for (int index = 0; index < NameBox(row)->count(); ++index) items << NameBox(row)->itemText(index);
    return items;
  }

  // Members are destroyed in reverse order: the dialog goes first, then the history and the main
  // window it was given, and the folder holding the store last.
  QTemporaryDir folder;
  std::filesystem::path storeFile;
  FormActivation tracker;
  FakeMainWindow main;
  std::unique_ptr<kubaro::EarlierNames> history;
  std::unique_ptr<TPlayerGet> dialog;
};

// Which names are kept is EarlierNames::Compose's rule; here the dialog hands it the names it
// read, the rows and the count chosen.
TEST_F(PlayerGetTest, OkStoresTheNewHistory) {
  struct Case {
    const char* What;
    Names Earlier;
    Names Players;
    Names Expected;
  };
  // In the first case Bob is both an earlier name and a player, and is kept once, at the player's
  // place. In the second, four new names push E7 to E10 out of the ten kept.
  const Case cases[] = {
      {"a repeated name moves to the front", {"Ann", "Bob"}, {"Bob", "Cy"}, {"Bob", "Cy", "Ann"}},
      {"the oldest names drop out",
       {"E1", "E2", "E3", "E4", "E5", "E6", "E7", "E8", "E9", "E10"},
       {"N1", "N2", "N3", "N4"},
       {"N1", "N2", "N3", "N4", "E1", "E2", "E3", "E4", "E5", "E6"}},
  };
  for (const Case& each : cases) {
    // Has to come before the dialog is activated, which is when the stored names are read. Both
    // cases share one dialog, so the second also covers reopening it after OK.
    WriteHistory(each.Earlier);
    Confirm(each.Players);
    EXPECT_EQ(History(), Padded(each.Expected)) << each.What;
  }
}

// Typed key by key, as a player does, and confirmed with Enter: neither the box nor the history
// may turn a typed name into an earlier one that starts the same or differs only in case.
TEST_F(PlayerGetTest, TypedNamesStayAsTyped) {
  WriteHistory({"Bobby", "Ann"});
  Open();
  QTest::mouseClick(Control<QRadioButton>(QStringLiteral("Player2")), Qt::LeftButton);
  // Real key clicks matter here: an editable combo box completes typed text inline and ignores
  // case by default, which setting the text directly would not exercise.
  for (const auto& [row, typed] : {std::pair{1, "Bob"}, std::pair{2, "ann"}}) {
    QLineEdit* edit = NameBox(row)->lineEdit();
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    // The box already holds a default text; selecting it lets the first key replace it.
    edit->selectAll();
    QTest::keyClicks(edit, QString::fromLatin1(typed));
  }
  QTest::keyClick(NameBox(2)->lineEdit(), Qt::Key_Return);

  EXPECT_EQ(History(), Padded({"Bob", "ann", "Bobby", "Ann"}));
  EXPECT_EQ(main.calls.back(), "PlayerUp Bob");
}

// The stored name is only offered in the lists; the text shown in each box stays the default for
// its row.
TEST_F(PlayerGetTest, NextActivationOffersTheStoredNamesInEveryBox) {
  Confirm({"Ann"});
  Open();
  for (int row = 1; row <= TPlayerGet::NameRows; ++row) {
    EXPECT_EQ(Offered(row), QStringList{QStringLiteral("Ann")}) << "box " << row;
    EXPECT_EQ(NameBox(row)->currentText(), QStringLiteral("Player%1").arg(row));
  }
}

TEST_F(PlayerGetTest, OkHandsTheGameToTheMainWindow) {
  Confirm({"Ann", "Bob"});
  EXPECT_EQ(main.calls, (Names{"EnableRoll", "Focus", "PlayerUp Ann"}));
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_TRUE(QTest::qWaitFor([&] { return main.isActiveWindow(); }));
  // The choice is read after the dialog has hidden itself, so it must outlive the closing.
  const kubaro::SetupChoice choice = dialog->Choice();
  EXPECT_EQ(choice.Result, kubaro::DialogResult::Ok);
  EXPECT_EQ(choice.PlayerCount, 2);
  EXPECT_EQ(choice.Mode, kubaro::GameMode::Regular);
  EXPECT_EQ(choice.Names[0], "Ann");
  EXPECT_EQ(choice.Names[1], "Bob");
  EXPECT_EQ(choice.Names[2], "Player3") << "hidden boxes keep their texts";
  EXPECT_EQ(choice.Kinds, (std::array<kubaro::PlayerKind, 4>{})) << "a person plays every seat unless chosen";
}

TEST_F(PlayerGetTest, EachRowChoosesWhoPlaysItAndAComputersNameIsNotKept) {
  WriteHistory({"Old"});
  Open();
  Choose({"Ann", "Hal", "Bob"});
  QComboBox* second = Control<QComboBox>(QStringLiteral("PlayerKind2"));
  EXPECT_EQ(second->currentText(), QStringLiteral("Person"));
  second->setCurrentIndex(second->findText(QStringLiteral("Computer: Expert")));
  QTest::mouseClick(Control<QPushButton>(QStringLiteral("OK")), Qt::LeftButton);

  const kubaro::SetupChoice choice = dialog->Choice();
  using kubaro::PlayerKind;
  // The fourth seat is not in play and still reports a person.
  EXPECT_EQ(choice.Kinds, (std::array{PlayerKind::Person, PlayerKind::Expert, PlayerKind::Person, PlayerKind::Person}));
  EXPECT_EQ(choice.Names[1], "Hal") << "the computer plays under the name its box shows";
  EXPECT_EQ(History(), Padded({"Ann", "Bob", "Old"}));
}

TEST_F(PlayerGetTest, CancelAndEscapeWriteNothingAndOnlyGiveTheFocusBack) {
  WriteHistory({"Ann"});
  for (const bool escape : {false, true}) {
    // Both ways of leaving run on the same dialog, so the record is emptied to judge each pass
    // alone.
    main.calls.clear();
    Open();
    Choose({"Bob", "Cy"});
    if (escape) {
      QTest::keyClick(dialog.get(), Qt::Key_Escape);
    } else {
      QTest::mouseClick(Control<QPushButton>(QStringLiteral("Cancel")), Qt::LeftButton);
    }
    EXPECT_EQ(main.calls, Names{"Focus"});
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->Choice().Result, kubaro::DialogResult::Cancel);
    EXPECT_EQ(History(), Padded({"Ann"}));
  }
}

TEST_F(PlayerGetTest, OnlyTheRowsInUseShow) {
  Open();
  int lastHeight = 0;
  for (int count = 1; count <= TPlayerGet::NameRows; ++count) {
    QTest::mouseClick(Control<QRadioButton>(QStringLiteral("Player%1").arg(count)), Qt::LeftButton);
    for (int row = 1; row <= TPlayerGet::NameRows; ++row) {
      EXPECT_EQ(NameBox(row)->isVisible(), row <= count) << count << " players, box " << row;
      // Label numbers run one ahead of the rows: row 1 has Label2 and row 4 has Label5.
      EXPECT_EQ(Control<QLabel>(QStringLiteral("Label%1").arg(row + 1))->isVisible(), row <= count);
      EXPECT_EQ(Control<QComboBox>(QStringLiteral("PlayerKind%1").arg(row))->isVisible(), row <= count);
    }
    // QRect's bottom is the last pixel row inside the box. For a box at y 100 that is 20 high it
    // is 119, so the dialog may be 120 to 131 high.
    const QRect last = NameBox(count)->geometry();
    EXPECT_GE(dialog->height(), last.bottom() + 1) << "the last row in use shows whole";
    EXPECT_LE(dialog->height(), last.bottom() + 12) << "and the window ends below it";
    EXPECT_GT(dialog->height(), lastHeight);
    lastHeight = dialog->height();
  }
}

TEST_F(PlayerGetTest, ShowingAgainGoesBackToOnePlayerAndKeepsTheMode) {
  Open();
  QTest::mouseClick(Control<QRadioButton>(QStringLiteral("TripKubr")), Qt::LeftButton);
  Choose({"A", "B", "C", "D"});
  QTest::mouseClick(Control<QPushButton>(QStringLiteral("OK")), Qt::LeftButton);
  // Taken after OK with four rows in use, to show that the next opening shrinks the window again.
  const int fourRowHeight = dialog->height();
  Open();
  EXPECT_TRUE(Control<QRadioButton>(QStringLiteral("Player1"))->isChecked());
  EXPECT_FALSE(NameBox(2)->isVisible());
  EXPECT_LT(dialog->height(), fourRowHeight);
  EXPECT_TRUE(Control<QRadioButton>(QStringLiteral("TripKubr"))->isChecked());
  EXPECT_EQ(dialog->Choice().Mode, kubaro::GameMode::Triple);
}

TEST_F(PlayerGetTest, EveryNewActivationEmptiesTypedNamesButKeepsTheCount) {
  Open();
  Choose({"Ann", "Bob", "Cy"});
  // The activation moves away and back while the dialog stays shown. That resets the texts but not
  // the player count, which only goes back to one when the dialog is shown again.
  main.activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return main.isActiveWindow(); }));
  dialog->activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->isActiveWindow(); }));
  EXPECT_EQ(dialog->SelectedPlayerCount(), 3);
  for (int row = 1; row <= 3; ++row) EXPECT_EQ(NameBox(row)->currentText(), QStringLiteral("Player%1").arg(row));
}

TEST_F(PlayerGetTest, AValueOfAnotherTypeFailsTheActivationWithTheStoreMessage) {
  WriteHistory({"Ann", "Bob", "Cy", "Dee"});
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(storeFile.c_str(), &db), SQLITE_OK);
    // Writes past the settings store to put a number where text is expected, in the second slot,
    // which held Bob.
    ASSERT_EQ(sqlite3_exec(db, "UPDATE vals SET data = 42 WHERE name = 'Name2'", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }
  try {
    // Called directly so that the exception reaches this catch block instead of passing through
    // Qt's event handling.
    dialog->FormActivate();
    FAIL() << "the activation went through";
  } catch (const kubaro::StoreError& error) {
    EXPECT_STREQ(error.what(), "Invalid data type for 'Name2'");
  }
  // Nothing is offered at all, not even Ann from the readable first slot: a failed read leaves no
  // partial list.
  for (int row = 1; row <= TPlayerGet::NameRows; ++row) {
    EXPECT_EQ(NameBox(row)->currentText(), QStringLiteral("Player%1").arg(row));
    EXPECT_TRUE(Offered(row).isEmpty());
  }

  // OK replaces the unreadable value and keeps the names stored after it.
  NameBox(1)->setEditText(QStringLiteral("Eve"));
  QTest::mouseClick(Control<QPushButton>(QStringLiteral("OK")), Qt::LeftButton);
  // Eve goes to the front and the old slots follow in order: Ann, an empty text where the number
  // was, then Cy and Dee.
  EXPECT_EQ(History(), Padded({"Eve", "Ann", "", "Cy", "Dee"}));
}

TEST_F(PlayerGetTest, AStoreThatCannotBeOpenedOffersNothingAndStillStartsTheGame) {
  QFile blocker(folder.filePath(QStringLiteral("not-a-folder")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  // A plain file stands where the path needs a folder, so the store can be neither opened nor
  // created there.
  const std::filesystem::path unreachable = blocker.fileName().toStdString() + "/settings.sqlite";
  MakeDialog(unreachable);
  Confirm({"Ann"});
  EXPECT_EQ(main.calls, (Names{"EnableRoll", "Focus", "PlayerUp Ann"}));
  // A second activation checks that the name just confirmed was not kept for offering either.
  Open();
  EXPECT_TRUE(Offered(1).isEmpty());
  EXPECT_FALSE(std::filesystem::exists(unreachable));
}

TEST_F(PlayerGetTest, IsAModelessStayOnTopWindowWithoutTitleBarButtons) {
  const Qt::WindowFlags flags = dialog->windowFlags();
  // This hint turns off the default title-bar decorations, so the buttons checked below appear
  // only if their own flags are set.
  EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowSystemMenuHint));
  EXPECT_FALSE(dialog->isModal());
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Player screen"));
  Open();
  ExpectFixedDialog(*dialog);
  EXPECT_EQ(QApplication::focusWidget(), Control<QPushButton>(QStringLiteral("OK")));
}

}  // namespace
