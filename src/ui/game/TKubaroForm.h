// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/game/GameTable.h"
#include "ui/common/PlayerGetOwner.h"
#include "ui/common/RegisterForm.h"
#include "ui/game/ComputerTurns.h"

class AdviceRing;
class ArtPicture;
class RollPlayback;
class QAction;
class QFrame;
class QLabel;
class QToolButton;
class ScoreGrid;
class TRaiseLowerButton;

// The commands that throw a game in progress away (Exit keeps it for the next start).
enum class GameEnding { Replay, NewGame, Exit };

// What the main window asks of the rest of the program, given to its constructor by the program;
// a command whose hook is empty stays disabled.
struct KubaroFormHooks {
  std::function<void()> ShowPlayerSetup;              // New Game shows the set-up dialog
  std::function<kubaro::SetupChoice()> ReadSetup;     // what the set-up dialog shows now
  std::function<void()> ShowHighScores;               // a new Top Ten window
  std::function<void()> ShowOptions;                  // a new Options window
  std::function<void()> ShowAbout;                    // a new About box
  std::function<void()> OpenReadMe;                   // "Readme.doc" in its associated program
  std::function<void(const std::string&)> PlaySound;  // asynchronous wave playback
  std::function<void()> EndProgram;                   // Exit and closing the window
  // Asked before a command ends a game in progress; false keeps the game. Empty: never asked.
  std::function<bool(GameEnding)> MayEndGame;
  // What the computer players take from the program: their pace, the table of best play, seeds.
  // The advice asks the same table.
  ComputerSeams Computer;
  std::function<bool()> AdviceAfterEveryRoll;  // the option, read after each roll
  std::function<void()> ShowReview;            // the review of the game
  std::function<void()> ShowStatistics;        // the figures of every kept game
  std::function<void()> ShowUnfinishedGames;   // the games put aside or interrupted
};

// The main window: forwards every event to the game table and then shows what the table's view
// state says. It also carries out the table's effects that leave the table (sounds, the game-over
// window, the pause message) and plays each roll's tumble at the pace of pacingUnit.
//
// While the dice tumble, a click or key meant for the game (dice, categories, Roll, Space, No
// checks, the Undo button) is ignored, so a double press rolls once; every other command (menus,
// the pictures at the top, another window's answer, closing) waits until the dice rest.
//
// A computer's seat plays itself through the same handlers (ComputerTurns). While its turn runs, the
// dice, categories, Roll, the space bar, Undo and Replay take no clicks; before its first action,
// Undo may still take the person's scoring back.
class TKubaroForm : public QMainWindow, public kubaro::TableEffects, public PlayerGetOwner, private ComputerHands {
  Q_OBJECT

 public:
  TKubaroForm(kubaro::TableStore& store, kubaro::RandomSource& random, std::chrono::microseconds pacingUnit,
              KubaroFormHooks hooks, kubaro::ui::RegisterForm registerForm, QWidget* parent = nullptr);
  ~TKubaroForm() override;

  const kubaro::GameTable& Table() const { return table_; }
  void AddTableListener(kubaro::TableListener& listener) { table_.AddListener(listener); }
  void RemoveTableListener(kubaro::TableListener& listener) { table_.RemoveListener(listener); }
  QString ScoreCell(int column, int row) const;  // what the score grid shows there
  bool DiceTumbling() const;
  const ComputerTurns& Computer() const { return *computer_; }

  // kubaro::TableEffects
  void PlaySound(const std::string& path) override;
  void ShowGameOver() override;
  void ShowPauseMessage() override;
  kubaro::SetupChoice ReadSetupDialog() override;

  // PlayerGetOwner
  void EnableRollFromSetup() override;
  void GiveFocusFromSetup() override;
  void ShowPlayerUp(const QString& name) override;

  // For the Options window when it closes.
  void EnableMainWindow();
  // Puts a saved game back on the table and on the screen.
  void ResumeGame(const kubaro::SavedGame& game);
  // A line below the game that says why the game in progress is not being saved; empty takes it away.
  void ShowSaveWarning(const QString& text);

 signals:
  // Once, from the event loop, after the window's first frame: for work that frame does not need.
  void FirstFramePainted();

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildMenu();
  void BuildTopBar(QWidget* client);
  void BuildLamps(QWidget* client);
  void BuildDicePanel(QWidget* client);
  void BuildCategoryButtons(QWidget* client);
  void BuildScoreGrid(QWidget* client);
  void BuildLabels(QWidget* client);
  void UpdateHookedCommands();

