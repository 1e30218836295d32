// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "GameState.h"
#include "MainViewState.h"
#include "RollStep.h"
#include "SavedGame.h"
#include "TableListener.h"
#include "TableSeams.h"
#include "TableSituation.h"

// The game table: every rule of the game and what the main window shows, without any toolkit.
// The main window forwards each event to the handler of the same name and then shows View();
// after a roll it plays TakeRollSteps() before the dice come to rest on screen.
//
//   GameTable table(effects, store, random);
//   table.RollClick();                        // the dice are decided at once
//   table.Situation().Scorings;               // what each open category would score now
namespace kubaro {

class GameTable {
 public:
  GameTable(TableEffects& effects, TableStore& store, RandomSource& random);

  const GameState& State() const { return state_; }
  const MainViewState& View() const { return view_; }
  bool IsGameOver() const { return gameOver_; }
  // A game has started and is not over yet.
  bool GameInProgress() const { return state_.CurrentPlayer >= 1 && !gameOver_; }
  // The game in progress as it stands: meant for the moment after a scoring or an undo.
  SavedGame Saved() const;
  // Sets the state and the view exactly as they were when the game was saved: the player up,
  // the dice, the grid, the totals, the hints and Undo. The game must be one SavedGameFault
  // passes; the listeners hear GameRestored and the turn of the player up.
  void Resume(const SavedGame& game);
  // The player up and every move open to them now.
  TableSituation Situation() const { return DescribeSituation(state_, view_, gameOver_); }
  // The tumble of the last roll, once: empty when no roll happened since the last call.
  RollSteps TakeRollSteps();

  void AddListener(TableListener& listener);
  void RemoveListener(TableListener& listener);

  // Main window events.
  void FormCreate();
  void FormActivate();
  void NewGameClick();
  void ReplayClick();
  void Options1Click();
  void RollClick();
  void RollKeyPress(char key);
  void DiceClick(int die);  // Dice1Click..Dice5Click
  void Dice1Click() { DiceClick(1); }
  void Dice2Click() { DiceClick(2); }
  void Dice3Click() { DiceClick(3); }
  void Dice4Click() { DiceClick(4); }
  void Dice5Click() { DiceClick(5); }
  void NoChecksClick();
  void CategoryClick(int category);  // the thirteen category handlers by number
  void OnesClick() { CategoryClick(Ones); }
  void TwosClick() { CategoryClick(Twos); }
  void threesClick() { CategoryClick(Threes); }
  void foursClick() { CategoryClick(Fours); }
  void fivesClick() { CategoryClick(Fives); }
  void sixesClick() { CategoryClick(Sixes); }
  void tripleClick() { CategoryClick(Triple); }
  void fourtletClick() { CategoryClick(FourOfAKind); }
  void smallClick() { CategoryClick(SmallStraight); }
  void largeClick() { CategoryClick(LargeStraight); }
  void fullhouseClick() { CategoryClick(FullHouse); }
  void chanceClick() { CategoryClick(Chance); }
  void KubaroButtonClick() { CategoryClick(FiveOfAKind); }
  void UndoClick();

  // What other windows do to the main window.
  void AcceptSetup();                             // the set-up dialog's OK: Roll, and a game at the next activation
  void ShowPlayerUp(const std::string& caption);  // the set-up dialog's OK sets PlayerUp
  void EnableMainWindow();                        // the options dialog's OK and Cancel

 private:
  void ResetScoreSheet();
  void NextPlayer();
  void CheckGameOver();
  void RollDice();
  void ClearHolds();
  void ScoreOrdinaryCategory(int category);
  void ScoreFiveOfAKind();
  int ScoreTripleCategory(int category);
  void UpdateScoreHints();
  void CheckUpperBonus();
  void RecalcColumnTotals();
  void ShowTripleSheet();
  void FinishTurnHousekeeping();

  // Game start and end.
  void ApplyOptions();
  void StartGame(const SetupChoice& choice);
  void TellGameStarted();
  void EndGame();
  std::vector<PlayerResult> FinalResults() const;

  // Rolling.
  void TumbleDice();
  int RollDie(int die);

  // Scoring.
  void ScoreRegularCategory(int category, std::int16_t score);
  void RememberForUndo(int category);
  void ScoreRegularFiveOfAKind();
  void ScoreTripleFiveOfAKind();
  void RestartTurn();
  void WithdrawUnearnedBonus(int player, int column);

  // Putting a saved game back.
  void RestoreState(const SavedGame& game);
  void RestoreView(const SavedGame& game);
  void RestoreRegularGrid(const SavedGame& game);
  void RestoreHints();

  // What the window shows.
  void RedrawTripleSheet();
  void ShowGrandTotal();
  int GrandTotalOf(int player) const;
  void ShowPlayerUpTotal();
  void ShowRegularTotal(int player);
  void ShowPlayerMarker(int player);
  void ShowOpenCategories(int player);
  void ShowRollLamps(int rollCount);
  void ShowBonusHint();
  void HideKeepMarks();
  void SetDiceClickable(bool clickable);
  void SetScoredButtonsBlack();
  void SetUndoEnabled(bool enabled);

  template <typename Notification>
  void Tell(Notification&& notification);

  TableEffects& window_;
  TableStore& store_;
  RandomSource& random_;
  std::vector<TableListener*> listeners_;
  RollSteps rollSteps_;
  GameState state_;
  MainViewState view_;
  bool gameOver_ = false;
  bool pausing_ = false;  // the pause between players is up
  int sheetShown_ = 1;    // Triple: whose sheet the grid shows
};

}  // namespace kubaro
