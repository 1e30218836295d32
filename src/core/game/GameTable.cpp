// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameTable.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "ScoreArithmetic.h"
#include "ScoreHints.h"
#include "UpperBonus.h"

namespace kubaro {
namespace {

// Turns the player's clicks and key presses into changes of state_, the rules side of the game,
// and view_, what the window shows, and tells the listeners about each step. A set-up choice waits
// in StartPending until FormActivate starts the game. RollDice then draws the faces into
// DiceValues and rollSteps_, and CategoryClick writes a score for them. An ordinary scoring is
// remembered for undo before FinishTurnHousekeeping clears the roll and NextPlayer moves on and
// checks for the end. Many helpers work on CurrentPlayer and CurrentColumn, so these must be set
// before the helpers are called. Saved and Resume carry the same state out and back in.
constexpr int AnimationSteps = 10;
// A die changes while the step number is below its limit, so the dice come to rest in number order.
constexpr std::array<int, DiceTotal + 1> DieRollLimit = {0, 2, 4, 6, 8, AnimationSteps + 1};

std::string ScoreText(int score) { return std::to_string(score); }

}  // namespace

GameTable::GameTable(TableEffects& effects, TableStore& store, RandomSource& random)
    : window_(effects), store_(store), random_(random) {}

// Keeps the address alone, so a listener must be removed before it is destroyed. One added twice
// hears everything twice, and RemoveListener drops both entries.
void GameTable::AddListener(TableListener& listener) { listeners_.push_back(&listener); }

void GameTable::RemoveListener(TableListener& listener) { std::erase(listeners_, &listener); }

// Calls the listeners one after another in the order they were added, before the table goes on.
// The loop walks listeners_ itself, so a listener must not add or remove listeners while it is
// being told something.
template <typename Notification>
void GameTable::Tell(Notification&& notification) {
  for (TableListener* listener : listeners_) notification(*listener);
}

// Hands the steps over and leaves an empty list behind, so a second call without a new roll in
// between gets nothing to play.
RollSteps GameTable::TakeRollSteps() { return std::exchange(rollSteps_, {}); }

// ---------------------------------------------------------------- start-up, game start and end

void GameTable::FormCreate() {
  store_.ImportLegacyScoresIfPresent();
  state_.SoundOn = store_.ReadSoundSwitch().value_or(true);
  for (int die = 1; die <= DiceTotal; ++die) view_.DieFace[die] = 6;
  ResetScoreSheet();
  for (auto& open : state_.CategoryOpen) open.fill(true);
  for (auto& awarded : state_.BonusAwarded) awarded.fill(false);
  state_.CurrentPlayer = 0;
  state_.PlayerCount = MaxPlayers;
  state_.CurrentColumn = 0;
  view_.ReplayEnabled = false;
  // Has to follow ResetScoreSheet, which switches Roll on.
  view_.RollEnabled = false;
}

// Options are read again at every activation, so a changed setting takes effect when the main
// window comes back.
void GameTable::FormActivate() {
  ApplyOptions();
  view_.WindowEnabled = true;
  if (!state_.StartPending) return;
  // Cleared before the dialog's answer is looked at, so a cancelled set-up uses up the request as
  // well and a later activation starts nothing.
  state_.StartPending = false;
  const SetupChoice choice = window_.ReadSetupDialog();
  if (choice.Result == DialogResult::Cancel) return;
  StartGame(choice);
}

// Without stored options, sound and hints are on and the pause is off, while the three sound names
// keep whatever they held.
void GameTable::ApplyOptions() {
  const auto options = store_.ReadOptions();
  if (!options) {
    state_.SoundOn = true;
    state_.HintsOn = true;
    state_.TriplePause = false;
    return;
  }
  state_.DiceRollSound = options->DiceRollSound;
  state_.KubaroSound = options->KubaroSound;
  state_.GameOverSound = options->GameOverSound;
  state_.SoundOn = options->Sound;
  state_.HintsOn = options->ToolTip;
  state_.TriplePause = options->TriplePause;
}

void GameTable::StartGame(const SetupChoice& choice) {
  const bool triple = choice.Mode == GameMode::Triple;
  state_.Mode = choice.Mode;
  view_.KubrPicVisible = triple;
  view_.TotalLabelVisible = triple;
  view_.KubrTotalVisible = triple;
  state_.DiceCount = DiceTotal;
  FinishTurnHousekeeping();
  // Clearing by the old count also blanks the seats a smaller game leaves unused: when two players
  // follow four, all four sheets are emptied here.
  ResetScoreSheet();  // still with the previous game's player count
  ShowPlayerMarker(1);
  state_.KubaroTotal.fill(0);
  for (auto& awarded : state_.BonusAwarded) awarded.fill(false);
  SetDiceClickable(false);
  SetScoredButtonsBlack();
  // Held to 1..4 because the count bounds the loops over one-based arrays and is the divisor in
  // NextPlayer.
  state_.PlayerCount = static_cast<std::int16_t>(std::clamp(choice.PlayerCount, 1, MaxPlayers));
  std::copy(choice.Names.begin(), choice.Names.end(), state_.PlayerNames.begin() + 1);
  std::copy(choice.Kinds.begin(), choice.Kinds.end(), state_.PlayerKinds.begin() + 1);
  state_.CurrentPlayer = 1;
  state_.CurrentColumn = 1;
  view_.PlayerUpCaption = state_.PlayerNames[1];
  view_.ReplayEnabled = true;
  SetUndoEnabled(false);
  gameOver_ = false;
  ShowBonusHint();
  ShowPlayerUpTotal();
  TellGameStarted();
}

// Passes the names of the occupied seats, skipping unused slot 0: with two players the list holds
// slots 1 and 2. Every listener hears GameStarted before any hears that player 1 is up.
void GameTable::TellGameStarted() {
  const std::vector<std::string> players(state_.PlayerNames.begin() + 1,
                                         state_.PlayerNames.begin() + 1 + state_.PlayerCount);
  Tell([&](TableListener& listener) { listener.GameStarted(state_.Mode, players); });
  Tell([](TableListener& listener) { listener.TurnBegan(1); });
}

void GameTable::NewGameClick() { view_.RollHint = "Click here to roll"; }

// Clears the sheets of the current PlayerCount, so the count must still be that of the game being
// wiped. KubaroTotal is left alone; StartGame and ReplayClick clear it themselves.
void GameTable::ResetScoreSheet() {
  for (int player = 1; player <= state_.PlayerCount; ++player) state_.CategoryOpen[player].fill(true);
  view_.RollEnabled = true;
  for (auto& button : view_.Categories) button.Visible = true;
  for (auto& column : view_.Grid) column.fill(std::string());
  for (int player = 1; player <= state_.PlayerCount; ++player) {
    for (auto& column : state_.ScoreSheet[player]) column.fill(0);
    state_.ColumnTotal[player].fill(0);
    state_.BonusAwarded[player].fill(false);
  }
  state_.TripleGrandTotal.fill(0);
}

// Plays again with the same mode, names and kinds of player.
void GameTable::ReplayClick() {
  if (!view_.ReplayEnabled) return;
  // EndGame leaves RollCount at 3. This brings it back to 0; otherwise the first roll would count
  // as one beyond the third and change no die.
  FinishTurnHousekeeping();
  ResetScoreSheet();
  ClearHolds();
  SetScoredButtonsBlack();
  state_.CurrentPlayer = 1;
  ShowPlayerMarker(1);
  view_.PlayerUpCaption = state_.PlayerNames[1];
  state_.KubaroTotal.fill(0);
  SetDiceClickable(false);
  SetUndoEnabled(false);
  gameOver_ = false;
  ShowBonusHint();
  ShowPlayerUpTotal();
  TellGameStarted();
}

void GameTable::NextPlayer() {
  const int scorer = state_.CurrentPlayer;
  // Must run before CurrentPlayer changes: it adds up and draws the scorer's columns, including a
  // bonus that the end of the turn has just entered.
  if (state_.Mode == GameMode::Triple) RedrawTripleSheet();
  // Goes round the table: with four players 1 becomes 2 and 4 becomes 1. A lone player stays 1,
  // since 1 % 1 + 1 is 1.
  state_.CurrentPlayer = static_cast<std::int16_t>(state_.CurrentPlayer % state_.PlayerCount + 1);
  ShowPlayerMarker(state_.CurrentPlayer);
  view_.PlayerUpCaption = state_.PlayerNames[state_.CurrentPlayer];
  ShowOpenCategories(state_.CurrentPlayer);
  SetDiceClickable(false);
  HideKeepMarks();
  ShowBonusHint();
  SetScoredButtonsBlack();
  if (state_.Mode == GameMode::Triple && state_.TriplePause) {
    // Everything else on screen shows the end of the turn behind the message: so does the total.
    view_.KubrTotalCaption = ScoreText(GrandTotalOf(scorer));
    // Set before the listeners hear of the pause, so a call to Saved from one of them already
    // describes the game as it stands after the message.
    pausing_ = true;
    Tell([this](TableListener& listener) { listener.PauseBetweenPlayers(state_.CurrentPlayer); });
    window_.ShowPauseMessage();
    pausing_ = false;
    RedrawTripleSheet();  // only now does the grid switch to the player who is up
  }
  ShowGrandTotal();
  view_.RollEnabled = true;
  CheckGameOver();
  // CheckGameOver may just have ended the game, in which case no further turn is announced.
  if (!gameOver_) Tell([this](TableListener& listener) { listener.TurnBegan(state_.CurrentPlayer); });
}

// Looking at the last player is enough, because turns go round in order and that player fills the
// final entry. Regular play counts the first twelve categories, since FiveOfAKind stays open there
// for repeated claims; Triple counts all thirteen.
void GameTable::CheckGameOver() {
  const int counted = state_.Mode == GameMode::Triple ? CategoryCount : CategoryCount - 1;
  const auto& lastPlayerOpen = state_.CategoryOpen[state_.PlayerCount];
  if (std::any_of(lastPlayerOpen.begin(), lastPlayerOpen.begin() + counted, [](bool open) { return open; })) return;
  EndGame();
}

void GameTable::EndGame() {
  gameOver_ = true;
  if (state_.SoundOn) window_.PlaySound(state_.GameOverSound);
  window_.ShowGameOver();
  view_.ReplayEnabled = true;
  view_.RollEnabled = false;
  // FinalResults reads these totals in Triple mode, so they have to be brought up to date for
  // every player first.
  if (state_.Mode == GameMode::Triple) {
    for (int player = 1; player <= state_.PlayerCount; ++player) {
      state_.TripleGrandTotal[player] = ToScore(GrandTotalOf(player));
    }
  }
  // Collected and passed on before the resets below, which wipe some of the figures the results
  // are built from.
  const std::vector<PlayerResult> results = FinalResults();
  Tell([&results](TableListener& listener) { listener.GameOver(results); });
  store_.RecordHighScores(state_.Mode, results);
  state_.RollCount = RollsPerTurn;
  state_.HeldDice.fill(false);
  state_.KubaroTotal.fill(0);
  state_.ColumnTotal[state_.CurrentPlayer][1] = 0;
  // Reopens Ones to Chance; the end of the range leaves FiveOfAKind as it is. With these open, the
  // second CheckGameOver in ScoreTripleFiveOfAKind returns early, so the game is not ended and
  // recorded twice.
  std::fill(state_.CategoryOpen[state_.PlayerCount].begin(),
            state_.CategoryOpen[state_.PlayerCount].begin() + FiveOfAKind, true);
  SetUndoEnabled(false);
}

// Takes the score from TripleGrandTotal in Triple mode and from column 1 in Regular mode, in seat
// order rather than by rank.
std::vector<PlayerResult> GameTable::FinalResults() const {
  std::vector<PlayerResult> results;
  for (int player = 1; player <= state_.PlayerCount; ++player) {
    const std::int16_t score =
        state_.Mode == GameMode::Triple ? state_.TripleGrandTotal[player] : state_.ColumnTotal[player][1];
    results.push_back({state_.PlayerNames[player], score, state_.PlayerKinds[player], state_.ScoreSheet[player]});
  }
  return results;
}

// The main window stays disabled until FormActivate or EnableMainWindow turns it on again.
void GameTable::Options1Click() {
  view_.RollHint = "Click here to roll";
  view_.WindowEnabled = false;
}

void GameTable::AcceptSetup() {
  view_.RollEnabled = true;
  state_.StartPending = true;
}

void GameTable::ShowPlayerUp(const std::string& caption) { view_.PlayerUpCaption = caption; }

void GameTable::EnableMainWindow() { view_.WindowEnabled = true; }

// ---------------------------------------------------------------- rolling and keeping dice

// The set-up dialog's OK enables Roll before its game has started: until it starts (and once a
// game is over) the table takes no roll and no scoring.
void GameTable::RollClick() {
  if (view_.RollEnabled && GameInProgress()) RollDice();
}

void GameTable::RollKeyPress(char key) {
  if (key == ' ' && view_.RollEnabled && GameInProgress()) RollDice();
}

void GameTable::RollDice() {
  // A roll replaces the dice, and the undo record does not hold them. Ending undo here means that
  // UndoClick still finds the dice of the scoring it takes back.
  SetUndoEnabled(false);
  // With hints on, UpdateScoreHints puts the scores over this text once the dice are drawn; with
  // hints off it stays.
  for (int category = Ones; category <= Chance; ++category) view_.Categories[category].Hint = "Roll the dice!";
  // A roll after the third (Roll enabled by the set-up dialog's OK before its game starts) changes no die,
  // and the count stays at its last value rather than climbing without bound.
  const bool beyondLastRoll = state_.RollCount >= RollsPerTurn;
  if (!beyondLastRoll) {
    ++state_.RollCount;
    ShowRollLamps(state_.RollCount);
  }
  SetDiceClickable(true);
  if (state_.SoundOn) window_.PlaySound(state_.DiceRollSound);
  if (beyondLastRoll) return;
  // The third roll moves the count from 2 to 3 and closes Roll until a scoring opens it again.
  if (state_.RollCount == RollsPerTurn) view_.RollEnabled = false;
  // Told before any face is drawn, so listeners learn which dice are held while the old values are
  // still in place.
  Tell([this](TableListener& listener) { listener.RollStarted(state_.HeldDice); });
  random_.Reseed();
  TumbleDice();
  UpdateScoreHints();
  // The values are already final here, although the window has yet to play the steps that lead to
  // them.
  const Dice faces = state_.CurrentDice();
  Tell([&faces](TableListener& listener) { listener.DiceCameToRest(faces); });
}

// Every draw of the roll happens here, in the order the dice have always drawn them: each step's
// pause first, then a face for each die still tumbling, die 1 first. The window plays the steps.
void GameTable::TumbleDice() {
  rollSteps_.clear();
  for (int step = 1; step <= AnimationSteps; ++step) {
    RollStep& played = rollSteps_.emplace_back();
    played.PauseTurns = random_.Uniform(0, 79) + 35;
    for (int die = 1; die <= DiceTotal; ++die) {
      // Die 1 has limit 2 and changes in step 1 alone; die 3 has limit 6 and changes in steps 1 to
      // 5; die 5 has limit 11 and changes in all ten. With no die held that makes 1 + 3 + 5 + 7 +
      // 10 = 26 faces.
      if (!state_.HeldDice[die] && step < DieRollLimit[die]) played.Faces[die] = RollDie(die);
    }
  }
}

// Each draw overwrites the one before in both the state and the view, so the last step in which a
// die tumbles decides its value.
int GameTable::RollDie(int die) {
  const int face = random_.Uniform(1, 6);
  state_.DiceValues[die] = static_cast<std::int16_t>(face);
  view_.DieFace[die] = face;
  return face;
}

// Dice become clickable with a roll and stop being so when the turn passes, so a hold applies to
// dice rolled in this turn. KeepMark has to follow HeldDice for the window to show the truth.
void GameTable::DiceClick(int die) {
  if (die < 1 || die > DiceTotal || !state_.DiceClickable[die]) return;
  state_.HeldDice[die] = !state_.HeldDice[die];
  view_.KeepMark[die] = state_.HeldDice[die];
}

void GameTable::NoChecksClick() { ClearHolds(); }

void GameTable::ClearHolds() {
  state_.HeldDice.fill(false);
  HideKeepMarks();
}

// ---------------------------------------------------------------- scoring

void GameTable::CategoryClick(int category) {
  if (category < Ones || category > FiveOfAKind) return;
  // A hidden button cannot be clicked, and only a game in progress takes points.
  if (!GameInProgress() || !view_.Categories[category].Visible) return;
  if (category == FiveOfAKind) {
    ScoreFiveOfAKind();
  } else {
    ScoreOrdinaryCategory(category);
  }
}

void GameTable::ScoreOrdinaryCategory(int category) {
  // Before the first roll of a turn the dice still show the previous turn's faces, which must not
  // score again.
  if (state_.RollCount == 0) return;
  if (state_.Mode == GameMode::Regular) {
    ScoreRegularCategory(category, ScoreNow(category, state_.CurrentDice(), {GameMode::Regular}));
  } else {
    const int column = ScoreTripleCategory(category);
    // Set before the next two calls: the undo record stores this column, and the bonus check looks
    // at it.
    if (column != 0) state_.CurrentColumn = static_cast<std::int16_t>(column);
  }
  // Must come before the housekeeping sets RollCount to 0 and NextPlayer changes the player and
  // switches Roll on, as the record needs the values from before.
  RememberForUndo(category);
  FinishTurnHousekeeping();
  NextPlayer();
}

void GameTable::ScoreRegularCategory(int category, std::int16_t score) {
  const int player = state_.CurrentPlayer;
  // Sheet rows count from 1 and skip the bonus row, grid rows count from 0: Fours (3) goes to
  // sheet row 4 and grid row 3, Triple (6) to sheet row 8 and grid row 7.
  state_.ScoreSheet[player][1][SheetRowOf(category)] = score;
  RecalcColumnTotals();
  view_.Grid[player - 1][GridRowOf(category)] = ScoreText(score);
  ShowRegularTotal(player);
  // In Regular mode this flag, not the entry, tells that a category is used, since a score of 0 is
  // a valid result.
  state_.CategoryOpen[player][category] = false;
  Tell([&](TableListener& listener) { listener.CategoryScored(player, category, 1, score); });
}

void GameTable::RememberForUndo(int category) {
  state_.UndoRecord = {state_.CurrentPlayer, static_cast<std::int16_t>(GridRowOf(category)), state_.CurrentColumn,
                       state_.RollCount, view_.RollEnabled};
  // The computer's choices stand: only a person's scoring can be taken back.
  SetUndoEnabled(!IsComputer(state_.PlayerKinds[state_.CurrentPlayer]));
}

// The first free column of the category takes its score (x1, x2, x3); the third closes the
// category. Answers the column, or 0 when all three are filled.
int GameTable::ScoreTripleCategory(int category) {
  const int player = state_.CurrentPlayer;
  const int row = SheetRowOf(category);
  for (int column = 1; column <= TripleColumns; ++column) {
    auto& entry = state_.ScoreSheet[player][column][row];
    // Here 0 means a free column, so a scoring without points has to be stored as something other
    // than 0. ShowTripleSheet draws negative entries as X.
    if (entry != 0) continue;
    if (column == TripleColumns) state_.CategoryOpen[player][category] = false;
    entry = ScoreNow(category, state_.CurrentDice(), {GameMode::Triple, column});
    // Listeners get the counted points rather than the raw entry, which may be such a negative
    // mark.
    const int points = CountedScore(entry);
    Tell([&](TableListener& listener) { listener.CategoryScored(player, category, column, points); });
    return column;
  }
  return 0;
}

void GameTable::ScoreFiveOfAKind() {
  if (state_.RollCount == 0) return;
  if (state_.Mode == GameMode::Regular) {
    ScoreRegularFiveOfAKind();
  } else {
    ScoreTripleFiveOfAKind();
  }
}

// A claim adds points and gives the same player a fresh turn. The category stays open, so it can
// be claimed again; KubaroTotal and sheet row 14 gather the sum.
void GameTable::ScoreRegularFiveOfAKind() {
  const int player = state_.CurrentPlayer;
  // Read before KubaroTotal grows below, because the amount depends on whether this is the first
  // claim.
  const bool claimedBefore = state_.KubaroTotal[player] != 0;
  const int amount = ScoreNow(FiveOfAKind, state_.CurrentDice(), {GameMode::Regular, 1, claimedBefore});
  // Dice that earn nothing change nothing: the player keeps the rolls and holds and may go on.
  if (amount == 0) return;
  if (state_.SoundOn) window_.PlaySound(state_.KubaroSound);
  // The claim may come on the third roll, which switched Roll off, and the player is about to roll
  // again.
  view_.RollEnabled = true;
  auto& entry = state_.ScoreSheet[player][1][FiveOfAKindSheetRow];
  entry = AddScore(entry, amount);
  state_.KubaroTotal[player] = AddScore(state_.KubaroTotal[player], amount);
  // Added directly, as this path does not call RecalcColumnTotals. A later recalculation reaches
  // the same sum through row 14.
  state_.ColumnTotal[player][1] = AddScore(state_.ColumnTotal[player][1], amount);
  view_.Grid[player - 1][GridRowOf(FiveOfAKind)] = ScoreText(state_.KubaroTotal[player]);
  ShowRegularTotal(player);
  RestartTurn();
  Tell([&](TableListener& listener) { listener.FiveOfAKindClaimed(player, amount); });
  Tell([player](TableListener& listener) { listener.TurnBegan(player); });
}

// Unlike the Regular claim, this uses up a column whether or not the dice match, and the turn
// passes on.
void GameTable::ScoreTripleFiveOfAKind() {
  view_.RollEnabled = true;
  RestartTurn();
  // RestartTurn clears the count and the holds but leaves the faces, so the dice can still be
  // judged and scored here.
  const bool found = IsFiveOfAKind(state_.CurrentDice());
  if (found && state_.SoundOn) window_.PlaySound(state_.KubaroSound);
  ScoreTripleCategory(FiveOfAKind);
  ShowTripleSheet();
  NextPlayer();
  CheckGameOver();
}

// Gives three fresh rolls without touching the sheet; FinishTurnHousekeeping differs in that it
// also checks the upper bonus.
void GameTable::RestartTurn() {
  HideKeepMarks();
  state_.RollCount = 0;
  state_.HeldDice.fill(false);
  SetDiceClickable(false);
  ShowRollLamps(0);
}

// ---------------------------------------------------------------- score hints

void GameTable::UpdateScoreHints() {
  state_.CategoryScore = ComputeCategoryScores(state_.CurrentDice());
  if (state_.HintsOn) ShowScoreHints(state_.CategoryScore, DiceSum(state_.CurrentDice()), view_.Categories);
}

// ---------------------------------------------------------------- upper bonus and totals

void GameTable::CheckUpperBonus() {
  const int player = state_.CurrentPlayer;
  const int column = state_.CurrentColumn;
  if (!UpperBonusReached(state_, player, column)) return;
  const int bonus = BonusPoints * ColumnMultiplier(state_.Mode, column);
  state_.ScoreSheet[player][column][BonusSheetRow] = ToScore(bonus);
  state_.BonusAwarded[player][column] = true;
  Tell([&](TableListener& listener) { listener.UpperBonusAwarded(player, column, bonus); });
  if (state_.Mode == GameMode::Triple) return;  // the redraw at the end of the turn shows it
  view_.Grid[player - 1][BonusSheetRow - 1] = ScoreText(bonus);
  // The Regular total was added up when the category was scored, before the bonus row was filled,
  // so the bonus has to be added here.
  state_.ColumnTotal[player][1] = AddScore(state_.ColumnTotal[player][1], bonus);
  ShowRegularTotal(player);
}

// Rebuilds the current player's totals from all fourteen rows, bonus included. The sum is kept in
// an int and narrowed by ToScore at the end.
void GameTable::RecalcColumnTotals() {
  const int player = state_.CurrentPlayer;
  for (int column = 1; column <= TripleColumns; ++column) {
    const auto& rows = state_.ScoreSheet[player][column];
    int total = 0;
    for (int row = 1; row <= SheetRowCount; ++row) total += CountedScore(rows[row]);
    state_.ColumnTotal[player][column] = ToScore(total);
  }
}

void GameTable::ShowTripleSheet() {
  const int player = state_.CurrentPlayer;
  // Notes whose sheet the grid holds. That can differ from the player who is up, because
  // NextPlayer draws the scorer's sheet before it changes CurrentPlayer.
  sheetShown_ = player;
  for (int column = 1; column <= TripleColumns; ++column) {
    for (int row = 1; row <= SheetRowCount; ++row) {
      const int entry = state_.ScoreSheet[player][column][row];
      view_.Grid[column - 1][row - 1] = entry < 0 ? "X" : ScoreText(entry);
    }
  }
}

void GameTable::RedrawTripleSheet() {
  RecalcColumnTotals();
  ShowTripleSheet();
  for (int column = 1; column <= TripleColumns; ++column) {
    view_.Grid[column - 1][TotalGridRow] = ScoreText(state_.ColumnTotal[state_.CurrentPlayer][column]);
  }
}

void GameTable::ShowGrandTotal() {
  const int player = state_.CurrentPlayer;
  state_.TripleGrandTotal[player] = ToScore(GrandTotalOf(player));
  ShowPlayerUpTotal();
}

// Adds the stored column totals, not the sheet, so RecalcColumnTotals must have run since the
// player's last change.
int GameTable::GrandTotalOf(int player) const {
  const auto& totals = state_.ColumnTotal[player];
  return totals[1] + totals[2] + totals[3];
}

// Also at game start and Replay, where the sheets were just cleared: the label would otherwise
// keep the last total of the game before until the first change of player.
void GameTable::ShowPlayerUpTotal() {
  view_.KubrTotalCaption = ScoreText(state_.TripleGrandTotal[state_.CurrentPlayer]);
}

void GameTable::ShowRegularTotal(int player) {
  view_.Grid[player - 1][TotalGridRow] = ScoreText(state_.ColumnTotal[player][1]);
}

// Works for the player who just finished, so it has to run before NextPlayer. The range test
// covers the time before the first game, when player and column are 0.
void GameTable::FinishTurnHousekeeping() {
  const int player = state_.CurrentPlayer;
  const int column = state_.CurrentColumn;
  if (player >= 1 && column >= 1 && column <= TripleColumns && !state_.BonusAwarded[player][column]) {
    CheckUpperBonus();
  }
  ClearHolds();
  state_.RollCount = 0;
  ShowRollLamps(0);
}

// ---------------------------------------------------------------- undo

void GameTable::UndoClick() {
  if (!view_.UndoEnabled) return;
  const kubaro::UndoRecord record = state_.UndoRecord;
  const int player = record.Player;
  // The record holds a grid row: 7 gives category 6, Triple, and belongs to sheet row 8, hence the
  // + 1 below.
  const int category = CategoryOfGridRow(record.Row);
  // The recalculation, redraw and grand total below all work on CurrentPlayer, so the scorer must
  // be back in place first.
  state_.CurrentPlayer = record.Player;
  SetUndoEnabled(false);
  view_.RollEnabled = record.RollEnabled;
  state_.RollCount = record.RollCount;
  state_.CurrentColumn = record.Column;
  state_.ScoreSheet[player][record.Column][record.Row + 1] = 0;
  // Comes after the entry is cleared, so that the upper sum is tested without it, and before the
  // totals are rebuilt, so that a withdrawn bonus drops out of them.
  WithdrawUnearnedBonus(player, record.Column);
  RecalcColumnTotals();
  if (state_.Mode == GameMode::Regular) {
    view_.Grid[player - 1][record.Row].clear();
    ShowRegularTotal(player);
  }
  view_.PlayerUpCaption = state_.PlayerNames[player];
  UpdateScoreHints();
  if (state_.Mode == GameMode::Triple) {
    RedrawTripleSheet();
    ShowGrandTotal();
  }
  ShowRollLamps(state_.RollCount);
  // ShowOpenCategories copies these flags to the buttons, so the category has to be open before it
  // is called.
  state_.CategoryOpen[player][category] = true;
  ShowOpenCategories(player);
  ShowBonusHint();
  ShowPlayerMarker(player);
  gameOver_ = false;  // the scoring that ended the game is taken back
  Tell([&](TableListener& listener) { listener.MoveUndone(player, category); });
}

// The bonus belongs to the column only while its upper sum holds the threshold.
void GameTable::WithdrawUnearnedBonus(int player, int column) {
  if (!state_.BonusAwarded[player][column] || UpperBonusReached(state_, player, column)) return;
  state_.ScoreSheet[player][column][BonusSheetRow] = 0;
  state_.BonusAwarded[player][column] = false;
  if (state_.Mode == GameMode::Regular) view_.Grid[player - 1][BonusSheetRow - 1].clear();
}

// ---------------------------------------------------------------- saving and resuming

SavedGame GameTable::Saved() const {
  SavedGame game;
  game.Mode = state_.Mode;
  for (int player = 1; player <= state_.PlayerCount; ++player) {
    game.Players.push_back({state_.PlayerNames[player], state_.PlayerKinds[player]});
  }
  game.CurrentPlayer = state_.CurrentPlayer;
  game.CurrentColumn = state_.CurrentColumn;
  game.RollCount = state_.RollCount;
  game.Faces = state_.CurrentDice();
  game.Sheet = state_.ScoreSheet;
  game.ColumnTotal = state_.ColumnTotal;
  game.CategoryOpen = state_.CategoryOpen;
  game.BonusAwarded = state_.BonusAwarded;
  game.FiveOfAKindTotal = state_.KubaroTotal;
  game.GrandTotal = state_.TripleGrandTotal;
  game.Undo = state_.UndoRecord;
  game.UndoEnabled = view_.UndoEnabled;
  // Regular mode shows all players at once, so sheetShown_ has no meaning there and 1 is stored.
  game.SheetShown = static_cast<std::int16_t>(state_.Mode == GameMode::Triple ? sheetShown_ : 1);
  // Taken from the label itself, so that a resumed window shows the same figure; a caption without
  // digits gives 0.
  game.TotalShown = ToScore(std::atoi(view_.KubrTotalCaption.c_str()));
  if (pausing_) {
    // Behind the pause's message the window still shows the turn that ended; the game goes on
    // as it will stand once the message is closed.
    const int up = state_.CurrentPlayer;
    game.SheetShown = static_cast<std::int16_t>(up);
    // Does for the copy what ShowGrandTotal will do for the table when the message is closed.
    game.GrandTotal[up] = ToScore(GrandTotalOf(up));
    game.TotalShown = game.GrandTotal[up];
  }
  // Seats beyond the players keep what an earlier, larger game left; the saved game has none.
  for (int player = state_.PlayerCount + 1; player <= MaxPlayers; ++player) {
    game.Sheet[player] = {};
    game.ColumnTotal[player] = {};
    game.CategoryOpen[player].fill(true);
    game.BonusAwarded[player] = {};
    game.FiveOfAKindTotal[player] = 0;
    game.GrandTotal[player] = 0;
  }
  return game;
}

// The state goes first because RestoreView draws from it. Players must have one to four entries,
// as its size becomes PlayerCount. Listeners hear GameRestored instead of GameStarted, then whose
// turn it is.
void GameTable::Resume(const SavedGame& game) {
  RestoreState(game);
  RestoreView(game);
  gameOver_ = false;
  std::vector<std::string> players;
  for (const SavedPlayer& player : game.Players) players.push_back(player.Name);
  Tell([&](TableListener& listener) { listener.GameRestored(game.Mode, players); });
  Tell([this](TableListener& listener) { listener.TurnBegan(state_.CurrentPlayer); });
}

void GameTable::RestoreState(const SavedGame& game) {
  state_.Mode = game.Mode;
  state_.PlayerCount = static_cast<std::int16_t>(game.Players.size());
  // Emptied first so that seats beyond the saved players keep no name or kind from the game
  // before.
  state_.PlayerNames = {};
  state_.PlayerKinds = {};
  for (int player = 1; player <= state_.PlayerCount; ++player) {
    state_.PlayerNames[player] = game.Players[player - 1].Name;
    state_.PlayerKinds[player] = game.Players[player - 1].Kind;
  }
  state_.CurrentPlayer = game.CurrentPlayer;
  state_.CurrentColumn = game.CurrentColumn;
  state_.RollCount = game.RollCount;
  state_.DiceCount = DiceTotal;
  for (int die = 1; die <= DiceTotal; ++die) state_.DiceValues[die] = game.Faces[die - 1];
  state_.HeldDice.fill(false);
  SetDiceClickable(false);
  state_.ScoreSheet = game.Sheet;
  state_.ColumnTotal = game.ColumnTotal;
  state_.CategoryOpen = game.CategoryOpen;
  state_.BonusAwarded = game.BonusAwarded;
  state_.KubaroTotal = game.FiveOfAKindTotal;
  state_.TripleGrandTotal = game.GrandTotal;
  state_.UndoRecord = game.Undo;
  // Drops a set-up still waiting, so the next activation does not replace the resumed game.
  state_.StartPending = false;
  state_.CategoryScore = ComputeCategoryScores(state_.CurrentDice());
}

void GameTable::RestoreView(const SavedGame& game) {
  const bool triple = game.Mode == GameMode::Triple;
  const int player = game.CurrentPlayer;
  view_.KubrPicVisible = triple;
  view_.TotalLabelVisible = triple;
  view_.KubrTotalVisible = triple;
  for (auto& column : view_.Grid) column.fill(std::string());
  if (triple) {
    // RedrawTripleSheet draws the sheet of CurrentPlayer, so the player is swapped for the one
    // whose sheet was shown and put back afterwards.
    state_.CurrentPlayer = game.SheetShown;
    RedrawTripleSheet();
    state_.CurrentPlayer = game.CurrentPlayer;
  } else {
    RestoreRegularGrid(game);
  }
  for (int die = 1; die <= DiceTotal; ++die) view_.DieFace[die] = game.Faces[die - 1];
  HideKeepMarks();
  ShowRollLamps(state_.RollCount);
  ShowPlayerMarker(player);
  ShowOpenCategories(player);
  // RestoreHints reads UndoEnabled to tell a scoring from a claim, so this must be set before it.
  SetUndoEnabled(game.UndoEnabled);
  RestoreHints();
  // Not stored but worked out: counts 0 to 2 leave a roll, 3 does not.
  view_.RollEnabled = state_.RollCount < RollsPerTurn;
  view_.ReplayEnabled = true;
  view_.WindowEnabled = true;
  view_.PlayerUpCaption = state_.PlayerNames[player];
  view_.RollHint = "Click here to roll";
  view_.KubrTotalCaption = ScoreText(game.TotalShown);
  ShowBonusHint();
}

// Each player's column shows what they scored; the total shows once they have scored anything,
// or when an undo just took their only scoring back (the player up with rolls used).
void GameTable::RestoreRegularGrid(const SavedGame& game) {
  for (int player = 1; player <= state_.PlayerCount; ++player) {
    auto& column = view_.Grid[player - 1];
    bool scored = state_.KubaroTotal[player] != 0;
    for (int category = Ones; category <= Chance; ++category) {
      // An open category stays blank, while a used one worth nothing shows 0.
      if (state_.CategoryOpen[player][category]) continue;
      column[GridRowOf(category)] = ScoreText(state_.ScoreSheet[player][1][SheetRowOf(category)]);
      scored = true;
    }
    if (state_.BonusAwarded[player][1])
      column[BonusSheetRow - 1] = ScoreText(state_.ScoreSheet[player][1][BonusSheetRow]);
    if (state_.KubaroTotal[player] != 0) column[GridRowOf(FiveOfAKind)] = ScoreText(state_.KubaroTotal[player]);
    if (scored || (player == game.CurrentPlayer && game.RollCount > 0)) ShowRegularTotal(player);
  }
}

// The tool-tips of the last roll, as a roll leaves them; blue titles only while its dice may still score.
void GameTable::RestoreHints() {
  // Written first, so it remains as the text when hints are off.
  for (int category = Ones; category <= Chance; ++category) view_.Categories[category].Hint = "Roll the dice!";
  if (state_.HintsOn) ShowScoreHints(state_.CategoryScore, DiceSum(state_.CurrentDice()), view_.Categories);
  // A scoring turns the titles black; a Regular claim (three fresh rolls, no Undo) leaves them.
  const bool afterClaim = state_.Mode == GameMode::Regular && !view_.UndoEnabled;
  if (state_.RollCount == 0 && !afterClaim) SetScoredButtonsBlack();
}

// ---------------------------------------------------------------- view helpers

void GameTable::ShowPlayerMarker(int player) {
  for (int marker = 1; marker <= MaxPlayers; ++marker) view_.PlayerMarker[marker] = marker == player;
}

void GameTable::ShowOpenCategories(int player) {
  for (int category = Ones; category <= FiveOfAKind; ++category) {
    view_.Categories[category].Visible = state_.CategoryOpen[player][category];
  }
}

// Lights one lamp for each roll left: after one roll lamps 1 and 2 are lit, after three none.
void GameTable::ShowRollLamps(int rollCount) {
  for (int lamp = 1; lamp <= RollsPerTurn; ++lamp) view_.RollLamp[lamp] = lamp <= RollsPerTurn - rollCount;
}

// Depends on the current player's sheet, so it is called after the player or the sheet has
// changed.
void GameTable::ShowBonusHint() { view_.BonusHint = BonusHint(state_, state_.CurrentPlayer); }

void GameTable::HideKeepMarks() { view_.KeepMark.fill(false); }

void GameTable::SetDiceClickable(bool clickable) {
  for (int die = 1; die <= DiceTotal; ++die) state_.DiceClickable[die] = clickable;
}

void GameTable::SetScoredButtonsBlack() {
  for (int category = Ones; category <= FullHouse; ++category) view_.Categories[category].Blue = false;
}

void GameTable::SetUndoEnabled(bool enabled) { view_.UndoEnabled = enabled; }

}  // namespace kubaro
