// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/records/OptionsService.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/records/RawDatabase.h"
#include "core/records/SettingsStore.h"
#include "core/records/StoreNames.h"
#include "core/records/TempFolder.h"

namespace kubaro {
namespace {

using testing_support::RawDatabase;
using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;
using Texts = std::map<std::string, std::string>;

// Checks how OptionsService keeps nine options as texts in a store, reads them back, and behaves
// when the store is missing, unreachable, failing or newer. Tests write through the service and
// then look past it, through SettingsStore or plain SQL, so a mistake made alike in writing and
// reading still shows. SQL also brings the store into states that the service's own Write does not
// produce. This operator compares field by field, so a new option has to be added here or the
// tests will not notice it.
bool operator==(const OptionValues& left, const OptionValues& right) {
  return left.DiceRollSound == right.DiceRollSound && left.KubaroSound == right.KubaroSound &&
         left.GameOverSound == right.GameOverSound && left.Sound == right.Sound && left.ToolTip == right.ToolTip &&
         left.TriplePause == right.TriplePause && left.AskBeforeEnding == right.AskBeforeEnding &&
         left.ComputerSpeed == right.ComputerSpeed && left.ShowAdvice == right.ShowAdvice;
}

// Spells out the expected texts apart from the service, so a changed word in the store makes the
// test fail.
std::string SpeedWord(ComputerSpeed speed) {
  return speed == ComputerSpeed::Slow ? "slow" : speed == ComputerSpeed::Fast ? "fast" : "normal";
}

class OptionsServiceTest : public testing::Test {
 protected:
  // The nine values as the store holds them, read past the service.
  Texts StoredTexts() {
    Texts texts;
    SettingsStore settings(file);
    // Opened for reading only, so that looking at the values does not itself change the store.
    EXPECT_TRUE(settings.Open(store::OptionsKey, StoreAccess::Read));
    for (const auto name :
         {store::DiceRollSound, store::KubaroSound, store::GameOverSound, store::Sound, store::ToolTip,
          store::TriplePause, store::AskBeforeEnding, store::ComputerSpeed, store::ShowAdvice}) {
      texts[std::string(name)] = settings.ReadText(name);
    }
    return texts;
  }

