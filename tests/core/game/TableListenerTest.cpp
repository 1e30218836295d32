// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TableFixture.h"

// What a listener hears from the table, in order, as games are played.
namespace kubaro::testing_support {
namespace {

// Writes down what the table tells a listener as short lines of text and checks them after
// scripted play. Transcript turns each callback into one line in order of arrival, and Listening
// attaches it to the fixture's table before a game starts. One test compares the whole transcript,
// so an extra, missing or misplaced callback fails it; the others look at the lines that follow a
// chosen one.
std::string Join(const std::vector<std::string>& names) {
  std::string joined;
  for (const auto& name : names) joined += (joined.empty() ? "" : ",") + name;
  return joined;
}

class Transcript : public TableListener {
 public:
  void GameStarted(GameMode mode, const std::vector<std::string>& players) override {
    Say(std::string(mode == GameMode::Triple ? "triple" : "regular") + " game " + Join(players));
  }
  void TurnBegan(int player) override { Say("turn " + std::to_string(player)); }
  void RollStarted(const OneBased<bool, DiceTotal>& kept) override {
    std::string marks;
    // Dice are numbered from 1, so the first mark is die 1: keeping the first three gives kkk--.
    for (int die = 1; die <= DiceTotal; ++die) marks += kept[die] ? 'k' : '-';
    Say("roll " + marks);
  }
  void DiceCameToRest(const Dice& faces) override {
    std::string shown;
    for (int face : faces) shown += std::to_string(face);
    Say("rest " + shown);
  }
  // Points are what the entry counts for: a Triple zero arrives as 0, not as the negative marker
  // kept on the score sheet.
  void CategoryScored(int player, int category, int column, int points) override {
    Say("scored " + std::to_string(player) + " " + std::string(CategoryTitles[category]) + " x" +
        std::to_string(column) + " " + std::to_string(points));
  }
  void UpperBonusAwarded(int player, int column, int points) override {
    Say("bonus " + std::to_string(player) + " x" + std::to_string(column) + " " + std::to_string(points));
  }
  void FiveOfAKindClaimed(int player, int points) override {
    Say("claim " + std::to_string(player) + " " + std::to_string(points));
  }
  void MoveUndone(int player, int category) override {
    Say("undo " + std::to_string(player) + " " + std::string(CategoryTitles[category]));
  }
  void GameOver(const std::vector<PlayerResult>& totals) override {
    std::vector<std::string> results;
    for (const auto& result : totals) results.push_back(result.Name + "=" + std::to_string(result.Score));
    Say("game over " + Join(results));
  }

  std::vector<std::string> heard;

 private:
  void Say(std::string line) { heard.push_back(std::move(line)); }
};

class Listening : public TableTest {
 protected:
  // The base constructor has already created and activated the table, so the transcript begins
  // with the first game.
  Listening() { table.AddListener(transcript); }
  Transcript transcript;
};

TEST_F(Listening, ARegularGameTellsEveryRollScoringClaimAndUndo) {
  StartGame(GameMode::Regular, 2);
  Roll({5, 5, 5, 5, 5});
  // A Regular claim closes no category: Ann gets 50 points and starts her turn again, so "turn 1"
  // is heard a second time.
  table.KubaroButtonClick();
  Roll({6, 6, 6, 1, 2});
  // With three sixes held, the next Roll scripts values only for dice 4 and 5. They show 6 and 5,
  // so Sixes scores 4 x 6 = 24.
  for (int die = 1; die <= 3; ++die) table.DiceClick(die);
  Roll({6, 6, 6, 6, 5});
  table.CategoryClick(Sixes);
  Turn(BobDice, Ones);
  // Undo takes back Bob's Ones but keeps his roll, so Twos can be scored without rolling again.
  // Only the undo line is heard, no new "turn 2".
  table.UndoClick();
  table.CategoryClick(Twos);
  table.ReplayClick();

  EXPECT_EQ(transcript.heard, (std::vector<std::string>{"regular game Ann,Bob",
                                                        "turn 1",
                                                        "roll -----",
                                                        "rest 55555",
                                                        "claim 1 50",
                                                        "turn 1",
                                                        "roll -----",
                                                        "rest 66612",
                                                        "roll kkk--",
                                                        "rest 66665",
                                                        "scored 1 Sixes x1 24",
                                                        "turn 2",
                                                        "roll -----",
                                                        "rest 12356",
                                                        "scored 2 Ones x1 1",
                                                        "turn 1",
                                                        "undo 2 Ones",
                                                        "scored 2 Twos x1 2",
                                                        "turn 1",
                                                        "regular game Ann,Bob",
                                                        "turn 1"}));
}

// Returns up to count lines from the first one equal to line. If there is none, the result is a
// message naming it, so the failed comparison shows what was missing.
std::vector<std::string> Following(const std::vector<std::string>& heard, const std::string& line, int count) {
  const auto found = std::find(heard.begin(), heard.end(), line);
  if (found == heard.end()) return {"(not heard: " + line + ")"};
  return {found, found + std::min<std::ptrdiff_t>(count, heard.end() - found)};
}

TEST_F(Listening, TheBonusAndTheGameOverComeWithTheScoringThatEarnsThem) {
  StartGame(GameMode::Regular, 1);
  // The first five turns give 45 above and Sixes brings it to 63, which earns the 35. With 181
  // from the lower categories the total is 279.
  Play(AnnPlan);

  EXPECT_EQ(Following(transcript.heard, "scored 1 Sixes x1 18", 3),
            (std::vector<std::string>{"scored 1 Sixes x1 18", "bonus 1 x1 35", "turn 1"}));
  // Three lines are asked for and two expected, which proves that no further turn follows the end
  // of the game.
  EXPECT_EQ(Following(transcript.heard, "scored 1 Chance x1 29", 3),
            (std::vector<std::string>{"scored 1 Chance x1 29", "game over Ann=279"}));
}

TEST_F(Listening, ATripleFiveOfAKindScoringIsACategoryScoredEvenAsAZero) {
  StartGame(GameMode::Triple, 1);
  // Stops after the upper section, before the plan's own 12346 for the small straight, so that
  // roll is heard just once below.
  Play(Plan(AnnPlan.begin(), AnnPlan.begin() + 6));
  Turn({1, 2, 3, 4, 6}, FiveOfAKind);
  Turn({2, 2, 2, 2, 2}, FiveOfAKind);

  EXPECT_EQ(Following(transcript.heard, "scored 1 Sixes x1 18", 3),
            (std::vector<std::string>{"scored 1 Sixes x1 18", "bonus 1 x1 35", "turn 1"}));
  // The zero uses up column 1, so the real five of a kind lands in column 2 and counts 50 x 2 =
  // 100. Both are heard as scorings, not claims.
  EXPECT_EQ(Following(transcript.heard, "rest 12346", 7),
            (std::vector<std::string>{"rest 12346", "scored 1 Kubaro! x1 0", "turn 1", "roll -----", "rest 22222",
                                      "scored 1 Kubaro! x2 100", "turn 1"}));
  // Six upper turns and two for five of a kind make eight scorings, plus the opening turn.
  EXPECT_EQ(std::count(transcript.heard.begin(), transcript.heard.end(), "turn 1"), 9)
      << "one turn per scoring and the first";
}

}  // namespace
}  // namespace kubaro::testing_support
