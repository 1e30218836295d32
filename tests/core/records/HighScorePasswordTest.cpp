// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/records/HighScorePassword.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/records/SettingsStore.h"
#include "core/records/StoreNames.h"
#include "core/records/TempFolder.h"

namespace kubaro {

// GoogleTest finds this by the namespace of its argument, so it has to stand beside PasswordCheck
// in kubaro, not in the unnamed namespace below. Without it a failed comparison would print raw
// bytes.
void PrintTo(PasswordCheck check, std::ostream* out) {
  *out << (check == PasswordCheck::Match ? "Match" : check == PasswordCheck::NoMatch ? "NoMatch" : "CannotCheck");
}

namespace {

using testing_support::TempFolder;
using testing_support::WriteBytes;

// Verification reads the count from the stored value, so a low count keeps these tests quick.
constexpr int QuickIterations = 1000;

// One typed text against one stored value, and whether it is let in. These stored values are
// passwords in clear text, not hashes.
struct ClearCase {
  const char* typed;
  const char* stored;
  bool accepted;
};

class ClearValue : public testing::TestWithParam<ClearCase> {};

// A stored value that is not in the hashed form is itself the password, so case, length and
// trailing spaces all count.
TEST_P(ClearValue, IsComparedExactly) {
  EXPECT_EQ(VerifyHighScorePassword(GetParam().typed, GetParam().stored), GetParam().accepted);
}

// An empty stored value means no password: only an empty entry matches it. The last case,
// "$pbkdf2", merely begins like a hashed value and is still compared as clear text.
INSTANTIATE_TEST_SUITE_P(Texts, ClearValue,
                         testing::Values(ClearCase{"", "", true}, ClearCase{"x", "", false},
                                         ClearCase{"", "Dice42", false}, ClearCase{"Dice42", "Dice42", true},
                                         ClearCase{"dice42", "Dice42", false}, ClearCase{"Dice43", "Dice42", false},
                                         ClearCase{"Dice42 ", "Dice42", false}, ClearCase{"Dice4", "Dice42", false},
                                         ClearCase{"$pbkdf2", "$pbkdf2", true}));

TEST(HashedValue, AcceptsOnlyTheVeryPassword) {
  const auto stored = HashHighScorePassword("Kubaro!", QuickIterations);

  // Finding the marker at position 0 means that the value starts with it.
  EXPECT_EQ(stored.rfind(PasswordHashMarker, 0), 0u);
  EXPECT_EQ(stored.find("Kubaro!"), std::string::npos);
  EXPECT_TRUE(VerifyHighScorePassword("Kubaro!", stored));
  // The last of the wrong texts is the stored value itself: somebody who can read the file must
  // not get in by typing what it holds.
  for (const char* wrong : {"kubaro!", "KUBARO!", "Kubaro", "Kubaro!!", "Kubaro?", "", stored.c_str()}) {
    EXPECT_FALSE(VerifyHighScorePassword(wrong, stored)) << wrong;
  }
}

// Each part of a sound value replaced by something damaged.
class DamagedHashedValue : public testing::TestWithParam<std::string> {};

TEST_P(DamagedHashedValue, NeverMatches) {
  const auto sound = HashHighScorePassword("pw", QuickIterations);
  // Takes all that follows the count: from "$pbkdf2-sha256$1000$S$H" this gives "S$H". The search
  // starts behind the marker because the marker contains '$' too.
  const auto salt = sound.substr(sound.find('$', PasswordHashMarker.size()) + 1);
  std::string damaged = GetParam();
  // Loops because one of the values holds the placeholder twice. The 11 below is the placeholder's
  // length and must change with it.
  for (auto at = damaged.find("<salt$hash>"); at != std::string::npos; at = damaged.find("<salt$hash>")) {
    damaged.replace(at, 11, salt);
  }
  // Shows that the untouched value works, so the refusals below come from the damage alone.
  ASSERT_TRUE(VerifyHighScorePassword("pw", sound));
  EXPECT_FALSE(VerifyHighScorePassword("pw", damaged)) << damaged;
  // Typing the damaged text itself must fail too. If a value that cannot be parsed were treated as
  // clear text, it would match here.
  EXPECT_FALSE(VerifyHighScorePassword(damaged, damaged)) << damaged;
}

// Parts are missing, empty, doubled or badly encoded, and counts carry a sign or a letter.
// 4294967297 is 2^32 + 1: cut to 32 bits it would turn into a count of 1 and pass for a valid one.
INSTANTIATE_TEST_SUITE_P(
    Values, DamagedHashedValue,
    testing::Values("$pbkdf2-sha256$", "$pbkdf2-sha256$1000", "$pbkdf2-sha256$1000$", "$pbkdf2-sha256$1000$$",
                    "$pbkdf2-sha256$$<salt$hash>", "$pbkdf2-sha256$0$<salt$hash>", "$pbkdf2-sha256$-1000$<salt$hash>",
                    "$pbkdf2-sha256$+1000$<salt$hash>", "$pbkdf2-sha256$1000x$<salt$hash>",
                    "$pbkdf2-sha256$4294967297$<salt$hash>", "$pbkdf2-sha256$999999999999999999999999$<salt$hash>",
                    "$pbkdf2-sha256$1000$<salt$hash>$",
                    "$pbkdf2-sha256$1000$<salt$hash>=", "$pbkdf2-sha256$1000$<salt$hash>AAAA",
                    "$pbkdf2-sha256$1000$!!!!$AAAA", "$pbkdf2-sha256$1000$ <salt$hash>",
                    "$pbkdf2-sha256$1000$AAAA$AAAA", "$pbkdf2-sha256$1000$====$====", "$pbkdf2-sha256$1000$QQ=A$QQ=A",
                    "$pbkdf2-sha256$1000$<salt$hash>$<salt$hash>"));

// A sound value whose count is more than this version checks: a count of 50,000,000 froze the
// program for many seconds at every check. It is never a match, nor taken for no password.
TEST(HashedValue, ACountBeyondTheBoundCannotBeChecked) {
  const auto sound = HashHighScorePassword("pw", QuickIterations);
  // Keeps the '$' in front of the salt, so marker, count and these fields join into a complete
  // value with only the count changed.
  const auto fields = sound.substr(sound.find('$', PasswordHashMarker.size()));
  const auto withCount = [&](const std::string& count) { return std::string(PasswordHashMarker) + count + fields; };
  // The first count is just over the bound, and the last does not fit into 64 bits. It must be
  // reported as too large, not as damaged.
  for (const std::string& count : {std::to_string(MaxPasswordHashIterations + 1), std::string("50000000"),
                                   std::string("999999999999999999999999")}) {
    // The empty entry is tried as well, since it is what opens a table without a password.
    for (const char* typed : {"pw", ""}) {
      EXPECT_EQ(CheckHighScorePassword(typed, withCount(count)), PasswordCheck::CannotCheck)
          << count << " typed '" << typed << "'";
      EXPECT_FALSE(VerifyHighScorePassword(typed, withCount(count))) << count;
    }
  }
  EXPECT_EQ(CheckHighScorePassword("pw", sound), PasswordCheck::Match);
  EXPECT_EQ(CheckHighScorePassword("pv", sound), PasswordCheck::NoMatch);
  // A count of 0 is NoMatch, not CannotCheck: the second is kept for values that may be sound but
  // ask for too much work.
  EXPECT_EQ(CheckHighScorePassword("pw", withCount("0")), PasswordCheck::NoMatch) << "damaged";
}

// Later versions may raise the count up to four times this version's own before older copies
// stop checking their values.
TEST(HashedValue, FourTimesTheCountOfThisVersionIsChecked) {
  const auto sound = HashHighScorePassword("pw", QuickIterations);
  const auto fields = sound.substr(sound.find('$', PasswordHashMarker.size()));
  // The hash was made with 1000 rounds, so under this larger count it cannot match. The point is
  // the kind of refusal: NoMatch says that the count was accepted, where CannotCheck would mean
  // that the bound is too low.
  const auto fourTimes = std::string(PasswordHashMarker) + std::to_string(4 * PasswordHashIterations) + fields;
  EXPECT_EQ(CheckHighScorePassword("pw", fourTimes), PasswordCheck::NoMatch);
}

// Runs the storing function against a file in a temporary folder and reads the raw value back, so
// tests can judge both its form and what it accepts.
class StoredPasswordTest : public testing::Test {
 protected:
  // Spells the key and the name in lower case although the constants in the program may not, which
  // relies on the store ignoring case. The check is EXPECT because a fatal assertion cannot stand
  // in a function that returns a value.
  std::string Stored() {
    SettingsStore settings(file);
    EXPECT_TRUE(settings.Open("Software\\Hollowmere\\Kubaro\\highscores\\regular"));
    return settings.ReadText("password");
  }