  TempFolder folder;
  std::filesystem::path file = folder / "settings.sqlite";
  int newerStoreTold = 0;
  // Declared last because it is built from file, and its callback counts in newerStoreTold.
  OptionsService options{file, [this] { ++newerStoreTold; }};
};

// Each value lands under its own name, the switches as "1" and "0", and reads back as written.
TEST_F(OptionsServiceTest, WritesEachValueUnderItsOwnNameAndReadsItBack) {
  // The first two cases set the four switches in opposite alternation, so two neighbours stored
  // under each other's names would show. The third has empty texts, which must replace the "k.wav"
  // written before it.
  const OptionValues cases[] = {
      {"/sounds/roll.wav", "five.wav", "C:\\end.wav", true, false, true, false, ComputerSpeed::Slow, true},
      {"", "k.wav", "", false, true, false, true, ComputerSpeed::Fast, false},
      {"", "", "", false, false, false, false, ComputerSpeed::Normal},
  };
  for (const OptionValues& values : cases) {
    SCOPED_TRACE(values.KubaroSound);
    options.Write(values);
    const auto read = options.Read();
    ASSERT_TRUE(read);
    // Written with == inside EXPECT_TRUE because GoogleTest's templates would not find an operator
    // declared in an unnamed namespace.
    EXPECT_TRUE(*read == values);
    EXPECT_EQ(options.ReadSoundSwitch(), values.Sound);
    EXPECT_EQ(StoredTexts(), (Texts{{"DiceRollSound", values.DiceRollSound},
                                    {"KubaroSound", values.KubaroSound},
                                    {"GameOverSound", values.GameOverSound},
                                    {"Sound", values.Sound ? "1" : "0"},
                                    {"ToolTip", values.ToolTip ? "1" : "0"},
                                    {"TriplePause", values.TriplePause ? "1" : "0"},
                                    {"AskBeforeEnding", values.AskBeforeEnding ? "1" : "0"},
                                    {"ComputerSpeed", SpeedWord(values.ComputerSpeed)},
                                    {"ShowAdvice", values.ShowAdvice ? "1" : "0"}}));
  }
}

// A store of an earlier version has no value for the later switches: they read as off.
TEST_F(OptionsServiceTest, AMissingLaterSwitchReadsOff) {
  // Every switch is on before two rows are deleted, so an off can only come from the missing row.
  // TriplePause, whose row stays, still reads on.
  options.Write({"", "", "", true, true, true, true, ComputerSpeed::Normal, true});
  RawDatabase(file).Execute("DELETE FROM vals WHERE name IN ('AskBeforeEnding', 'ShowAdvice')");
  const auto read = options.Read();
  ASSERT_TRUE(read);
  EXPECT_FALSE(read->AskBeforeEnding);
  EXPECT_FALSE(read->ShowAdvice);
  EXPECT_TRUE(read->TriplePause);
}

// A store of an earlier version has no computer speed, and another tool may write any text there.
TEST_F(OptionsServiceTest, AMissingOrUnknownComputerSpeedReadsNormal) {
  options.Write({"", "", "", false, false, false, false, ComputerSpeed::Fast});
  // The order matters: the first edit deletes the row, and the second puts in a new one, borrowing
  // the key from the Sound row. "FAST" counts as unknown because the stored word is "fast" and
  // case matters.
  for (const char* edit :
       {"DELETE FROM vals WHERE name = 'ComputerSpeed'",
        "INSERT INTO vals (key, name, data) SELECT key, 'ComputerSpeed', 'FAST' FROM vals WHERE name = 'Sound'"}) {
    SCOPED_TRACE(edit);
    RawDatabase(file).Execute(edit);
    const auto read = options.Read();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->ComputerSpeed, ComputerSpeed::Normal);
  }
}

TEST_F(OptionsServiceTest, AFreshStoreReadsTheDefaultsAndIsNotCreated) {
  const auto read = options.Read();
  ASSERT_TRUE(read);
  EXPECT_TRUE(*read == OptionValues{});
  // Reading alone must not leave an empty store file behind.
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(OptionsServiceTest, AStoreThatCannotBeOpenedReadsNothingAndIsNotWritten) {
  WriteBytes(folder / "blocker", {'x'});
  const OptionsService unreachable(folder / "blocker" / "settings.sqlite");

  EXPECT_EQ(unreachable.Read(), std::nullopt);
  EXPECT_EQ(unreachable.ReadSoundSwitch(), std::nullopt);
  // With a store that cannot be opened, Write returns without an exception, unlike a write that
  // fails after opening, which throws StoreError.
  unreachable.Write({"roll.wav", "", "", true, true, true});
  EXPECT_EQ(ReadBytes(folder / "blocker"), std::vector<unsigned char>{'x'});
}

// A store that refuses the fourth value keeps all seven old ones: no mixture of old and new options.
TEST_F(OptionsServiceTest, AWriteThatFailsHalfWayKeepsTheOldOptionsWhole) {
  // Each value given here differs from its counterpart in the second write, so a single new one
  // that got through would show.
  options.Write({"old.wav", "old5.wav", "oldend.wav", false, true, false});
  const Texts before = StoredTexts();
  RawDatabase(file).Execute(
      "CREATE TRIGGER refuse BEFORE UPDATE ON vals WHEN NEW.name = 'Sound' "
      "BEGIN SELECT RAISE(ABORT, 'disk full'); END");

  EXPECT_THROW(options.Write({"new.wav", "new5.wav", "newend.wav", true, false, true}), StoreError);
  EXPECT_EQ(StoredTexts(), before);
}

TEST_F(OptionsServiceTest, AValueOfAnotherTypeIsTheStoresError) {
  options.Write({});
  // Stores the number 1 in place of the text "1". The read refuses it instead of converting it.
  RawDatabase(file).Execute("UPDATE vals SET data = 1 WHERE name = 'ToolTip'");
  try {
    options.Read();
    // Reached only when Read returns normally. The catch is written out because the message, which
    // names the value, is checked too.
    FAIL() << "no error";
  } catch (const StoreError& error) {
    EXPECT_STREQ(error.what(), "Invalid data type for 'ToolTip'");
  }
}

// The owner decides how often to tell of a newer store; the service tells it at every read.
TEST_F(OptionsServiceTest, EachReadOfANewerStoreTellsItsOwner) {
  options.Write({"roll.wav", "", "", true, false, false});
  // One above the version this code knows. Raising both the schema version and the oldest allowed
  // writer marks the store as newer, yet it can still be read.
  const std::string newer = std::to_string(SettingsStore::SchemaVersion + 1);
  RawDatabase(file).Execute("PRAGMA user_version = " + newer + "; UPDATE format SET oldest_writer = " + newer);

  EXPECT_EQ(options.Read()->DiceRollSound, "roll.wav");
  EXPECT_EQ(options.ReadSoundSwitch(), true);
  // Read and ReadSoundSwitch each told the owner once; the Write came before the version was
  // raised and adds nothing.
  EXPECT_EQ(newerStoreTold, 2);
}

}  // namespace
}  // namespace kubaro
