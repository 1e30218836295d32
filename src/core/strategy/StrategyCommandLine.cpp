// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "StrategyCommandLine.h"

#include <array>
#include <charconv>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace kubaro::strategy {
namespace {

// Turns command-line arguments into a request, and a ranked choice back into words. One pass from
// left to right collects the parts of a situation, each unset until its option appears. After the
// pass, the presence of even one part means a situation was asked for, and it is then completed
// with defaults or refused if its dice or rolls left are missing. Bad input is reported by
// throwing std::invalid_argument with a message for the user.
constexpr std::array<std::string_view, ClosingCategoryCount> CategoryKeys = {
    "ones", "twos", "threes", "fours", "fives", "sixes", "triple", "four", "small", "large", "full", "chance"};

std::vector<std::string> SplitCommas(const std::string& text) {
  std::vector<std::string> parts;
  std::stringstream stream(text);
  for (std::string part; std::getline(stream, part, ',');) parts.push_back(part);
  // std::getline yields nothing after a final comma, so the empty part is added by hand. Without
  // it "1,2,3,4,5," would pass as five faces; with it there are six parts and the list is refused.
  if (!text.empty() && text.back() == ',') parts.emplace_back();
  return parts;
}

int ParseInt(const std::string& text, const std::string& option) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // std::from_chars stops at the first character that does not fit, so the end must be checked
  // too: "3x" reads 3 but leaves the x. An overflowing number comes back as an error. Ranges are
  // not checked here.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    throw std::invalid_argument(option + " wants a whole number, not '" + text + "'");
  }
  return value;
}

// The five of a kind has no key and stays false, even for "all". Naming a category twice has no
// further effect, and an empty list opens nothing.
std::array<bool, CategoryCount> ParseOpen(const std::string& text) {
  std::array<bool, CategoryCount> open{};
  if (text == "all") {
    for (int category = Ones; category < ClosingCategoryCount; ++category) open[category] = true;
    return open;
  }
  for (const auto& key : SplitCommas(text)) {
    int found = -1;
    for (int category = Ones; category < ClosingCategoryCount; ++category) {
      // The position of a key is its category number, so CategoryKeys must keep the order of the
      // categories.
      if (CategoryKeys[category] == key) found = category;
    }
    if (found < 0) throw std::invalid_argument("--open: unknown category '" + key + "'");
    open[found] = true;
  }
  return open;
}

kubaro::Dice ParseDice(const std::string& text) {
  const auto parts = SplitCommas(text);
  if (parts.size() != 5) throw std::invalid_argument("--dice wants five faces, such as 1,2,3,4,5");
  kubaro::Dice dice{};
  for (int die = 0; die < 5; ++die) {
    const int face = ParseInt(parts[die], "--dice");
    if (face < 1 || face > 6) throw std::invalid_argument("--dice: a face must be 1 to 6, not " + parts[die]);
    dice[die] = static_cast<std::int16_t>(face);
  }
  return dice;
}

struct SituationParts {
  std::optional<std::array<bool, CategoryCount>> Open;
  std::optional<int> Upper;
  bool Claimed = false;
  std::optional<kubaro::Dice> Dice;
  std::optional<int> RollsLeft;
  // Tests whether the optionals are set, not their values, so "--rolls-left 0" counts as given.
  bool Any() const { return Open || Upper || Claimed || Dice || RollsLeft; }
};

RegularSituation Finish(const SituationParts& parts) {
  if (!parts.Dice) throw std::invalid_argument("a situation needs --dice");
  if (!parts.RollsLeft) throw std::invalid_argument("a situation needs --rolls-left");
  RegularSituation situation;
  situation.Open = parts.Open ? *parts.Open : ParseOpen("all");
  situation.UpperSum = parts.Upper.value_or(0);
  situation.FiveOfAKindClaimed = parts.Claimed;
  situation.Dice = *parts.Dice;
  situation.RollsLeft = *parts.RollsLeft;
  return situation;
}

}  // namespace

// When an option is repeated the last one wins. Help does not stop the pass, so a bad argument
// after it still throws.
StrategyRequest ParseStrategyArguments(const std::vector<std::string>& arguments) {
  StrategyRequest request;
  SituationParts parts;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& option = arguments[i];
    if (option == "--help" || option == "-h") {
      request.Help = true;
      continue;
    }
    if (option == "--claimed") {
      parts.Claimed = true;
      continue;
    }
    // Options without a value must be handled above this point, since everything from here on
    // consumes the next argument. An unknown option in last place also ends here, hence the double
    // wording.
    if (i + 1 >= arguments.size()) throw std::invalid_argument("unknown option or missing value: " + option);
    const std::string& value = arguments[++i];
    if (option == "--open") {
      parts.Open = ParseOpen(value);
    } else if (option == "--upper") {
      parts.Upper = ParseInt(value, option);
    } else if (option == "--dice") {
      parts.Dice = ParseDice(value);
    } else if (option == "--rolls-left") {
      parts.RollsLeft = ParseInt(value, option);
    } else if (option == "--threads") {
      request.Threads = ParseInt(value, option);
      if (request.Threads < 1 || request.Threads > 64) throw std::invalid_argument("--threads wants 1 to 64");
    } else {
      throw std::invalid_argument("unknown option: " + option);
    }
  }
  // Runs after the loop because the parts may come in any order. "--claimed" alone therefore
  // throws for want of dice, while "--threads" alone leaves the situation unset.
  if (parts.Any()) request.Situation = Finish(parts);
  return request;
}

std::string StrategyUsage() {
  return "Usage: kubaro-strategy [--threads N] [situation]\n"
         "Works out the expected final score of best Regular play from nothing and prints it last.\n"
         "A situation, to list every choice with its expected points still to come, best first:\n"
         "  --open LIST       the open categories, comma-separated, or 'all' (the default):\n"
         "                    ones twos threes fours fives sixes triple four small large full chance\n"
         "  --upper N         the upper sum so far (default 0)\n"
         "  --claimed         a five of a kind has been claimed before\n"
         "  --dice A,B,C,D,E  the five dice showing\n"
         "  --rolls-left N    0, 1 or 2\n"
         "  --threads N       threads for the table (default 2)\n";
}

// Hold refers to positions, so the dice must be in the order they had when the choice was ranked:
// holding the first two of 3,3,5,6,1 gives "keep 3 3 and roll".
std::string DescribeChoice(const RegularChoice& choice, const kubaro::Dice& dice) {
  if (choice.Kind == ChoiceKind::Score) return "score " + std::string(CategoryTitles[choice.Category]);
  if (choice.Kind == ChoiceKind::ClaimFiveOfAKind) return "claim the five of a kind";
  // Without this case a choice holding nothing would read "keep and roll".
  if (choice.KeptCount == 0) return "roll all five dice";
  std::string text = "keep";
  for (int die = 0; die < 5; ++die) {
    if (choice.Hold[die]) text += " " + std::to_string(dice[die]);
  }
  return text + " and roll";
}

}  // namespace kubaro::strategy