  // Runs one handler of the table and then shows the view, also when the handler throws; after a
  // roll, the view is shown once the dice rest.
  template <typename Handler>
  void Forward(Handler&& handler);
  // Game input: dropped while the dice tumble.
  template <typename Handler>
  void Play(Handler&& handler);
  // Undo: also while a computer waits to begin its turn after the person's scoring.
  void PlayUndo();
  bool ComputerHoldsTheTable() const;
  bool ComputerOwnsTheTurn() const;

  // The advice for the person up: the dice to keep ringed or the category marked, and a line
  // under the window; gone once the situation it was given for has passed.
  bool AdviceOpen() const;
  void ShowAdvice();
  void ClearAdvice();
  void ShowAdviceLine(const QString& text);
  void AdviseAfterRoll();

  // ComputerHands
  bool MayPlayNow() const override;
  void Carry(const kubaro::TableCall& call) override;
  void MarkCategory(int category) override;
  // Any other command: now, or once the dice rest.
  void WhenDiceRest(std::function<void()> command);
  std::function<void()> WaitingForRest(void (TKubaroForm::*command)());
  void DiceRested();
  void ShowTumblingFace(int die, int face);
  void ShowView();
  void ShowCategories();
  void ShowDice();
  void ShowGrid();

  void FormActivate();
  void NewGameClick();
  void HighScoresClick();
  void Options1Click();
  void About1Click();
  void KubaroDocument1Click();
  void ExitGameClick();
  void ReplayClick();
  bool MayEndGame(GameEnding ending);
  void EndProgram();

  kubaro::GameTable table_;
  kubaro::ui::RegisterForm registerForm_;
  KubaroFormHooks hooks_;
  bool ending_ = false;
  bool setupDeclined_ = false;  // the set-up dialog's last OK was taken back
  bool painted_ = false;
  RollPlayback* rollPlayback_ = nullptr;
  ComputerTurns* computer_ = nullptr;
  // Where the advice shown was given: the player up, the rolls left and the dice.
  using AdvisedAt = std::tuple<int, int, kubaro::Dice>;
  std::optional<AdvisedAt> advisedAt_;
  bool adviceShownThisGame_ = false;
  struct GameStartWatch;
  std::unique_ptr<GameStartWatch> gameStarts_;
  std::vector<std::function<void()>> waitingForRest_;

  ArtPicture* newGame_ = nullptr;
  ArtPicture* highScores_ = nullptr;
  ArtPicture* replay_ = nullptr;
  ArtPicture* exitGame_ = nullptr;
  ArtPicture* kubrPic_ = nullptr;
  std::array<ArtPicture*, 4> rollLamps_{};      // Roll1..Roll3 at 1..3
  std::array<ArtPicture*, 5> playerMarkers_{};  // Player1Show..Player4Show at 1..4
  std::array<ArtPicture*, 6> dice_{};           // Dice1..Dice5 at 1..5
  std::array<ArtPicture*, 6> keepMarks_{};      // check1, Check2..Check5 at 1..5
  std::array<AdviceRing*, 6> adviceRings_{};    // round the dice the advice keeps, at 1..5
  QLabel* adviceLine_ = nullptr;                // made at the first advice
  QLabel* saveWarning_ = nullptr;               // made at the first save that fails
  QFrame* panel_ = nullptr;
  QToolButton* roll_ = nullptr;
  QToolButton* noChecks_ = nullptr;
  QToolButton* undoButton_ = nullptr;
  QLabel* rollsLeft_ = nullptr;
  QLabel* playerUp_ = nullptr;
  QLabel* bonus_ = nullptr;
  QLabel* totalLabel_ = nullptr;
  QLabel* kubrTotal_ = nullptr;
  ScoreGrid* scores_ = nullptr;
  std::array<TRaiseLowerButton*, kubaro::CategoryCount> categories_{};
  QAction* highScores1_ = nullptr;
  QAction* options1_ = nullptr;
  QAction* statistics_ = nullptr;
  QAction* unfinished_ = nullptr;
  QAction* undo_ = nullptr;
  QAction* advice_ = nullptr;
  QAction* review_ = nullptr;
  QAction* about1_ = nullptr;
  QAction* kubaroDocument1_ = nullptr;
};
