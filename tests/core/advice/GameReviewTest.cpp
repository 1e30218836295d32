// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ComputerTable.h"
#include "core/advice/GameReview.h"
#include "core/game/TableFixture.h"
#include "core/strategy/RegularAdvice.h"

// The review of whole games and of undone scorings: every decision is kept and weighed, and in
// Regular mode the start, the points lost and the luck add up to the final score.
namespace kubaro::testing_support {
namespace {

// Plays games with a GameReview listening to the table, then compares what it recorded with the
// table's results and the strategy table's values. Most tests run seeded computer players through
// ComputerTable, while the ReviewUndo fixture drives the clicks by hand to reach UndoClick(). The
// review is added as a listener before the game starts, so that it sees the opening roll.
// ExpectWholeReview() holds the rules shared by both modes, and each test adds those of its own
// mode.
std::string SeatsName(const std::vector<ComputerStrength>& seats) {
  std::string name;
  // The space after each name lets the caller append "seed 1" directly.
  for (const ComputerStrength seat : seats) name += std::string(ComputerStrengthNames[static_cast<int>(seat)]) + " ";
  return name;
}

// The lookup caps the upper sum at 63, so a sheet with 70 above is looked up as 63. It asks only
// whether a claim was made, not how many; the points of the claims are already in the sheet's
// total.
double BetweenTurnsValue(const PlayerStanding& sheet) {
  return SharedRegularTable().ValueOf(
      {strategy::OpenSetOf(sheet.Open), std::min(sheet.UpperSum[1], 63), sheet.FiveOfAKindClaims > 0});
}

// In Regular a claim of five alike gives the turn again and is an extra decision, so it is left
// out and the count stays the same for every finished game. In Triple that row has cells to fill
// like the others, so it counts.
int ScoringsOf(const PlayerReview& player, GameMode mode) {
  return static_cast<int>(
      std::count_if(player.Decisions.begin(), player.Decisions.end(), [mode](const ReviewedDecision& d) {
        return !d.Made.Rolls() && (mode == GameMode::Triple || d.Made.Category != FiveOfAKind);
      }));
}

// What every review must hold for each player once its game is over.
void ExpectWholeReview(const PlayerReview& player, int final, const ComputerStrength seat, const std::string& what) {
  ASSERT_TRUE(player.Final.has_value()) << what;
  EXPECT_EQ(*player.Final, final) << what;
  EXPECT_TRUE(player.OpeningLuck.has_value()) << what;
  for (const ReviewedDecision& d : player.Decisions) {
    // Luck is optional, but once the game is over no decision may be left without it.
    EXPECT_TRUE(d.Luck.has_value()) << what << " turn " << d.Turn;
    EXPECT_GE(d.Lost, 0.0) << what << " turn " << d.Turn;
    EXPECT_NEAR(d.Lost, d.BestExpected - d.MadeExpected, 1e-9) << what << " turn " << d.Turn;
    if (SameMove(d.Made, d.Best, d.Faces)) {
      // The same move must cost exactly zero, not just something within the tolerance above.
      EXPECT_EQ(d.Lost, 0.0) << what << " turn " << d.Turn;
    }
    if (seat == ComputerStrength::Expert) {
      EXPECT_TRUE(SameMove(d.Made, d.Best, d.Faces)) << what << " turn " << d.Turn;
    }
  }
  // This holds only when weighing began with the first turn, so the test with the late table does
  // not use this helper.
  EXPECT_EQ(player.FromTurn, 1) << what;
  EXPECT_EQ(player.Decisions.front().Turn, 1) << what;
  // Equal turns are in order too, since a turn may hold several decisions: 1, 1, 2 passes, 1, 2, 1
  // does not.
  EXPECT_TRUE(std::is_sorted(player.Decisions.begin(), player.Decisions.end(),
                             [](const ReviewedDecision& a, const ReviewedDecision& b) { return a.Turn < b.Turn; }))
      << what;
  const std::vector<double> series = player.ExpectedSeries();
  // The series opens with Start and adds one value per decision, so 20 decisions give 21 values.
  ASSERT_EQ(series.size(), player.Decisions.size() + 1) << what;
  EXPECT_EQ(series.front(), player.Start) << what;
  EXPECT_EQ(series.back(), player.Decisions.back().MadeExpected) << what;
}

// Seats from one to four players; Easy gives points away, Expert never does.
const std::vector<std::vector<ComputerStrength>> Tables = {
    {ComputerStrength::Easy},
    {ComputerStrength::Expert, ComputerStrength::Easy},
    {ComputerStrength::Good, ComputerStrength::Easy, ComputerStrength::Expert},
    {ComputerStrength::Easy, ComputerStrength::Good, ComputerStrength::Easy, ComputerStrength::Expert},
};

TEST(GameReviewTest, RegularGamesAddUpToTheFinalScore) {
  const double optimum = SharedRegularTable().Optimum();
  for (const auto& seats : Tables) {
    for (unsigned seed = 1; seed <= 3; ++seed) {
      const std::string what = SeatsName(seats) + "seed " + std::to_string(seed);
      ComputerTable game(GameMode::Regular, seats, seed);
      GameReview review(game.table, &SharedRegularTable());
      game.table.AddListener(review);
      game.Start();
      game.PlayToTheEnd();
      ASSERT_EQ(review.Players().size(), seats.size()) << what;
      EXPECT_FALSE(review.Estimates());
      for (std::size_t seat = 0; seat < seats.size(); ++seat) {
        const PlayerReview& player = review.Players()[seat];
        const std::string who = what + " " + player.Name;
        ExpectWholeReview(player, game.Results()[seat].Score, seats[seat], who);
        // Before the first roll nothing has been lost or won by luck, so every player starts from
        // the table's optimum, whatever the strength of the seat.
        EXPECT_NEAR(player.Start, optimum, 1e-9) << who;
        // With a start of 250, 12 points lost and luck of +7, the final score must be 245.
        EXPECT_NEAR(player.Start - player.TotalLost() + player.TotalLuck(), *player.Final, 1e-9) << who;
        EXPECT_EQ(ScoringsOf(player, GameMode::Regular), Chance + 1) << who;
        // Demanding a real loss from Easy keeps the sum above from passing with every loss left at
        // zero.
        if (seats[seat] == ComputerStrength::Easy) {
          EXPECT_GT(player.TotalLost(), 1.0) << who;
        }
        if (seats[seat] == ComputerStrength::Expert) {
          EXPECT_EQ(player.TotalLost(), 0.0) << who;
        }
      }
    }
  }
}

// A table that arrives during the game (it was still being worked out): the decisions before it are
// not weighed, and from the first weighed one the figures still add up to the final score.
TEST(GameReviewTest, ATableThatComesLateIsUsedFromThenOn) {
  ComputerTable game(GameMode::Regular, {ComputerStrength::Easy, ComputerStrength::Good}, 5);
  int asked = 0;
  // The first six requests get null and the seventh gets the table. The counter is captured by
  // reference, so it is declared before the review and outlives it.
  GameReview review(game.table, [&asked]() -> const strategy::RegularTable* {
    return ++asked > 6 ? &SharedRegularTable() : nullptr;
  });
  game.table.AddListener(review);
  game.Start();
  EXPECT_FALSE(review.Weighed());
  game.PlayToTheEnd();
  EXPECT_TRUE(review.Weighed());
  for (std::size_t seat = 0; seat < 2; ++seat) {
    const PlayerReview& player = review.Players()[seat];
    ASSERT_TRUE(player.Final.has_value());
    // Only the first seat is required to have missed a turn; the sum below must hold for both.
    if (seat == 0) {
      EXPECT_LT(ScoringsOf(player, GameMode::Regular), Chance + 1) << "the first turn went unweighed";
      EXPECT_GT(player.FromTurn, 1);
      EXPECT_EQ(player.Decisions.front().Turn, player.FromTurn) << "turns are counted on the sheet";
    }
    // Start is here the expectation at the first weighed turn, so points scored before it are part
    // of Start and not of the luck.
    EXPECT_NEAR(player.Start - player.TotalLost() + player.TotalLuck(), *player.Final, 1e-9) << player.Name;
  }
}

// After a scoring (or a claim) the figure of the choice is the sheet it left plus the table's
// value between turns: the bonus and the claim are counted once, where they belong.
TEST(GameReviewTest, RegularScoringIsWorthTheSheetItLeaves) {
  int checked = 0;
  for (unsigned seed = 1; seed <= 4; ++seed) {
    ComputerTable game(GameMode::Regular, {ComputerStrength::Easy, ComputerStrength::Good}, seed);
    GameReview review(game.table, &SharedRegularTable());
    game.table.AddListener(review);
    game.Start();
    game.PlayToTheEnd();
    for (const PlayerReview& player : review.Players()) {
      const auto& decisions = player.Decisions;
      // Each decision is compared with the next one of the same player, so the last has no
      // partner. Writing i + 1 on the left also keeps an empty list from wrapping the unsigned
      // size.
      for (std::size_t i = 0; i + 1 < decisions.size(); ++i) {
        // A roll leaves the sheet as it was, and its worth depends on the dice kept, so the value
        // between turns does not apply.
        if (decisions[i].Made.Rolls()) continue;
        // The player's next decision carries the sheet as this scoring or claim left it, even if
        // another player moved in between.
        const PlayerStanding& after = decisions[i + 1].Sheet;
        ASSERT_NEAR(decisions[i].MadeExpected, after.Total + BetweenTurnsValue(after), 1e-9)
            << "seed " << seed << " " << player.Name << " turn " << decisions[i].Turn;
        ++checked;
      }
    }
  }
  // Twelve scorings per player leave 11 with a decision after them, 88 over four seeds and two
  // players. Going above 88 takes at least one claim, so the claim case is sure to be covered.
  EXPECT_GT(checked, 4 * 2 * 11);
}

TEST(GameReviewTest, TripleGamesAreReviewedAsEstimates) {
  const std::vector<ComputerStrength> seats = {ComputerStrength::Expert, ComputerStrength::Easy, ComputerStrength::Good,
                                               ComputerStrength::Expert};
  ComputerTable game(GameMode::Triple, seats, 5);
  // Triple is weighed by the policy's own estimates, so a null table must not stop the review.
  GameReview review(game.table, nullptr);
  game.table.AddListener(review);
  game.Start();
  game.PlayToTheEnd();
  EXPECT_TRUE(review.Estimates());
  EXPECT_TRUE(review.Weighed());
  for (std::size_t seat = 0; seat < seats.size(); ++seat) {
    const PlayerReview& player = review.Players()[seat];
    ExpectWholeReview(player, game.Results()[seat].Score, seats[seat], player.Name);
    EXPECT_EQ(ScoringsOf(player, GameMode::Triple), CategoryCount * TripleColumns) << player.Name;
    // Estimates add up as well: an error in a figure between two decisions shifts loss and luck
    // against each other and cancels in the sum.
    EXPECT_NEAR(player.Start - player.TotalLost() + player.TotalLuck(), *player.Final, 1e-6) << player.Name;
    // A full sheet is worth its points: the last choice's figure is the final score.
    EXPECT_NEAR(*player.Decisions.back().Luck, 0.0, 1e-6) << player.Name;
    // The empty sheet at the usual points of its cells: near what the policy scores on average.
    EXPECT_GT(player.Start, 1450) << player.Name;
    EXPECT_LT(player.Start, 1700) << player.Name;
  }
  // Seat 1 is the Easy player.
  EXPECT_GT(review.Players()[1].TotalLost(), 1.0);
}

TEST(GameReviewTest, RegularWithoutTheTableIsNotWeighed) {
  ComputerTable game(GameMode::Regular, {ComputerStrength::Good, ComputerStrength::Easy}, 2);
  GameReview review(game.table, nullptr);
  game.table.AddListener(review);
  game.Start();
  game.PlayToTheEnd();
  EXPECT_FALSE(review.Weighed());
  ASSERT_EQ(review.Players().size(), 2u);
  // The players are listed by name even when none of their decisions could be weighed.
  EXPECT_EQ(review.Players()[1].Name, "Bob");
  for (const PlayerReview& player : review.Players()) EXPECT_TRUE(player.Decisions.empty()) << player.Name;
}

class ReviewUndo : public TableTest {
 protected:
  // The review is a member and so already built when this body runs. The destructor body removes
  // it while it is still alive, before the base class takes the table down.
  ReviewUndo() { table.AddListener(review); }
  ~ReviewUndo() override { table.RemoveListener(review); }

