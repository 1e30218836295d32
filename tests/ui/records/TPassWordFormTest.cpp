// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include "ui/records/TopTenWindowsFixture.h"

namespace kubaro::testing_support {
namespace {

// These tests reach the password dialog the way a user does, through a Top Ten window, and work
// its controls by object name. Most fill the dialog, press OK, wait with WaitUntilDone because the
// result is worked out on another thread, and then compare three things: the stored value, the
// windows shown and the texts left in the fields.
class PassWordFormTest : public TopTenWindowsTest {
 protected:
  // The password dialog opened from a Top Ten window, as the user gets to it.
  TPassWordForm& OpenDialog() {
    // The list that opened the dialog is remembered so that a test can tell whether it stays
    // hidden or comes back afterwards.
    list_ = &OpenList();
    return OpenPasswordDialog(*list_);
  }

  // The result of findChild is used without a check, so the name must be the object name of a
  // radio button that exists in the dialog.
  static QRadioButton& Radio(QWidget& dialog, const char* name) {
    return *dialog.findChild<QRadioButton*>(QString::fromLatin1(name));
  }

  static void ChooseYes(TPassWordForm& dialog) { Radio(dialog, "YesButton").click(); }

  // Yes is chosen first because the three password fields are hidden while No is selected.
  static void Fill(TPassWordForm& dialog, const QString& old, const QString& fresh, const QString& confirm) {
    ChooseYes(dialog);
    Type(dialog, "OldPassword", old);
    Type(dialog, "NewPassword", fresh);
    Type(dialog, "ConfirmPassword", confirm);
  }

  // The texts come back in the order old, new, confirm, which is the order the expected vectors
  // are written in.
  static std::vector<std::string> FieldTexts(TPassWordForm& dialog) {
    std::vector<std::string> texts;
    for (const char* name : {"OldPassword", "NewPassword", "ConfirmPassword"}) {
      texts.push_back(Edit(dialog, name).text().toStdString());
    }
    return texts;
  }

  // Whether each control that "Yes" shows is visible.
  static std::vector<bool> PasswordFieldsShown(TPassWordForm& dialog) {
    // Seven flags result: three labels, three edits and the group box, so the tests compare with a
    // vector of seven equal values. isVisible is also false for a child of a hidden window, so
    // true can only be expected while the dialog itself is showing.
    std::vector<bool> shown;
    for (const char* name : {"PassLabel", "NewPassLabel", "ConfirmLabel"}) {
      shown.push_back(dialog.findChild<QLabel*>(QString::fromLatin1(name))->isVisible());
    }
    for (const char* name : {"OldPassword", "NewPassword", "ConfirmPassword"})
      shown.push_back(Edit(dialog, name).isVisible());
    shown.push_back(dialog.findChild<QGroupBox*>("GroupBox")->isVisible());
    return shown;
  }

