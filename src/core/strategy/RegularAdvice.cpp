// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RegularAdvice.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "RegularTurn.h"

namespace kubaro::strategy {
namespace {

// Lists and ranks what a Regular player can do after a roll, using a table of values worked out
// beforehand. RankChoices rejects a bad situation first, since the helpers index arrays by die
// face. It then sets up and plays a RegularTurn, and only afterwards asks it for the values of
// scoring and keeping. Keeps reduces the hold patterns to distinct keeps, and OrderChoices sorts
// everything gathered.
FaceCounts CountsOf(const kubaro::Dice& dice, const std::array<bool, 5>& hold) {
  FaceCounts counts{};
  for (int die = 0; die < DiceInRoll; ++die) {
    if (hold[die]) ++counts[dice[die] - 1];
  }
  return counts;
}

// The first dice of each face, die 1 first: one hold for each distinct keep.
std::array<bool, 5> HoldOf(const kubaro::Dice& dice, FaceCounts counts) {
  // With dice 3 5 3 1 3 and a keep of two threes, dice 1 and 3 are held and die 5 is not. counts
  // is a by-value copy that is used up on the way.
  std::array<bool, 5> hold{};
  for (int die = 0; die < DiceInRoll; ++die) {
    auto& left = counts[dice[die] - 1];
    if (left == 0) continue;
    hold[die] = true;
    --left;
  }
  return hold;
}

std::vector<RegularChoice> Keeps(const RegularTurn& turn, const RegularSituation& situation) {
  const auto& sets = DiceMultisets::Instance();
  std::vector<RegularChoice> keeps;
  std::vector<bool> seen(MultisetCount, false);
  // The masks run from 0, keep nothing, to 31, keep all five, with bit 0 standing for die 1.
  for (unsigned mask = 0; mask < (1u << DiceInRoll); ++mask) {
    std::array<bool, 5> hold{};
    for (int die = 0; die < DiceInRoll; ++die) hold[die] = (mask >> die & 1u) != 0;
    const FaceCounts counts = CountsOf(situation.Dice, hold);
    const int keep = sets.IndexOf(counts);
    // Different masks can keep the same faces: five equal dice give 32 masks but only 6 keeps, one
    // for each number of dice held.
    if (seen[keep]) continue;
    seen[keep] = true;
    keeps.push_back({ChoiceKind::RollAgain, -1, HoldOf(situation.Dice, counts), sets.At(keep).Size,
                     turn.KeepValue(situation.RollsLeft - 1, keep)});
  }
  return keeps;
}

std::vector<int> KeptFaces(const RegularChoice& choice, const kubaro::Dice& dice) {
  std::vector<int> faces;
  for (int die = 0; die < DiceInRoll; ++die) {
    if (choice.Hold[die]) faces.push_back(dice[die]);
  }
  // Sorted so that ComesFirst can compare two keeps face by face, wherever the dice lie: 1 6 comes
  // before 2 2.
  std::sort(faces.begin(), faces.end());
  return faces;
}

// The fixed order among choices of equal value.
bool ComesFirst(const RegularChoice& a, const RegularChoice& b, const kubaro::Dice& dice) {
  const bool aRolls = a.Kind == ChoiceKind::RollAgain;
  const bool bRolls = b.Kind == ChoiceKind::RollAgain;
  if (aRolls != bRolls) return !aRolls;
  if (!aRolls) return a.Category < b.Category;
  if (a.KeptCount != b.KeptCount) return a.KeptCount > b.KeptCount;
  return KeptFaces(a, dice) < KeptFaces(b, dice);
}

}  // namespace

unsigned OpenSetOf(const std::array<bool, CategoryCount>& open) {
  unsigned set = 0;
  for (int category = Ones; category < ClosingCategoryCount; ++category) {
    if (open[category]) set |= OpenBit(category);
  }
  return set;
}

std::optional<std::string> SituationError(const RegularTable& table, const RegularSituation& situation) {
  if (situation.RollsLeft < 0 || situation.RollsLeft >= RollsPerTurn) return "rolls left must be 0, 1 or 2";
  for (auto face : situation.Dice) {
    if (face < 1 || face > Faces) return "every die must show a face from 1 to 6";
  }
  const unsigned open = OpenSetOf(situation.Open);
  if (open == 0) return "no category is open: the game is over";
  if (!UpperSumPossible(open, situation.UpperSum)) {
    return "the closed upper categories cannot add up to " + std::to_string(situation.UpperSum);
  }
  // The sum is capped for the lookup only; the check above needs the true sum. Every sum from
  // UpperSumCap up therefore asks for the same entry.
  if (!table.Covers({open, std::min(situation.UpperSum, UpperSumCap), situation.FiveOfAKindClaimed})) {
    return "the table was not worked out for these open categories";
  }
  return std::nullopt;
}

std::vector<RegularChoice> RankChoices(const RegularTable& table, const RegularSituation& situation) {
  if (const auto error = SituationError(table, situation)) throw std::invalid_argument(*error);
  const BetweenTurns between{OpenSetOf(situation.Open), std::min(situation.UpperSum, UpperSumCap),
                             situation.FiveOfAKindClaimed};
  // Claiming leaves the open categories and the upper sum as they are and changes only the claimed
  // flag, so this is the value of what follows a claim.
  const double claimFuture = table.ValueOf({between.Open, between.UpperSum, true});
  auto turn = std::make_unique<RegularTurn>(table.Values());
  turn->SetSituation(between);
  turn->Play(claimFuture, false);
  const int roll = DiceMultisets::Instance().RollIndexOf(situation.Dice);
  std::vector<RegularChoice> choices;
  for (int category = Ones; category < ClosingCategoryCount; ++category) {
    if ((between.Open & OpenBit(category)) == 0) continue;
    choices.push_back({ChoiceKind::Score, category, {}, 0, turn->ScoreValue(category, roll)});
  }
  // The claim is offered even when one was made before; the flag passed to
  // RegularFiveOfAKindAmount then decides what it adds.
  if (ScoreOf(FiveOfAKind, situation.Dice) != 0) {
    choices.push_back({ChoiceKind::ClaimFiveOfAKind,
                       FiveOfAKind,
                       {},
                       0,
                       RegularFiveOfAKindAmount(situation.FiveOfAKindClaimed) + claimFuture});
  }
  if (situation.RollsLeft > 0) {
    const auto keeps = Keeps(*turn, situation);
    choices.insert(choices.end(), keeps.begin(), keeps.end());
  }
  OrderChoices(choices, situation.Dice);
  return choices;
}

// Picks the best remaining choice each time, so that values within the tolerance of the best
// are ordered by ComesFirst alone, whatever order they came in.
void OrderChoices(std::vector<RegularChoice>& choices, const kubaro::Dice& dice) {
  // An ordinary sort does not fit here, because equality within a tolerance does not carry over:
  // of 0, 0.8e-9 and 1.6e-9 each neighbouring pair counts as equal, but the first and last do not.
  // Measuring against the best remaining value in each round avoids comparing such pairs directly.
  for (auto first = choices.begin(); first != choices.end(); ++first) {
    const double best =
        std::max_element(first, choices.end(), [](const auto& a, const auto& b) { return a.Value < b.Value; })->Value;
    auto pick = first;
    for (auto it = first; it != choices.end(); ++it) {
      if (it->Value < best - ValueTolerance) continue;
      // pick starts at first, which may itself lie below the tolerance. With a best of 20 and a
      // first value of 12, the first choice close enough to 20 replaces it without asking
      // ComesFirst; from then on only ComesFirst decides.
      if (pick->Value < best - ValueTolerance || ComesFirst(*it, *pick, dice)) pick = it;
    }
    std::iter_swap(first, pick);
  }
}

RegularSituation RegularSituationOf(const TableSituation& now) {
  // PlayerUp counts from 1, while Players is indexed from 0.
  const PlayerStanding& me = now.Players.at(now.PlayerUp - 1);
  RegularSituation situation;
  situation.Open = me.Open;
  situation.UpperSum = me.UpperSum[1];
  // The number of claims is reduced to whether there was one, which is all that the table
  // distinguishes.
  situation.FiveOfAKindClaimed = me.FiveOfAKindClaims > 0;
  situation.Dice = now.Faces;
  situation.RollsLeft = now.RollsLeft;
  return situation;
}

}  // namespace kubaro::strategy
