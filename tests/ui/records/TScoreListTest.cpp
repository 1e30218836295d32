// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QTabWidget>
#include <fstream>

#include "ui/records/TopTenWindowsFixture.h"

namespace kubaro::testing_support {
namespace {

using ScoreListTest = TopTenWindowsTest;

// Both tables are seeded before the window opens, because opening is what reads them from the
// store.
TEST_F(ScoreListTest, OpensOnTheRegularTabWithBothTablesFromTheStore) {
  SeedTable(store::RegularTableKey, {{120, "Ann"}, {95, "Bob"}});
  SeedTable(store::TripleTableKey, {{610, "Cy"}});
  TScoreList& list = OpenList();

  EXPECT_TRUE(list.isVisible());
  EXPECT_EQ(QApplication::activeWindow(), &list);
  EXPECT_EQ(list.windowTitle(), "Top Ten List");
  EXPECT_TRUE(list.windowFlags() & Qt::WindowStaysOnTopHint);
  ExpectFixedDialog(list);
  EXPECT_EQ(list.findChild<QTabWidget*>("PageControl1")->currentIndex(), 0);
  EXPECT_EQ(GridTexts(list, "TopTenList"), Rows({{"Ann", "120"}, {"Bob", "95"}}));
  EXPECT_EQ(GridTexts(list, "TripleHighScoreList"), Rows({{"Cy", "610"}}));
}

TEST_F(ScoreListTest, EmptyStoreShowsTenEmptyPlacesOnBothTabs) {
  TScoreList& list = OpenList();
  // Rows({}) is the look of empty places read from the store. It differs from BlankRows, the look
  // right after a reset, where no 0 is shown either.
  EXPECT_EQ(GridTexts(list, "TopTenList"), Rows({}));
  EXPECT_EQ(GridTexts(list, "TripleHighScoreList"), Rows({}));
}

TEST_F(ScoreListTest, ButtonsAndTabOrder) {
  TScoreList& list = OpenList();
  EXPECT_TRUE(Button(list, "OK").isDefault());
  for (const char* name : {"OK", "ChangePass", "ResetScore"}) EXPECT_FALSE(Button(list, name).icon().isNull()) << name;
  // The names passed in say which controls count as stops; the result gives the order in which Tab
  // reaches them.
  EXPECT_EQ(TabOrder(list, {"OK", "ChangePass", "ResetScore", "PageControl1"}),
            (std::vector<std::string>{"OK", "ChangePass", "ResetScore", "PageControl1"}));
}

TEST_F(ScoreListTest, OkHidesTheWindowAndEscapeDoesNot) {
  TScoreList& list = OpenList();
  // Here Escape has to be ignored, unlike in the password dialog, where it stands for No Thanks.
  QTest::keyClick(&list, Qt::Key_Escape);
  EXPECT_TRUE(list.isVisible());
  Click(list, "OK");
  EXPECT_FALSE(list.isVisible());
}

TEST_F(ScoreListTest, ResetWithoutPasswordClearsBothTablesAtOnce) {
  SeedTable(store::RegularTableKey, {{120, "Ann"}});
  SeedTable(store::TripleTableKey, {{610, "Cy"}});
  TScoreList& list = OpenList();
  MessageBoxCatcher boxes;
  // With no password stored the reset is done within this click, so the test needs no
  // WaitUntilDone before it looks at the tables.
  Click(list, "ResetScore");

  EXPECT_TRUE(boxes.Texts().empty());
  EXPECT_FALSE(windows->Prompt().isVisible());
  EXPECT_TRUE(list.isVisible());
  EXPECT_EQ(StoredTable(store::RegularTableKey), TopTenTable{});
  EXPECT_EQ(StoredTable(store::TripleTableKey), TopTenTable{});
  EXPECT_EQ(GridTexts(list, "TopTenList"), BlankRows()) << "blank right after the reset, without 0";
  EXPECT_EQ(GridTexts(list, "TripleHighScoreList"), BlankRows());

  // The reset only blanks the grid; activating the window again reads the store and turns the
  // blank cells into the usual empty places.
  list.FormActivate();
  EXPECT_EQ(GridTexts(list, "TopTenList"), Rows({})) << "the next activation reads the empty tables";
}

// An answer typed into the prompt and whether it should clear the tables; the stored password is
// "Open Sesame".
struct PromptCase {
  const char* Typed;
  bool Clears;
};

class ScoreListPromptTest : public TopTenWindowsTest, public testing::WithParamInterface<PromptCase> {};

// Follows a reset through both windows: the list hides and marks a reset as pending, the prompt
// takes the answer, and its OK brings the list back, which checks the answer and then clears the
// tables or leaves them.
TEST_P(ScoreListPromptTest, ResetWithPasswordAsksAndClearsOnlyForTheRightAnswer) {
  SeedPassword("Open Sesame");
  SeedTable(store::RegularTableKey, {{120, "Ann"}});
  SeedTable(store::TripleTableKey, {{610, "Cy"}});
  TScoreList& list = OpenList();
  TPass& prompt = windows->Prompt();

  Click(list, "ResetScore");
  EXPECT_FALSE(list.isVisible());
  ASSERT_TRUE(prompt.isVisible());
  EXPECT_EQ(QApplication::activeWindow(), &prompt);
  // The mark is what tells the list, when it is next activated, that an answer is waiting. It must
  // be gone after the check, or a later activation would take the reset up again.
  EXPECT_TRUE(windows->ResetPending);

  MessageBoxCatcher boxes;
  Type(prompt, "Password", QString::fromUtf8(GetParam().Typed));
  Click(prompt, "Ok");
  // The wait is on the list and not on the prompt, because the list runs the check.
  WaitUntilDone(list);

  EXPECT_FALSE(prompt.isVisible());
  EXPECT_TRUE(list.isVisible());
  EXPECT_EQ(QApplication::activeWindow(), &list);
  EXPECT_FALSE(windows->ResetPending);
  EXPECT_TRUE(Edit(prompt, "Password").text().isEmpty()) << "every check empties the prompt";
  EXPECT_TRUE(boxes.Texts().empty()) << "a wrong answer shows nothing";
  if (GetParam().Clears) {
    EXPECT_EQ(StoredTable(store::RegularTableKey), TopTenTable{});
    EXPECT_EQ(StoredTable(store::TripleTableKey), TopTenTable{});
    EXPECT_EQ(GridTexts(list, "TopTenList"), BlankRows());
    EXPECT_TRUE(VerifyHighScorePassword("Open Sesame", StoredPassword())) << "the password stays";
  } else {
    // The first place of each table is enough to show that the table was not cleared.
    EXPECT_EQ(StoredTable(store::RegularTableKey)[0], (TopTenEntry{120, "Ann"}));
    EXPECT_EQ(StoredTable(store::TripleTableKey)[0], (TopTenEntry{610, "Cy"}));
    EXPECT_EQ(GridTexts(list, "TopTenList"), Rows({{"Ann", "120"}}));
  }
}

// The wrong answers differ from the password in case, by a trailing blank, or by being empty, so
// an answer that is folded or trimmed before the check would show up here.
INSTANTIATE_TEST_SUITE_P(Answers, ScoreListPromptTest,
                         testing::Values(PromptCase{"Open Sesame", true}, PromptCase{"open sesame", false},
                                         PromptCase{"Open Sesame ", false}, PromptCase{"", false}),
                         [](const testing::TestParamInfo<PromptCase>& info) {
                           // The index keeps the names apart, as three cases would otherwise all
                           // be called Wrong: they become Right0, Wrong1, Wrong2 and Wrong3.
                           return std::string(info.param.Clears ? "Right" : "Wrong") + std::to_string(info.index);
                         });

// Runs the reset once for each entry of UnreadablePasswords.
class ScoreListUnreadablePasswordTest : public TopTenWindowsTest,
                                        public testing::WithParamInterface<UnreadablePassword> {};

// A run whose activation could not read the password still had the empty copy of program start,
// and Reset cleared both tables without asking.
TEST_P(ScoreListUnreadablePasswordTest, ResetRefusesWithTheStoresMessageAndClearsNothing) {
  SeedPassword("pw");
  SeedTable(store::RegularTableKey, {{120, "Ann"}});
  SeedTable(store::TripleTableKey, {{610, "Cy"}});
  TopTenWindows run(TopTenBook(storeFile, std::chrono::milliseconds(50)), {});
  TScoreList& list = run.OpenScoreList();
  // Only the activation happens while the password cannot be read; the reset comes afterwards and
  // must still not take the failed reading for no password.
  WhilePasswordUnreadable(GetParam(), [&] { list.FormActivate(); });
  const auto before = RawDatabase(storeFile).AllValues();

  try {
    // Called directly, not by a click, so that the StoreError reaches the catch here instead of
    // running into Qt's event handling.
    list.ResetScoreClick();
    // ADD_FAILURE notes the failure and goes on, so the checks on the store and the prompt below
    // still run.
    ADD_FAILURE() << "Reset went ahead";
  } catch (const StoreError& error) {
    EXPECT_STREQ(error.what(), GetParam().Message);
  }
  EXPECT_EQ(RawDatabase(storeFile).AllValues(), before) << "nothing cleared";
  EXPECT_FALSE(run.Prompt().isVisible());
}

INSTANTIATE_TEST_SUITE_P(Ways, ScoreListUnreadablePasswordTest, testing::ValuesIn(UnreadablePasswords),
                         [](const testing::TestParamInfo<UnreadablePassword>& info) {
                           return std::string(info.param.Name);
                         });

// A hash of a later version's strength (or a damaged count) is neither the answer nor no password.
TEST_F(ScoreListTest, APasswordThisVersionCannotCheckRefusesTheReset) {
  // A proper hash is made first so that only its count is out of range. The inner rfind finds the
  // last '$', the outer one the '$' before it, and substr keeps what follows: "$x$1$s$h" would
  // give "s$h". The new front with the count 50000000 is then put before these two last fields.
  const std::string strong = HashHighScorePassword("pw", SeedIterations);
  const std::string tooStrong =
      "$pbkdf2-sha256$50000000$" + strong.substr(strong.rfind('$', strong.rfind('$') - 1) + 1);
  SeedValue(store::RegularTableKey, store::Password, tooStrong);
  SeedTable(store::RegularTableKey, {{120, "Ann"}});
  TScoreList& list = OpenList();
  // Taken after the list was opened, so only the reset can make a difference.
  const auto before = RawDatabase(storeFile).AllValues();
  MessageBoxCatcher boxes;
  Click(list, "ResetScore");
  Type(windows->Prompt(), "Password", "pw");
  Button(windows->Prompt(), "Ok").click();
  WaitUntilDone(list);
  // The message need not be there yet when the list is done, so the test waits for it before
  // front() is called on what could be an empty vector.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.Texts().empty(); }));
  EXPECT_EQ(boxes.Texts().front(), PasswordCannotBeChecked);
  EXPECT_EQ(RawDatabase(storeFile).AllValues(), before) << "nothing cleared";
  EXPECT_EQ(GridTexts(list, "TopTenList"), Rows({{"Ann", "120"}}));
}

TEST_F(ScoreListTest, PromptShowsMaskedTextAndTakesEnterForOk) {
  SeedPassword("pw");
  TScoreList& list = OpenList();
  Click(list, "ResetScore");
  TPass& prompt = windows->Prompt();
  EXPECT_EQ(prompt.windowTitle(), "Password needed");
  ExpectFixedDialog(prompt);
  Type(prompt, "Password", "pw!");
  // "pw!" has three characters, so three mask characters are expected.
  EXPECT_EQ(Edit(prompt, "Password").displayText(), QString(3, QChar(0xFF)));
  // The key goes to the edit, not to the button: Enter must count as OK while the user is still
  // typing.
  QTest::keyClick(&Edit(prompt, "Password"), Qt::Key_Return);
  Settle();
  EXPECT_FALSE(prompt.isVisible());
  EXPECT_TRUE(list.isVisible());
  // The check of this wrong answer goes on after the prompt has closed; waiting here keeps it from
  // running on into the end of the test.
  WaitUntilDone(list);
}

// Checking the answer against a hash of the real strength takes most of a second: the window
// hands it to another thread, keeps painting, shows that it works and takes no other command.
TEST_F(ScoreListTest, CheckingTheAnswerRunsOffTheWindowsThread) {
  // The hash is made with the default strength, not with SeedIterations, so that the check lasts
  // long enough to be seen at work.
  SeedValue(store::RegularTableKey, store::Password, HashHighScorePassword("pw"));
  SeedTable(store::RegularTableKey, {{120, "Ann"}});
  TScoreList& list = OpenList();
  Click(list, "ResetScore");
  Type(windows->Prompt(), "Password", "pw");
  Button(windows->Prompt(), "Ok").click();  // its activation of the list starts the check

  ASSERT_TRUE(list.isVisible());
  EXPECT_TRUE(ShowsWork(list, {"ChangePass", "ResetScore"})) << "the click returned before the check was done";
  // The table must still be whole while the check runs; clearing it before the answer is known to
  // be right would fail here.
  EXPECT_EQ(StoredTable(store::RegularTableKey)[0], (TopTenEntry{120, "Ann"}));

  WaitUntilDone(list);
  EXPECT_FALSE(ShowsWork(list, {"ResetScore"}));
  EXPECT_EQ(StoredTable(store::RegularTableKey), TopTenTable{});
  EXPECT_EQ(GridTexts(list, "TopTenList"), BlankRows());
}

// The window may be closed, or the run end, while the check runs; its answer then finds nothing.
TEST_F(ScoreListTest, WindowGoneBeforeTheCheckEndsIsNoCrash) {
  SeedValue(store::RegularTableKey, store::Password, HashHighScorePassword("pw"));
  SeedTable(store::RegularTableKey, {{120, "Ann"}});
  TScoreList& list = OpenList();
  Click(list, "ResetScore");
  Type(windows->Prompt(), "Password", "pw");
  Button(windows->Prompt(), "Ok").click();
  // Asserted, because closing the window proves nothing if the check has already ended.
  ASSERT_TRUE(ShowsWork(list, {"ResetScore"}));
  EXPECT_TRUE(list.close());
  // From here on list refers to a window of the ended run and must not be used, so the outcome is
  // read from the store.
  windows.reset();

  ASSERT_TRUE(QTest::qWaitFor([&] { return StoredTable(store::RegularTableKey) == TopTenTable{}; }, HashWaitMs))
      << "the Reset asked for still happens";
  Settle();  // the answer arrives for a window that is gone
}

TEST_F(ScoreListTest, PasswordKeptInTheClearByAnEarlierVersionAllowsTheReset) {
  // Stored as it stands, without a hash.
  SeedValue(store::RegularTableKey, store::Password, "Legacy7");
  SeedTable(store::RegularTableKey, {{50, "Ann"}});
  TScoreList& list = OpenList();
  Click(list, "ResetScore");
  Type(windows->Prompt(), "Password", "Legacy7");
  Click(windows->Prompt(), "Ok");
  WaitUntilDone(list);
  EXPECT_EQ(StoredTable(store::RegularTableKey), TopTenTable{});
  // A reset only compares the password and never rewrites it, so the clear text stays until a new
  // password is set.
  EXPECT_EQ(StoredPassword(), "Legacy7");
}

TEST_F(ScoreListTest, PromptHandsTheAnswerToTheMostRecentWindow) {
  SeedPassword("pw");
  SeedTable(store::RegularTableKey, {{50, "Ann"}});
  TScoreList& first = OpenList();
  // The window opened last is the one the prompt answers to, even if another window asked for the
  // reset.
  TScoreList& second = OpenList();
  EXPECT_EQ(windows->MostRecent(), &second);

  // The older window is brought to the front, so that the window that asks and the most recent one
  // are not the same.
  PresentWindow(first);
  Settle();
  Click(first, "ResetScore");
  Type(windows->Prompt(), "Password", "pw");
  Click(windows->Prompt(), "Ok");
  // The second window does the check, so waiting on the first would be waiting on the wrong one.
  WaitUntilDone(second);

  EXPECT_FALSE(first.isVisible());
  EXPECT_EQ(QApplication::activeWindow(), &second);
  EXPECT_EQ(StoredTable(store::RegularTableKey), TopTenTable{});
  EXPECT_EQ(GridTexts(second, "TopTenList"), BlankRows());
  // The first window's grid still shows the old row although the store is empty by now, because it
  // was not activated again.
  EXPECT_EQ(GridTexts(first, "TopTenList"), Rows({{"Ann", "50"}})) << "the hidden window was not touched";
}

// A place another tool damaged costs that place alone: the rest shows, and the place is told.
TEST_F(ScoreListTest, StoredScoreThatIsNoNumberCostsItsPlaceAlone) {
  SeedTable(store::RegularTableKey, {{40, "Ann"}, {30, "Bob"}, {20, "Cy"}});
  TScoreList& list = OpenList();
  // The damage is done after opening, so that it is met by the activation inside the try. Places
  // count from 1, so place 2 is Bob's.
  SeedValue(store::RegularTableKey, store::ScoreName(2), "12x");
  try {
    list.FormActivate();
    // FAIL leaves the test at once, since the grid is only worth checking after an activation that
    // met the damage.
    FAIL() << "no error";
  } catch (const StoreError& error) {
    EXPECT_STREQ(
        error.what(),
        "A top-ten place that could not be read is shown empty: Regular place 2 ('12x' is not a valid integer value)");
  }
  // The damaged place loses its name along with its score and shows like an empty one, while
  // places 1 and 3 stay where they were.
  EXPECT_EQ(GridTexts(list, "TopTenList"), Rows({{"Ann", "40"}, {"", "0"}, {"Cy", "20"}}))
      << "the rest of the table shows";
}

TEST_F(ScoreListTest, StoreThatCannotBeOpenedKeepsTheTablesOfTheRun) {
  SeedTable(store::RegularTableKey, {{40, "Ann"}});
  // Opening the list reads the table into windows->RegularTopTen, which is copied to the other run
  // below.
  OpenList();
  const auto blocker = folder / "blocker";
  // The path further down treats this plain file as a folder, so the system refuses it with "Not a
  // directory", the message expected at the reset. The stream is a temporary, so the file is
  // written and closed by the end of this statement.
  std::ofstream(blocker) << "a file where a folder should be";
  TopTenWindows other(TopTenBook(blocker / "settings.sqlite"), {});
  other.RegularTopTen = windows->RegularTopTen;
  TScoreList& list = other.OpenScoreList();
  // This activation cannot read anything; it must keep Ann's row from memory instead of showing an
  // empty table.
  list.FormActivate();
  EXPECT_EQ(GridTexts(list, "TopTenList"), Rows({{"Ann", "40"}}));
  // Nor can its password be read, which is never taken for no password.
  try {
    list.ResetScoreClick();
    ADD_FAILURE() << "Reset went ahead";
  } catch (const StoreError& error) {
    EXPECT_STREQ(error.what(), "Not a directory");
  }
  EXPECT_EQ(GridTexts(list, "TopTenList"), Rows({{"Ann", "40"}}));
}

TEST_F(ScoreListTest, PasswordButtonOpensANewDialogAndNoThanksBringsTheListBack) {
  TScoreList& list = OpenList();
  TPassWordForm& dialog = OpenPasswordDialog(list);
  EXPECT_FALSE(list.isVisible());
  EXPECT_EQ(QApplication::activeWindow(), &dialog);
  Click(dialog, "Cancel");
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_TRUE(list.isVisible());
  EXPECT_EQ(QApplication::activeWindow(), &list);

  TPassWordForm& again = OpenPasswordDialog(list);
  // The two references are compared by address, so this asks for another object and not merely for
  // another look.
  EXPECT_NE(&again, &dialog) << "a new dialog at every press";
}

// The program ends by closing every window; none of them may refuse.
TEST_F(ScoreListTest, ClosingFromOutsideOnlyHidesAndIsNeverRefused) {
  SeedPassword("pw");
  TScoreList& list = OpenList();
  TPassWordForm& dialog = OpenPasswordDialog(list);
  // Something is typed so that the empty field afterwards shows that closing clears it.
  Type(dialog, "OldPassword", "typed");
  EXPECT_TRUE(dialog.close());
  EXPECT_FALSE(list.isVisible()) << "closing the dialog from outside shows nothing else";
  EXPECT_TRUE(Edit(dialog, "OldPassword").text().isEmpty());

  // Closing the dialog has left the list hidden, so it must be brought back before its button can
  // be used.
  PresentWindow(list);
  Settle();
  Click(list, "ResetScore");
  EXPECT_TRUE(windows->Prompt().close());
  PresentWindow(list);
  EXPECT_TRUE(list.close());
  // The casts give both pointers one type, which the braced list needs.
  for (QWidget* window : {static_cast<QWidget*>(&list), static_cast<QWidget*>(&windows->Prompt())}) {
    EXPECT_FALSE(window->isVisible());
  }
}

TEST_F(ScoreListTest, EveryWindowIsRegisteredWithTheActivationTracker) {
  TScoreList& list = OpenList();
  TPassWordForm& dialog = OpenPasswordDialog(list);
  EXPECT_TRUE(activation.IsRegistered(&list));
  EXPECT_TRUE(activation.IsRegistered(&dialog));
  // The prompt is there and registered before any reset has asked for it.
  EXPECT_TRUE(activation.IsRegistered(&windows->Prompt()));
  EXPECT_FALSE(windows->Prompt().isVisible()) << "the prompt waits hidden";
}

}  // namespace
}  // namespace kubaro::testing_support