  TScoreList* list_ = nullptr;
};

TEST_F(PassWordFormTest, OpensWithNoSelectedAndThePasswordFieldsHidden) {
  TPassWordForm& dialog = OpenDialog();
  EXPECT_EQ(dialog.windowTitle(), "PassWord Screen");
  ExpectFixedDialog(dialog);
  EXPECT_TRUE(Radio(dialog, "NoButton").isChecked());
  EXPECT_FALSE(Radio(dialog, "YesButton").isChecked());
  EXPECT_EQ(PasswordFieldsShown(dialog), std::vector<bool>(7, false));
  EXPECT_TRUE(Button(dialog, "OK").isDefault());
  EXPECT_EQ(Button(dialog, "Cancel").text(), "No Thanks");
}

TEST_F(PassWordFormTest, YesAndNoShowAndHideTheFieldsAndKeepWhatWasTyped) {
  TPassWordForm& dialog = OpenDialog();
  // Texts of one, two and three characters make a swapped or lost field show up in FieldTexts
  // below.
  Fill(dialog, "a", "bc", "def");
  EXPECT_EQ(PasswordFieldsShown(dialog), std::vector<bool>(7, true));
  // The radio panel is one stop: its checked button.
  EXPECT_EQ(
      TabOrder(dialog, {"YesButton", "NoButton", "OldPassword", "NewPassword", "ConfirmPassword", "OK", "Cancel"}),
      (std::vector<std::string>{"YesButton", "OldPassword", "NewPassword", "ConfirmPassword", "OK", "Cancel"}));
  // Going to No and back to Yes must only hide the fields; a dialog that cleared them would fail
  // the comparison of the three texts.
  Radio(dialog, "NoButton").click();
  EXPECT_EQ(PasswordFieldsShown(dialog), std::vector<bool>(7, false));
  ChooseYes(dialog);
  EXPECT_EQ(FieldTexts(dialog), (std::vector<std::string>{"a", "bc", "def"}));
  // The new password is "bc", so two mask characters are expected.
  EXPECT_EQ(Edit(dialog, "NewPassword").displayText(), QString(2, QChar(0xFF))) << "each character shows as the mask";
}

TEST_F(PassWordFormTest, NoAndOkLeavesTheStoreAndTheListHidden) {
  SeedPassword("pw");
  const std::string before = StoredPassword();
  TPassWordForm& dialog = OpenDialog();
  // Even the right old password must have no effect while No is selected: OK then only closes the
  // dialog, and the stored value stays the same text.
  Type(dialog, "OldPassword", "pw");
  Click(dialog, "OK");
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_FALSE(list_->isVisible());
  EXPECT_EQ(StoredPassword(), before);
}

TEST_F(PassWordFormTest, SettingAPasswordTwiceStoresItHashedWithAFreshSaltEachTime) {
  // The size check guards the literal itself, so that a later edit cannot quietly change the
  // length the test works with.
  const QString password = QStringLiteral("Twenty-five characters!!!");
  ASSERT_EQ(password.size(), 25);
  TPassWordForm& first = OpenDialog();
  // The catcher lives through both changes, so the check for no texts further down covers the
  // first OK as well as the second.
  MessageBoxCatcher boxes;
  Fill(first, "", password, password);
  Click(first, "OK");
  WaitUntilDone(first);

  const std::string stored = StoredPassword();
  EXPECT_TRUE(stored.starts_with(PasswordHashMarker)) << stored;
  EXPECT_TRUE(VerifyHighScorePassword(password.toStdString(), stored));
  // A word from the middle of the password is searched for in all stored values, which also finds
  // the password where it is only part of a longer text.
  for (const std::string& value : RawDatabase(storeFile).AllValues()) {
    EXPECT_EQ(value.find("characters"), std::string::npos) << "the password in the clear: " << value;
  }
  EXPECT_FALSE(first.isVisible());
  EXPECT_TRUE(list_->isVisible()) << "the Top Ten window comes back";
  EXPECT_EQ(QApplication::activeWindow(), list_);
  // The typed passwords must not stay behind in the hidden dialog.
  EXPECT_EQ(FieldTexts(first), (std::vector<std::string>{"", "", ""}));

  TPassWordForm& second = OpenPasswordDialog(*list_);
  // The old and the new password are the same here, so the stored text can only differ from the
  // first one through its salt. Comparing the two stored texts therefore shows that the salt is
  // not reused.
  Fill(second, password, password, password);
  Click(second, "OK");
  WaitUntilDone(second);
  EXPECT_TRUE(boxes.Texts().empty());
  EXPECT_NE(StoredPassword(), stored);
  EXPECT_TRUE(VerifyHighScorePassword(password.toStdString(), StoredPassword()));

  Click(*list_, "ResetScore");
  EXPECT_TRUE(windows->Prompt().isVisible()) << "the next Reset asks for the password";
}

// One way to fill the dialog wrongly. The test stores "Secret" beforehand, so Old is to be read
// against that; Name becomes the last part of the test's name and may hold only letters, digits
// and underscores.
struct ErrorCase {
  const char* Name;
  const char* Old;
  const char* New;
  const char* Confirm;
};

class PassWordFormErrorTest : public PassWordFormTest, public testing::WithParamInterface<ErrorCase> {};

TEST_P(PassWordFormErrorTest, ShowsPasswordErrorAndStaysWithTheTextsAsTyped) {
  SeedPassword("Secret");
  const std::string before = StoredPassword();
  TPassWordForm& dialog = OpenDialog();
  const ErrorCase& error = GetParam();
  Fill(dialog, error.Old, error.New, error.Confirm);
  // The catcher has to exist before OK is clicked, since the message belongs to that click.
  MessageBoxCatcher boxes;
  Click(dialog, "OK");
  WaitUntilDone(dialog);

  // Comparing whole vectors also demands that there is exactly one box.
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Password error."});
  EXPECT_EQ(boxes.Captions(), std::vector<std::string>{"Kubaro!"});
  EXPECT_EQ(boxes.CaptionsFit(), std::vector<bool>{true}) << "the caption shows whole";
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_FALSE(list_->isVisible());
  EXPECT_EQ(FieldTexts(dialog), (std::vector<std::string>{error.Old, error.New, error.Confirm}));
  EXPECT_EQ(StoredPassword(), before);
}

// The first two cases fail on the old password: "secret" differs from the stored "Secret" in case
// alone, and an empty text is no match either. The last two give the right old password and fail
// because new and confirm differ, "new1" against "new2" and "new" against nothing.
INSTANTIATE_TEST_SUITE_P(Cases, PassWordFormErrorTest,
                         testing::Values(ErrorCase{"OldInAnotherCase", "secret", "new", "new"},
                                         ErrorCase{"OldMissing", "", "new", "new"},
                                         ErrorCase{"ConfirmDiffersInOneCharacter", "Secret", "new1", "new2"},
                                         ErrorCase{"ConfirmMissing", "Secret", "new", ""}),
                         [](const testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.Name); });

// Runs the dialog test once for each entry of UnreadablePasswords; the entry also brings the
// message the refusal must carry.
class PassWordFormUnreadablePasswordTest : public PassWordFormTest,
                                           public testing::WithParamInterface<UnreadablePassword> {};

// A dialog whose activation could not read the password took it for none: an empty old password
// replaced it.
TEST_P(PassWordFormUnreadablePasswordTest, OkRefusesWithTheStoresMessageAndReplacesNothing) {
  SeedPassword("Secret");
  // A run of its own on the same store file, apart from the fixture's windows.
  TopTenWindows run(TopTenBook(storeFile, std::chrono::milliseconds(50)), {});
  TPassWordForm& dialog = run.OpenPasswordDialog();
  WhilePasswordUnreadable(GetParam(), [&] { dialog.FormActivate(); });
  // The values are taken after the helper has finished, so whatever it did to the store is part of
  // the baseline and only a change made by OK would count.
  const auto before = RawDatabase(storeFile).AllValues();
  Fill(dialog, "", "Mine now", "Mine now");

  try {
    // The handler is called directly instead of through a click, because Qt does not support
    // exceptions passing through its signals and event loop; this way the StoreError arrives at
    // the catch below.
    dialog.OKClick();
    ADD_FAILURE() << "the password was replaced";
  } catch (const StoreError& error) {
    EXPECT_STREQ(error.what(), GetParam().Message);
  }
  EXPECT_EQ(RawDatabase(storeFile).AllValues(), before);
  EXPECT_TRUE(dialog.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Ways, PassWordFormUnreadablePasswordTest, testing::ValuesIn(UnreadablePasswords),
                         [](const testing::TestParamInfo<UnreadablePassword>& info) {
                           return std::string(info.param.Name);
                         });

// Hashing the new password takes most of a second: the dialog hands it to another thread, keeps
// painting, shows that it works and takes no second request meanwhile.
TEST_F(PassWordFormTest, SettingThePasswordRunsOffTheWindowsThread) {
  TPassWordForm& dialog = OpenDialog();
  Fill(dialog, "", "New one", "New one");
  MessageBoxCatcher boxes;
  // From here to WaitUntilDone the hash is meant to be still running, so the checks on the busy
  // dialog must stay between the two.
  Button(dialog, "OK").click();

  EXPECT_TRUE(dialog.isVisible()) << "the click returned before the hash was done";
  EXPECT_TRUE(ShowsWork(dialog, {"OK", "Cancel"}));
  // Return would press the default button, OK, and Escape would mean No Thanks; both must be
  // ignored while the work goes on.
  QTest::keyClick(&dialog, Qt::Key_Return);
  QTest::keyClick(&dialog, Qt::Key_Escape);
  EXPECT_TRUE(dialog.isVisible()) << "neither a second OK nor No Thanks meanwhile";

  WaitUntilDone(dialog);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_FALSE(ShowsWork(dialog, {"OK"}));
  EXPECT_TRUE(VerifyHighScorePassword("New one", StoredPassword()));
  EXPECT_TRUE(list_->isVisible());
  EXPECT_TRUE(boxes.Texts().empty());
}

// Closed from outside meanwhile, the dialog still stores what OK asked for and shows nothing
// else; a run that ends meanwhile leaves the answer nowhere to go.
TEST_F(PassWordFormTest, DialogGoneBeforeTheHashIsDoneIsNoCrash) {
  // The order of the rounds matters. The first stores "First" over no password; the second gives
  // "First" as the old password and stores "Last", and it has to come last because it ends the run
  // that OpenDialog needs.
  for (const bool runEnds : {false, true}) {
    TPassWordForm& dialog = OpenDialog();
    const char* old = runEnds ? "First" : "";
    const char* stored = runEnds ? "Last" : "First";
    Fill(dialog, old, stored, stored);
    Button(dialog, "OK").click();
    ASSERT_TRUE(ShowsWork(dialog, {"OK"}));
    EXPECT_TRUE(dialog.close());
    // Once the run is gone, neither the dialog nor list_ may be touched, so this round waits on
    // the store alone.
    if (runEnds) windows.reset();
    if (!runEnds) {
      WaitUntilDone(dialog);
      EXPECT_FALSE(list_->isVisible()) << "closing shows nothing else";
    }
    // Hashes are salted, so the stored text cannot be predicted; the loop tries the password
    // against it until it fits.
    ASSERT_TRUE(QTest::qWaitFor([&] { return VerifyHighScorePassword(stored, StoredPassword()); }, HashWaitMs));
    Settle();
  }
}

TEST_F(PassWordFormTest, RemovingThePasswordLetsResetClearWithoutAsking) {
  SeedPassword("Secret");
  SeedTable(store::RegularTableKey, {{70, "Ann"}});
  TPassWordForm& dialog = OpenDialog();
  // The right old password with an empty new one and an empty confirmation is how a password is
  // removed.
  Fill(dialog, "Secret", "", "");
  Click(dialog, "OK");
  WaitUntilDone(dialog);
  EXPECT_EQ(StoredPassword(), "");

  ASSERT_TRUE(list_->isVisible());
  Click(*list_, "ResetScore");
  EXPECT_FALSE(windows->Prompt().isVisible());
  EXPECT_EQ(StoredTable(store::RegularTableKey), TopTenTable{});
}

TEST_F(PassWordFormTest, AllFieldsEmptyWithoutPasswordStoresTheEmptyValueAgain) {
  TPassWordForm& dialog = OpenDialog();
  ChooseYes(dialog);
  Click(dialog, "OK");
  WaitUntilDone(dialog);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_TRUE(list_->isVisible());
  // In SQLite, quote() gives '' for an empty text but NULL for a null, so this tells the stored
  // empty value from a missing one.
  EXPECT_EQ(RawDatabase(storeFile).Single("SELECT quote(data) FROM vals WHERE name = 'Password'"), "''");
}

TEST_F(PassWordFormTest, PasswordInTheClearIsAcceptedOnceAndReplacedByTheHashedForm) {
  // SeedValue puts the text in as it stands, without hashing, which is the older form of the
  // password.
  SeedValue(store::RegularTableKey, store::Password, "Plain Old");
  TPassWordForm& dialog = OpenDialog();
  Fill(dialog, "Plain Old", "Fresh", "Fresh");
  Click(dialog, "OK");
  WaitUntilDone(dialog);
  const std::string stored = StoredPassword();
  EXPECT_TRUE(stored.starts_with(PasswordHashMarker)) << stored;
  EXPECT_FALSE(VerifyHighScorePassword("Plain Old", stored));
}

TEST_F(PassWordFormTest, ActivationReloadsTheStoredValue) {
  TPassWordForm& dialog = OpenDialog();
  // The store changes behind the open dialog, which has already read that there is no password.
  SeedValue(store::RegularTableKey, store::Password, "Changed meanwhile");
  dialog.FormActivate();
  EXPECT_EQ(windows->PassWordFormPassword.Value, "Changed meanwhile");
  MessageBoxCatcher boxes;
  // All three fields are left empty. Against the value read at opening that would be accepted, so
  // the error proves that the reloaded value is used.
  ChooseYes(dialog);
  Click(dialog, "OK");
  WaitUntilDone(dialog);
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Password error."}) << "checked against the value read last";
}

TEST_F(PassWordFormTest, EscapeIsNoThanks) {
  TPassWordForm& dialog = OpenDialog();
  QTest::keyClick(&dialog, Qt::Key_Escape);
  Settle();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_TRUE(list_->isVisible());
}

}  // namespace
}  // namespace kubaro::testing_support