  // at(0) throws until a game has started. The reference points into the review, so tests copy
  // what they need before an undo.
  const PlayerReview& Ann() const { return review.Players().at(0); }

  GameReview review{table, &SharedRegularTable()};
};

TEST_F(ReviewUndo, AnUndoneScoringIsForgottenAndTheDecisionOpenAgain) {
  StartGame(GameMode::Regular, 2);
  Roll({1, 1, 1, 2, 3});
  // The three ones are picked and stay in the second roll, so Ann has two decisions in one turn:
  // rolling again, then scoring.
  table.DiceClick(1);
  table.DiceClick(2);
  table.DiceClick(3);
  Roll({1, 1, 1, 5, 6});
  table.OnesClick();
  ASSERT_EQ(Ann().Decisions.size(), 2u);
  // These are copies because the undo shortens the list and the next scoring fills it again.
  const ReviewedDecision undone = Ann().Decisions.back();
  const ReviewedDecision keep = Ann().Decisions.front();
  ASSERT_TRUE(keep.Made.Rolls());
  ASSERT_TRUE(keep.Luck.has_value());

  table.UndoClick();
  // Only the scoring goes. The roll before it stands, and so does its luck, as the dice it brought
  // are still on the table.
  ASSERT_EQ(Ann().Decisions.size(), 1u);
  EXPECT_EQ(Ann().Decisions.front().Luck, keep.Luck);

  table.chanceClick();
  ASSERT_EQ(Ann().Decisions.size(), 2u);
  const ReviewedDecision& again = Ann().Decisions.back();
  EXPECT_EQ(again.Made, (AdvisedChoice{AdvisedChoice::Kind::Score, {}, Chance}));
  // The reopened decision must start from the same dice, rolls left and open categories, so its
  // best figure is exactly the one before the undo, though the choice made is now Chance.
  EXPECT_EQ(again.Faces, undone.Faces);
  EXPECT_EQ(again.RollsLeft, 1);
  EXPECT_EQ(again.Sheet.Open, undone.Sheet.Open);
  EXPECT_EQ(again.BestExpected, undone.BestExpected);
  EXPECT_EQ(again.Turn, 1);
  // Ann's second scoring passes the turn on, so there is no decision to advise on yet.
  const AdviceStatus none = AdviseNow(table.Situation(), State(), &SharedRegularTable()).Status;
  EXPECT_EQ(none, AdviceStatus::NoDecision) << "Bob has not rolled";
}

// The bonus the undone scoring earned goes with it; scored again, it comes back, and the whole
// game still adds up.
TEST_F(ReviewUndo, AnUndoneBonusLeavesTheGameAddingUp) {
  StartGame(GameMode::Regular, 1);
  Play(Plan(AnnPlan.begin(), AnnPlan.begin() + 5));
  // The sixth turn is scored in Sixes by name, which brings the upper bonus the next line checks.
  Turn(AnnPlan[5].first, Sixes);
  ASSERT_TRUE(State().BonusAwarded[1][1]);
  const double sixes = Ann().Decisions.back().MadeExpected;

  table.UndoClick();
  ASSERT_EQ(Ann().Decisions.size(), 5u);
  table.sixesClick();
  ASSERT_EQ(Ann().Decisions.size(), 6u);
  // Exact equality shows that the bonus is neither lost nor counted twice when the scoring is
  // repeated.
  EXPECT_EQ(Ann().Decisions.back().MadeExpected, sixes);
  // The sixth entry of the plan has been played above, so the rest starts at index 6.
  Play(Plan(AnnPlan.begin() + 6, AnnPlan.end()));

  ASSERT_TRUE(table.IsGameOver());
  ASSERT_TRUE(Ann().Final.has_value());
  EXPECT_EQ(*Ann().Final, store.recorded.back().players[0].Score);
  // Each planned turn leaves a single decision, and the undone one must not remain as an extra.
  EXPECT_EQ(Ann().Decisions.size(), AnnPlan.size());
  EXPECT_NEAR(Ann().Start - Ann().TotalLost() + Ann().TotalLuck(), *Ann().Final, 1e-9);
}

}  // namespace
}  // namespace kubaro::testing_support
