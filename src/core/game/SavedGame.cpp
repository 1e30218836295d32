// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SavedGame.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "PlayerNames.h"
#include "ScoreArithmetic.h"
#include "UpperBonus.h"

namespace kubaro {
namespace {

// Writes a saved game as lines of labelled numbers, reads such text back, and checks that the
// numbers agree with one another. WriteSavedGame and ReadSavedGame share one fixed order of lines,
// so a change to one needs the same change in the other. Reading moves a single TextReader forward
// through the text, fills a SavedGame and hands it to SavedGameFault, so the caller gets either a
// game that passed or a reason in words. The seat checks come first there, because the later
// checks index arrays by the number of players. Seats count from 1 in the score arrays but from 0
// in Players.
constexpr std::string_view Heading = "Kubaro saved game";
constexpr std::string_view Unreadable = "it cannot be read";

// ---------------------------------------------------------------- what a cell may hold

// The most a category can score with any dice, before the column's multiplier.
int MostPoints(int category) {
  // Worked out on the first call and kept, since it scores every possible throw in every category.
  // Taking the limits from ScoreOf keeps them in step with the scoring rules.
  static const std::array<int, CategoryCount> most = [] {
    std::array<int, CategoryCount> found{};
    for (int code = 0; code < 6 * 6 * 6 * 6 * 6; ++code) {
      Dice dice{};
      // Reads the code as five base-6 digits, lowest first, one per die. Code 8 gives 8 % 6 + 1 =
      // 3, then 1 % 6 + 1 = 2, then three ones.
      for (int die = 0, rest = code; die < DiceTotal; ++die, rest /= 6)
        dice[die] = static_cast<std::int16_t>(rest % 6 + 1);
      for (int category = Ones; category <= FiveOfAKind; ++category) {
        found[category] = std::max(found[category], ScoreOf(category, dice));
      }
    }
    return found;
  }();
  return most[category];
}

// A zero passes in both modes. A Triple score is stored already multiplied by its column number,
// so it must divide evenly: in column 3, 60 is checked as 20 points, while 61 is refused.
bool PossibleEntry(GameMode mode, int category, int column, int entry) {
  if (entry == 0) return true;
  if (mode == GameMode::Regular) return entry > 0 && entry <= MostPoints(category);
  // The marker for a scored zero is multiplied by the column too, so it is compared before the
  // test for positive scores.
  if (entry == ZeroMarker * column) return true;
  return entry > 0 && entry % column == 0 && entry / column <= MostPoints(category);
}

// Counts the non-zero columns from the first up to the first gap, giving 0 to TripleColumns. The
// bound is tested before the cell, so a full row does not read past the last column.
int FilledColumns(const SavedGame& game, int player, int category) {
  int filled = 0;
  while (filled < TripleColumns && game.Sheet[player][filled + 1][SheetRowOf(category)] != 0) ++filled;
  return filled;
}

std::string PlayerText(int player) { return "player " + std::to_string(player); }

// A Triple category fills its columns in order and closes with the third.
std::optional<std::string> TripleCategoryFault(const SavedGame& game, int player, int category) {
  const int filled = FilledColumns(game, player, category);
  // Column filled + 1 is empty by definition, so a score found from here on lies beyond a gap:
  // columns 1 and 3 written with 2 empty gives filled = 1 and fails at column 3.
  for (int column = filled + 1; column <= TripleColumns; ++column) {
    if (game.Sheet[player][column][SheetRowOf(category)] != 0) {
      return std::string(CategoryTitles[category]) + " of " + PlayerText(player) + " skips a column";
    }
  }
  // The open flag must say the same as the cells: open with 0 to 2 columns filled, closed with all
  // three.
  if (game.CategoryOpen[player][category] != (filled < TripleColumns)) {
    return std::string(CategoryTitles[category]) + " of " + PlayerText(player) + " is open and scored at once";
  }
  return std::nullopt;
}

// Regular play uses the first column only. A closed category with a zero cell passes, because that
// is how a scored zero looks in this mode.
std::optional<std::string> RegularCategoryFault(const SavedGame& game, int player, int category) {
  const bool open = game.CategoryOpen[player][category];
  const bool written = game.Sheet[player][1][SheetRowOf(category)] != 0;
  for (int column = 2; column <= TripleColumns; ++column) {
    if (game.Sheet[player][column][SheetRowOf(category)] != 0) return PlayerText(player) + " has a Triple column";
  }
  // Five of a kind can be claimed again and again, so it stays open and its cell holds the running
  // sum of the claims, which must equal FiveOfAKindTotal.
  if (category == FiveOfAKind) {
    if (!open) return "a Regular game never closes Kubaro!";
    if (game.FiveOfAKindTotal[player] < 0) return "the Kubaro! claims of " + PlayerText(player) + " are below zero";
    if (game.Sheet[player][1][FiveOfAKindSheetRow] != game.FiveOfAKindTotal[player]) {
      return "the Kubaro! claims of " + PlayerText(player) + " do not add up";
    }
    return std::nullopt;
  }
  if (open && written)
    return std::string(CategoryTitles[category]) + " of " + PlayerText(player) + " is open and scored at once";
  return std::nullopt;
}

// Tests each cell's value first and then how the category's cells and open flag fit together,
// returning the first fault found.
std::optional<std::string> CellFault(const SavedGame& game, int player) {
  for (int category = Ones; category <= FiveOfAKind; ++category) {
    for (int column = 1; column <= TripleColumns; ++column) {
      const int entry = game.Sheet[player][column][SheetRowOf(category)];
      // Regular claims add up beyond one cell's score; they are checked against their total.
      if (game.Mode == GameMode::Regular && category == FiveOfAKind) continue;
      if (!PossibleEntry(game.Mode, category, column, entry)) {
        return std::string(CategoryTitles[category]) + " of " + PlayerText(player) + " holds an impossible score";
      }
    }
    const auto fault = game.Mode == GameMode::Triple ? TripleCategoryFault(game, player, category)
                                                     : RegularCategoryFault(game, player, category);
    if (fault) return fault;
  }
  return std::nullopt;
}

// Wraps the saved sheet in a GameState because UpperBonusReached takes one. Only the mode and the
// sheet are filled in; the other fields keep their defaults.
GameState SheetsOf(const SavedGame& game) {
  GameState state;
  state.Mode = game.Mode;
  state.ScoreSheet = game.Sheet;
  return state;
}

std::optional<std::string> BonusAndTotalFault(const SavedGame& game, int player) {
  const GameState sheets = SheetsOf(game);
  for (int column = 1; column <= TripleColumns; ++column) {
    const int bonus = game.Sheet[player][column][BonusSheetRow];
    const bool awarded = game.BonusAwarded[player][column];
    // The bonus row must hold exactly what the award flag implies: the column's multiple of
    // BonusPoints when awarded, otherwise zero.
    const int expected = awarded ? BonusPoints * ColumnMultiplier(game.Mode, column) : 0;
    // The check runs one way: an awarded bonus needs an upper section that reaches it, but a
    // section that reaches it without the award is not a fault.
    if (bonus != expected || (awarded && !UpperBonusReached(sheets, player, column))) {
      return "the bonus of " + PlayerText(player) + " does not match the sheet";
    }
    int sum = 0;
    // The sum takes in the bonus row along with the categories. CountedScore is applied to each
    // cell because a Triple cell may hold a zero marker instead of points.
    for (int row = 1; row <= SheetRowCount; ++row) sum += CountedScore(game.Sheet[player][column][row]);
    // The sum goes through ToScore before the comparison, so both sides have the form in which
    // totals are kept.
    if (game.ColumnTotal[player][column] != ToScore(sum))
      return "the totals of " + PlayerText(player) + " do not add up";
  }
  if (game.GrandTotal[player] < 0) return "the total of " + PlayerText(player) + " is below zero";
  if (game.Mode == GameMode::Triple && game.FiveOfAKindTotal[player] != 0) return "a Triple game has no Kubaro! claims";
  return std::nullopt;
}

// Establishes the ranges the other checks index with: 1 to MaxPlayers players, and a current
// player among them.
std::optional<std::string> SeatFault(const SavedGame& game) {
  const int players = static_cast<int>(game.Players.size());
  if (players < 1 || players > MaxPlayers) return "it has " + std::to_string(players) + " players";
  for (const SavedPlayer& player : game.Players) {
    // Names are written raw on one line, so a line break inside one would split the record. Where
    // char is signed, the bytes of non-ASCII UTF-8 letters are negative, and the c >= 0 test keeps
    // them from counting as control characters.
    if (player.Name.size() > LongestNameBytes ||
        std::any_of(player.Name.begin(), player.Name.end(), [](char c) { return c >= 0 && c < ' '; })) {
      return "a player's name cannot be read";
    }
  }
  if (game.CurrentPlayer < 1 || game.CurrentPlayer > players) return "nobody is up";
  // A Regular game has one column to play, so a column of 2 or 3 is accepted only in Triple.
  const int columns = game.Mode == GameMode::Triple ? TripleColumns : 1;
  if (game.CurrentColumn < 1 || game.CurrentColumn > columns) return "the column played last is not on the sheet";
  if (game.RollCount < 0 || game.RollCount > RollsPerTurn) return "the rolls used cannot be";
  if (std::any_of(game.Faces.begin(), game.Faces.end(), [](int face) { return face < 1 || face > 6; })) {
    return "a die shows no face";
  }
  // A Regular grid shows every player's column at once.
  const int shownLast = game.Mode == GameMode::Triple ? players : 1;
  if (game.SheetShown < 1 || game.SheetShown > shownLast) return "the sheet shown belongs to nobody";
  if (game.TotalShown < 0) return "the total shown is below zero";
  return std::nullopt;
}

// A seat beyond the last player must look untouched: every cell, total and award zero, and every
// category open. ReadSavedGame opens all categories beforehand so that seats absent from the text
// meet this.
bool EmptySeat(const SavedGame& game, int player) {
  for (const auto& column : game.Sheet[player]) {
    if (std::any_of(column.begin(), column.end(), [](int entry) { return entry != 0; })) return false;
  }
  const auto& open = game.CategoryOpen[player];
  const auto& totals = game.ColumnTotal[player];
  const auto& bonus = game.BonusAwarded[player];
  return std::all_of(open.begin(), open.end(), [](bool o) { return o; }) &&
         std::all_of(totals.begin(), totals.end(), [](int t) { return t == 0; }) &&
         std::none_of(bonus.begin(), bonus.end(), [](bool b) { return b; }) && game.FiveOfAKindTotal[player] == 0 &&
         game.GrandTotal[player] == 0;
}

// Looks at the last seat alone: the game is over when none of its counted categories is open.
bool GameIsOver(const SavedGame& game) {
  const int last = static_cast<int>(game.Players.size());
  // Regular leaves the final flag out of the count, because its five of a kind never closes and
  // would keep the game from ever ending.
  const int counted = game.Mode == GameMode::Triple ? CategoryCount : CategoryCount - 1;
  const auto& open = game.CategoryOpen[last];
  return std::none_of(open.begin(), open.begin() + counted, [](bool o) { return o; });
}

// An undo gives back the cell it names: that cell must hold a score.
std::optional<std::string> UndoFault(const SavedGame& game) {
  // With Undo switched off the record is not examined, so its values may be anything the reader
  // accepts.
  if (!game.UndoEnabled) return std::nullopt;
  const UndoRecord& undo = game.Undo;
  // The record names a row of the grid, counted from 0, while the sheet counts from 1; hence the
  // Row + 1 when the cell is read below.
  const int category = CategoryOfGridRow(undo.Row);
  const int columns = game.Mode == GameMode::Triple ? TripleColumns : 1;
  // Only an ordinary category can be taken back: a five of a kind is never undone.
  const bool fits = undo.Player >= 1 && undo.Player <= static_cast<int>(game.Players.size()) && category >= Ones &&
                    category <= Chance && undo.Column >= 1 && undo.Column <= columns && undo.RollCount >= 1 &&
                    undo.RollCount <= RollsPerTurn;
  // Leaving here on a bad record matters: the lines below use its player, row and column as
  // indexes.
  if (!fits) return "its undo names no scoring";
  if (IsComputer(game.Players[static_cast<std::size_t>(undo.Player - 1)].Kind))
    return "its undo takes back the computer's choice";
  // A Regular zero is a closed category with an empty-looking cell; a Triple zero is its marker.
  const bool scored = game.Mode == GameMode::Regular ? !game.CategoryOpen[undo.Player][category]
                                                     : game.Sheet[undo.Player][undo.Column][undo.Row + 1] != 0;
  if (!scored) return "its undo names no scoring";
  return std::nullopt;
}

// ---------------------------------------------------------------- the text

void PutNumbers(std::ostringstream& out, std::string_view label, int player, const auto& values, int first) {
  out << label << ' ' << player;
  for (std::size_t at = first; at < values.size(); ++at) out << ' ' << static_cast<int>(values[at]);
  out << '\n';
}

// Walks the text line by line and word by word without copying it: both views point into the
// caller's text, which must outlive the reader. A call that returns false may already have
// consumed input, so callers give up instead of trying another form.
class TextReader {
 public:
  explicit TextReader(std::string_view text) : rest_(text) {}

