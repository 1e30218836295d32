// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "GameState.h"
#include "MainViewState.h"
#include "TableSeams.h"

// The game table: every rule of the game and what the main window shows, without any toolkit.
// The main window forwards each event to the handler of the same name and then shows View().
namespace kubaro {

class GameTable {
 public:
  // pacingUnit: the pause per busy-wait turn of the roll animation; 0 in tests.
  GameTable(TableView& view, TableStore& store, RandomSource& random, std::chrono::microseconds pacingUnit);

  const GameState& State() const { return state_; }
  const MainViewState& View() const { return view_; }
  bool IsGameOver() const { return gameOver_; }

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
  void AcceptSetup();                              // the set-up dialog's OK: Roll, and a game at the next activation
  void ShowPlayerUp(const std::string& caption);   // the set-up dialog's OK sets PlayerUp
  void EnableMainWindow();                         // the options dialog's OK and Cancel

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
  void EndGame();
  std::vector<PlayerResult> FinalResults() const;

  // Rolling.
  void AnimateRoll();
  void PauseFor(int turns) const;
  void RollDie(int die);

  // Scoring.
  void ScoreRegularCategory(int category, std::int16_t score);
  void RememberForUndo(int category);
  void ScoreRegularFiveOfAKind();
  void ScoreTripleFiveOfAKind();
  void RestartTurn();
  void WithdrawUnearnedBonus(int player, int column);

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

  TableView& window_;
  TableStore& store_;
  RandomSource& random_;
  std::chrono::microseconds pacingUnit_;
  GameState state_;
  MainViewState view_;
  bool gameOver_ = false;
};

}  // namespace kubaro
