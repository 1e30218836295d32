// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/records/EarlierNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/records/RawDatabase.h"
#include "core/records/SettingsStore.h"
#include "core/records/StoreNames.h"
#include "core/records/TempFolder.h"

namespace kubaro {
namespace {

using testing_support::RawDatabase;
using testing_support::TempFolder;
using testing_support::WriteBytes;
using List = std::vector<std::string>;

// Checks how EarlierNames merges a new game's players into its ten remembered names, and how it
// saves and reads them. The Compose tests work on values alone: Slots pads a short list with empty
// names, and Rows builds the dialog's rows. The fixture's tests go through a store file in a
// temporary folder, some of them damaging saved values with raw SQL before reading. A list given
// to Slots must hold at most ten names, because it is copied without a check.
EarlierNames::Names Slots(const List& names) {
  EarlierNames::Names slots{};
  std::copy(names.begin(), names.end(), slots.begin());
  return slots;
}

// The four name rows as the dialog holds them: the players' names, then the default texts of the
// rows not in use, which the earlier names (empty ones too) replace.
EarlierNames::RowNames Rows(const List& players) {
  EarlierNames::RowNames rows{};
  for (int row = 1; row <= MaxPlayers; ++row) {
    // Rows count from 1 and both arrays from 0: with Ann as the only player, rows[0] is Ann and
    // rows[1] to rows[3] hold DefaultName(2) to DefaultName(4).
    rows[row - 1] = row <= static_cast<int>(players.size()) ? players[row - 1] : EarlierNames::DefaultName(row);
  }
  return rows;
}

TEST(EarlierNamesCompose, KeepsThePlayersFirstThenTheEarlierNamesThatAreNeitherPlayersNorDefaults) {
  struct Case {
    const char* What;
    List Earlier;
    List Players;
    List Expected;
  };
  // Players fill the first slots in row order and the earlier names follow in their old order.
  // With Ann, Bob stored and Bob, Cy playing, Bob is skipped among the earlier names, which gives
  // Bob, Cy, Ann. Four new players before ten earlier names make fourteen, so E7 to E10 fall off
  // the end.
  const Case cases[] = {
      {"first run", {}, {"Ann"}, {"Ann"}},
      {"a repeated name moves to the front", {"Ann", "Bob"}, {"Bob", "Cy"}, {"Bob", "Cy", "Ann"}},
      {"the oldest names drop out",
       {"E1", "E2", "E3", "E4", "E5", "E6", "E7", "E8", "E9", "E10"},
       {"N1", "N2", "N3", "N4"},
       {"N1", "N2", "N3", "N4", "E1", "E2", "E3", "E4", "E5", "E6"}},
      {"all four players known",
       {"A", "X", "B", "Y", "C", "D", "Z"},
       {"A", "B", "C", "D"},
       {"A", "B", "C", "D", "X", "Y", "Z"}},
      {"names compare case-sensitively", {"ann"}, {"Ann"}, {"Ann", "ann"}},
      {"the same name twice", {}, {"Bob", "Bob"}, {"Bob", "Bob"}},
      {"default texts are stored for this game", {"Ann"}, {"Player1", "Player2"}, {"Player1", "Player2", "Ann"}},
      {"default texts are not carried over", {"Player1", "Player2", "Ann"}, {"Cy"}, {"Cy", "Ann"}},
      {"a marked slot is not carried over", {"BadNameDontSave", "Ann"}, {"Cy"}, {"Cy", "Ann"}},
      {"an unreadable slot keeps its place as an empty name", {"Ann", "", "Cy"}, {"Eve"}, {"Eve", "Ann", "", "Cy"}},
  };
  for (const Case& each : cases) {
    const List players = each.Players;
    // The count tells Compose which rows are in play; the default texts in the rows after it must
    // not reach the result.
    const auto history = EarlierNames::Compose(Slots(each.Earlier), Rows(players), static_cast<int>(players.size()));
    EXPECT_EQ(history, Slots(each.Expected)) << each.What;
  }
}

TEST(EarlierNamesCompose, LeavesTheComputersNamesOut) {
  constexpr PlayerKind P = PlayerKind::Person;
  constexpr PlayerKind E = PlayerKind::Expert;
  struct Case {
    const char* What;
    std::array<PlayerKind, MaxPlayers> Kinds;
    List Expected;
  };
  // The rows are Ann, Hal, Bob and a default text, with Old, Hal stored earlier. When Hal is a
  // person he moves up among the players. When his row is a computer it adds nothing and removes
  // nothing, so the stored Hal stays behind Old: Ann, Bob, Old, Hal.
  const Case cases[] = {
      {"people only, as before", {P, P, P, P}, {"Ann", "Hal", "Bob", "Old"}},
      {"a computer between two people", {P, E, P, P}, {"Ann", "Bob", "Old", "Hal"}},
      {"a computer's name that is also an earlier name stays", {E, E, P, P}, {"Bob", "Old", "Hal"}},
      {"computers only keep the earlier names", {E, E, E, P}, {"Old", "Hal"}},
      {"a hidden row's kind does not count", {P, P, P, E}, {"Ann", "Hal", "Bob", "Old"}},
  };
  for (const Case& each : cases) {
    // The count of 3 puts the fourth row out of play, which is why its kind makes no difference in
    // the last case.
    const auto history = EarlierNames::Compose(Slots({"Old", "Hal"}), Rows({"Ann", "Hal", "Bob"}), each.Kinds, 3);
    EXPECT_EQ(history, Slots(each.Expected)) << each.What;
  }
}

class EarlierNamesTest : public testing::Test {
 protected:
  // The value is pasted in as an SQL literal, so a test chooses its type as well: 42 is an integer
  // and x'00' a blob. The slot must have been saved before, or the UPDATE matches no row.
  void SetValue(int slot, const std::string& sqlValue) {
    RawDatabase(file).Execute("UPDATE vals SET data = " + sqlValue + " WHERE name = 'Name" + std::to_string(slot) +
                              "'");
  }