  // The next line, which must start with the label and a space; false when it does not.
  bool Line(std::string_view label) {
    if (!NextLine()) return false;
    if (line_.substr(0, label.size()) != label || line_.size() <= label.size() || line_[label.size()] != ' ')
      return false;
    line_.remove_prefix(label.size() + 1);
    return true;
  }
  bool NextLine() {
    // A line counts only when a line break ends it, so text cut off in its last line is refused.
    const auto end = rest_.find('\n');
    if (end == std::string_view::npos) return false;
    line_ = rest_.substr(0, end);
    rest_.remove_prefix(end + 1);
    return true;
  }
  // The line's next word, which must be followed by a space.
  bool Word(std::string_view& word) {
    const auto end = line_.find(' ');
    if (end == std::string_view::npos) return false;
    word = line_.substr(0, end);
    line_.remove_prefix(end + 1);
    return true;
  }
  // The rest of the line as it stands.
  std::string_view Rest() const { return line_; }
  // Takes the next word whether or not it is valid, and succeeds only if the whole word is a
  // number from low to high. "12x" fails because parsing stops early, and a doubled space fails
  // because it yields an empty word.
  bool Number(int& value, int low, int high) {
    const auto end = line_.find(' ');
    const std::string_view token = line_.substr(0, end);
    line_ = end == std::string_view::npos ? std::string_view() : line_.substr(end + 1);
    const auto [stop, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    return error == std::errc() && stop == token.data() + token.size() && !token.empty() && value >= low &&
           value <= high;
  }
  bool LineDone() const { return line_.empty(); }
  bool AllRead() const { return rest_.empty(); }

 private:
  std::string_view rest_;
  std::string_view line_;
};

// The range of a 16-bit signed number. Values are held to it while still int, so the later casts
// to std::int16_t lose nothing.
constexpr int Smallest = -32768;
constexpr int Largest = 32767;

// Counterpart of PutNumbers. The element count comes from the array, and LineDone refuses a line
// with more numbers than that; a line with fewer fails in Number.
template <typename Values>
bool ReadNumbers(TextReader& reader, std::string_view label, int player, Values& values, int first) {
  int seat = 0;
  // Passing the player as both limits accepts only that seat's number, so lines out of seat order
  // are refused.
  if (!reader.Line(label) || !reader.Number(seat, player, player)) return false;
  for (std::size_t at = first; at < values.size(); ++at) {
    int value = 0;
    if (!reader.Number(value, Smallest, Largest)) return false;
    values[at] = static_cast<std::remove_reference_t<decltype(values[at])>>(value);
  }
  return reader.LineDone();
}

// Kept apart from ReadHead so that the format number can be judged before any line whose layout
// may differ in a newer format.
bool ReadFormat(TextReader& reader, int& format) {
  return reader.Line(Heading) && reader.Number(format, 1, Largest) && reader.LineDone();
}

bool ReadHead(TextReader& reader, SavedGame& game, int& players) {
  int mode = 0;
  if (!reader.Line("mode") || !reader.Number(mode, 1, 2) || !reader.LineDone()) return false;
  game.Mode = mode == 2 ? GameMode::Triple : GameMode::Regular;
  return reader.Line("players") && reader.Number(players, 1, MaxPlayers) && reader.LineDone();
}

// "person NAME", or "computer STRENGTH NAME".
std::optional<PlayerKind> ReadKind(TextReader& reader) {
  std::string_view word;
  if (!reader.NextLine() || !reader.Word(word)) return std::nullopt;
  if (word == "person") return PlayerKind::Person;
  if (word != "computer" || !reader.Word(word)) return std::nullopt;
  const std::optional<PlayerKind> strength = PlayerKindNamed(word);
  // PlayerKindNamed also knows "Person", which would make "computer Person Ann" a valid line
  // without this test.
  if (!strength || !IsComputer(*strength)) return std::nullopt;
  return strength;
}

// The text ends in a space even before an empty name, because Word needs that space to find where
// the kind ends.
std::string KindWord(PlayerKind kind) {
  return IsComputer(kind) ? "computer " + std::string(NameOf(kind)) + ' ' : std::string("person ");
}

bool ReadPlayers(TextReader& reader, SavedGame& game, int players) {
  for (int seat = 0; seat < players; ++seat) {
    const std::optional<PlayerKind> kind = ReadKind(reader);
    if (!kind) return false;
    // The name is whatever remains of the line, so "computer Good Ann Lee" keeps "Ann Lee" whole.
    // It is copied into a string and no longer depends on the text.
    game.Players.push_back({std::string(reader.Rest()), *kind});
  }
  return true;
}

// Reads five numbers in the writer's order: player up, column, rolls used, sheet shown, total
// shown. "up 2 1 3 1 145" means player 2 is up with three rolls used. Whether the values make
// sense is left to SeatFault.
bool ReadTurn(TextReader& reader, SavedGame& game) {
  int values[5] = {};
  if (!reader.Line("up")) return false;
  for (int& value : values) {
    if (!reader.Number(value, Smallest, Largest)) return false;
  }
  if (!reader.LineDone()) return false;
  game.CurrentPlayer = static_cast<std::int16_t>(values[0]);
  game.CurrentColumn = static_cast<std::int16_t>(values[1]);
  game.RollCount = static_cast<std::int16_t>(values[2]);
  game.SheetShown = static_cast<std::int16_t>(values[3]);
  game.TotalShown = static_cast<std::int16_t>(values[4]);
  if (!reader.Line("dice")) return false;
  for (auto& face : game.Faces) {
    int value = 0;
    if (!reader.Number(value, Smallest, Largest)) return false;
    face = static_cast<std::int16_t>(value);
  }
  return reader.LineDone();
}

bool ReadUndo(TextReader& reader, SavedGame& game) {
  int values[5] = {};
  if (!reader.Line("undo")) return false;
  for (int& value : values) {
    if (!reader.Number(value, Smallest, Largest)) return false;
  }
  int enabled = 0;
  // The fifth number is the roll-enabled flag, read in the wide range with the others and
  // therefore limited to 0 or 1 here.
  if (!reader.Number(enabled, 0, 1) || !reader.LineDone() || values[4] < 0 || values[4] > 1) return false;
  game.Undo = {static_cast<std::int16_t>(values[0]), static_cast<std::int16_t>(values[1]),
               static_cast<std::int16_t>(values[2]), static_cast<std::int16_t>(values[3]), values[4] == 1};
  game.UndoEnabled = enabled == 1;
  return true;
}

// Like ReadNumbers, but each value must be 0 or 1. The buffer has CategoryCount + 1 places, so a
// longer flag array would need a larger one.
bool ReadFlags(TextReader& reader, std::string_view label, int player, auto& flags, int first) {
  std::array<int, CategoryCount + 1> numbers{};
  int seat = 0;
  if (!reader.Line(label) || !reader.Number(seat, player, player)) return false;
  for (std::size_t at = first; at < flags.size(); ++at) {
    if (!reader.Number(numbers[at], 0, 1)) return false;
    flags[at] = numbers[at] == 1;
  }
  return reader.LineDone();
}

bool ReadSheets(TextReader& reader, SavedGame& game, int players) {
  for (int player = 1; player <= players; ++player) {
    for (int column = 1; column <= TripleColumns; ++column) {
      if (!ReadNumbers(reader, "sheet", player, game.Sheet[player][column], 1)) return false;
    }
    // Single numbers borrow ReadNumbers through two-element arrays: starting at index 1 it reads
    // exactly one value, and slot 0 stays unused.
    std::array<std::int16_t, 2> claims{};
    std::array<std::int16_t, 2> grand{};
    // The chain reads in the order written and stops at the first line that fails.
    if (!ReadNumbers(reader, "totals", player, game.ColumnTotal[player], 1) ||
        !ReadFlags(reader, "open", player, game.CategoryOpen[player], 0) ||
        !ReadFlags(reader, "bonus", player, game.BonusAwarded[player], 1) ||
        !ReadNumbers(reader, "claims", player, claims, 1) || !ReadNumbers(reader, "total", player, grand, 1)) {
      return false;
    }
    game.FiveOfAKindTotal[player] = claims[1];
    game.GrandTotal[player] = grand[1];
  }
  return true;
}

}  // namespace

// Adds the three columns in Triple and takes the first alone in Regular, so 100, 150 and 200 give
// 450 in Triple. Results stay in seat order, not sorted by score.
std::vector<PlayerResult> Standings(const SavedGame& game) {
  std::vector<PlayerResult> standings;
  for (std::size_t seat = 0; seat < game.Players.size() && seat < MaxPlayers; ++seat) {
    const auto& totals = game.ColumnTotal[seat + 1];
    const int total = game.Mode == GameMode::Triple ? totals[1] + totals[2] + totals[3] : totals[1];
    standings.push_back({game.Players[seat].Name, ToScore(total)});
  }
  return standings;
}

std::optional<std::string> SavedGameFault(const SavedGame& game) {
  if (auto fault = SeatFault(game)) return fault;
  const int players = static_cast<int>(game.Players.size());
  for (int player = 1; player <= MaxPlayers; ++player) {
    // The loop goes on past the seats in play so that scores left in an unused seat are found as
    // well.
    if (player > players) {
      if (!EmptySeat(game, player)) return "an empty seat holds scores";
      continue;
    }
    if (auto fault = CellFault(game, player)) return fault;
    if (auto fault = BonusAndTotalFault(game, player)) return fault;
  }
  if (GameIsOver(game)) return "the game is already over";
  return UndoFault(game);
}

// Writes the game as given, without checking it. The line order is the one ReadSavedGame expects,
// and each line, the last included, ends with the line break NextLine requires.
std::string WriteSavedGame(const SavedGame& game) {
  std::ostringstream out;
  out << Heading << ' ' << SavedGameFormat << '\n';
  out << "mode " << (game.Mode == GameMode::Triple ? 2 : 1) << '\n';
  out << "players " << game.Players.size() << '\n';
  for (const SavedPlayer& player : game.Players) out << KindWord(player.Kind) << player.Name << '\n';
  out << "up " << game.CurrentPlayer << ' ' << game.CurrentColumn << ' ' << game.RollCount << ' ' << game.SheetShown
      << ' ' << game.TotalShown << '\n';
  out << "dice";
  for (const int face : game.Faces) out << ' ' << face;
  out << '\n';
  const UndoRecord& undo = game.Undo;
  out << "undo " << undo.Player << ' ' << undo.Row << ' ' << undo.Column << ' ' << undo.RollCount << ' '
      << (undo.RollEnabled ? 1 : 0) << ' ' << (game.UndoEnabled ? 1 : 0) << '\n';
  for (int player = 1; player <= static_cast<int>(game.Players.size()) && player <= MaxPlayers; ++player) {
    for (int column = 1; column <= TripleColumns; ++column)
      PutNumbers(out, "sheet", player, game.Sheet[player][column], 1);
    PutNumbers(out, "totals", player, game.ColumnTotal[player], 1);
    PutNumbers(out, "open", player, game.CategoryOpen[player], 0);
    PutNumbers(out, "bonus", player, game.BonusAwarded[player], 1);
    out << "claims " << player << ' ' << game.FiveOfAKindTotal[player] << '\n';
    out << "total " << player << ' ' << game.GrandTotal[player] << '\n';
  }
  return out.str();
}

std::variant<SavedGame, std::string> ReadSavedGame(std::string_view text) {
  SavedGame game;
  // Only seats in play have an "open" line in the text; the others keep this value, which
  // EmptySeat demands.
  for (auto& open : game.CategoryOpen) open.fill(true);
  int players = 0;
  int format = 0;
  TextReader reader(text);
  if (!ReadFormat(reader, format)) return std::string(Unreadable);
  // A higher format number gets its own message instead of the general one. Lower numbers go on
  // and are read with the same layout.
  if (format > SavedGameFormat) return std::string("it was saved by a newer version of Kubaro");
  // Each reader continues where the one before it stopped, so these calls cannot be reordered.
  // AllRead then refuses text left over after the last seat.
  if (!ReadHead(reader, game, players) || !ReadPlayers(reader, game, players) || !ReadTurn(reader, game) ||
      !ReadUndo(reader, game) || !ReadSheets(reader, game, players) || !reader.AllRead()) {
    return std::string(Unreadable);
  }
  // Well-formed text can still describe an impossible game, so the caller receives the game only
  // when no fault is found.
  if (auto fault = SavedGameFault(game)) return *fault;
  return game;
}

}  // namespace kubaro