  // Must be declared before file, which is built from it.
  TempFolder folder;
  std::filesystem::path file = folder / "settings.sqlite";
};

TEST_F(StoredPasswordTest, SetChangeAndRemove) {
  EXPECT_EQ(StoreHighScorePassword(file, "First pass"), std::nullopt);
  const auto first = Stored();
  // The closing "$" is part of the comparison, so a count that only begins with the same digits
  // does not pass.
  EXPECT_EQ(first.rfind(std::string(PasswordHashMarker) + std::to_string(PasswordHashIterations) + "$", 0), 0u);
  EXPECT_TRUE(VerifyHighScorePassword("First pass", first));
  EXPECT_FALSE(VerifyHighScorePassword("", first));

  StoreHighScorePassword(file, "Second");
  EXPECT_TRUE(VerifyHighScorePassword("Second", Stored()));
  EXPECT_FALSE(VerifyHighScorePassword("First pass", Stored()));

  // Storing an empty password removes the protection: the value is empty, not the hash of an empty
  // text.
  StoreHighScorePassword(file, "");
  EXPECT_EQ(Stored(), "");
  EXPECT_TRUE(VerifyHighScorePassword("", Stored()));
}

TEST_F(StoredPasswordTest, TheSamePasswordSetTwiceGivesTwoValues) {
  StoreHighScorePassword(file, "same");
  const auto first = Stored();
  StoreHighScorePassword(file, "same");
  const auto second = Stored();

  // Each call uses a new salt, so equal passwords cannot be recognised by comparing stored values.
  // The salt is kept in the value, which is why both still verify.
  EXPECT_NE(first, second);
  EXPECT_TRUE(VerifyHighScorePassword("same", first));
  EXPECT_TRUE(VerifyHighScorePassword("same", second));
}

TEST_F(StoredPasswordTest, AClearValueOfAnEarlierVersionIsReplacedByTheHashedForm) {
  {
    // Writes the clear text straight into the store, as StoreHighScorePassword would hash it. The
    // block closes this connection before the next one is used.
    SettingsStore settings(file);
    ASSERT_TRUE(settings.Open(store::RegularTableKey));
    settings.WriteText(store::Password, "oldpass");
  }
  ASSERT_TRUE(VerifyHighScorePassword("oldpass", Stored()));

  // Also contains '$', the separator of the stored form. It does no harm there because only the
  // hash of the password is stored.
  const std::string longPassword = "aB3$eF6&hI9)kL2-nO5=qR8?u";  // 25 characters
  StoreHighScorePassword(file, longPassword);

  EXPECT_EQ(Stored().rfind(PasswordHashMarker, 0), 0u);
  EXPECT_FALSE(VerifyHighScorePassword("oldpass", Stored()));
  EXPECT_TRUE(VerifyHighScorePassword(longPassword, Stored()));
  // Differs in the 25th character alone, so a password cut short before hashing would be accepted
  // here and fail the test.
  EXPECT_FALSE(VerifyHighScorePassword(longPassword.substr(0, 24) + "v", Stored()));
}

// Spaces are part of the password: none is trimmed, and spaces alone are a password too.
TEST_F(StoredPasswordTest, SpacesAreKeptAsTyped) {
  StoreHighScorePassword(file, " Dice 42  ");
  EXPECT_TRUE(VerifyHighScorePassword(" Dice 42  ", Stored()));
  EXPECT_FALSE(VerifyHighScorePassword("Dice 42", Stored()));

  // Two spaces are not empty, so they are hashed like any password and do not remove it.
  StoreHighScorePassword(file, "  ");
  EXPECT_EQ(Stored().rfind(PasswordHashMarker, 0), 0u);
  EXPECT_TRUE(VerifyHighScorePassword("  ", Stored()));
  EXPECT_FALSE(VerifyHighScorePassword("", Stored()));
}

TEST_F(StoredPasswordTest, NothingIsWrittenWhenTheKeyCannotBeOpened) {
  // A plain file stands where a folder is needed, so the store's file can neither be found nor
  // created under it.
  WriteBytes(folder / "blocker", {'x'});
  // The system's own error text is handed back to the caller; success would be no value at all.
  EXPECT_EQ(StoreHighScorePassword(folder / "blocker" / "settings.sqlite", "pw"), "Not a directory");
  EXPECT_FALSE(std::filesystem::exists(folder / "blocker" / "settings.sqlite"));
}

}  // namespace
}  // namespace kubaro