  TempFolder folder;
  std::filesystem::path file = folder / "settings.sqlite";
  EarlierNames history{file};
};

TEST_F(EarlierNamesTest, SavesTheTenSlotsAndReadsThemBackWithTheCountOfNames) {
  history.Save(Slots({"Ann", "Bob", "Cy"}));
  // The second save moves Ann from the first slot to the second, so the read shows that slots are
  // overwritten in place rather than added to.
  history.Save(Slots({"Dee", "Ann", "Bob", "Cy"}));

  const auto read = history.Read();
  EXPECT_EQ(read.Slots, Slots({"Dee", "Ann", "Bob", "Cy"}));
  EXPECT_EQ(read.Known, 4);
  EXPECT_FALSE(read.Unreadable);
  SettingsStore settings(file);
  ASSERT_TRUE(settings.Open(store::PrevNamesKey, StoreAccess::Read));
  EXPECT_EQ(settings.ReadText("Name2"), "Ann");
  EXPECT_EQ(settings.ReadText("Name10"), "");
}

// Every slot is read; the first that cannot be is reported, and reads empty.
TEST_F(EarlierNamesTest, AnUnreadableSlotReadsEmptyAfterTheOthersAreReadAndTheFirstIsReported) {
  history.Save(Slots({"Ann", "Bob", "Cy", "Dee", "Eve"}));
  SetValue(2, "42");
  SetValue(4, "x'00'");

  const auto read = history.Read();
  EXPECT_EQ(read.Slots, Slots({"Ann", "", "Cy", "", "Eve"}));
  // Five names less the two damaged slots. The gaps stay where they were, so Cy is still third and
  // Eve fifth.
  EXPECT_EQ(read.Known, 3);
  ASSERT_TRUE(read.Unreadable);
  EXPECT_STREQ(read.Unreadable->what(), "Invalid data type for 'Name2'");
}

TEST_F(EarlierNamesTest, AStoreThatCannotBeOpenedReadsNoNamesAndIsNotWritten) {
  WriteBytes(folder / "blocker", {'x'});
  const EarlierNames unreachable(folder / "blocker" / "settings.sqlite");

  const auto read = unreachable.Read();
  EXPECT_EQ(read.Slots, EarlierNames::Names{});
  EXPECT_EQ(read.Known, 0);
  // A store that cannot be opened counts as having no names; Unreadable is kept for a slot whose
  // value cannot be read.
  EXPECT_FALSE(read.Unreadable);
  unreachable.Save(Slots({"Ann"}));
  EXPECT_FALSE(std::filesystem::exists(folder / "blocker" / "settings.sqlite"));
}

TEST_F(EarlierNamesTest, AFreshStoreReadsNoNamesAndIsNotCreated) {
  // The fixture has already constructed history, so this shows that neither constructing nor
  // reading creates the file.
  EXPECT_EQ(history.Read().Known, 0);
  EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace kubaro
