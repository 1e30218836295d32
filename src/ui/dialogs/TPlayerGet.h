// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>
#include <array>

#include "core/game/TableSeams.h"
#include "core/records/EarlierNames.h"
#include "ui/common/PlayerGetOwner.h"

class QButtonGroup;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

// The player set-up dialog: player count, game mode, names and who plays each seat (a person, or
// the computer at a strength), with the names of earlier players offered in the name boxes. It starts no game itself:
// its OK enables Roll and hands the focus to the main window, whose activation reads Choice() and starts the game.
class TPlayerGet : public QDialog {
  Q_OBJECT

 public:
  static constexpr int NameRows = 4;

  TPlayerGet(const kubaro::EarlierNames& history, PlayerGetOwner& owner, QWidget* parent = nullptr);

  // What the main window reads at its activation.
  kubaro::SetupChoice Choice() const;
  int SelectedPlayerCount() const;

  // Runs each time the dialog becomes the program's active window.
  void FormActivate();

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;  // Esc and closing the window count as Cancel

 private:
  void BuildCountPanel();
  void BuildModeButtons();
  void BuildNameRows();
  QComboBox* MakeKindBox(int row, int top);
  std::array<kubaro::PlayerKind, NameRows> Kinds() const;
  void BuildButtons();
  void CompleteControls();
  void FormShow();
  void PlayerClick();
  void RegKubrClick();
  void TripKubrClick();
  void AdjustNameRows();
  void OKClick();
  void CancelClick();

  const kubaro::EarlierNames& history_;
  PlayerGetOwner& owner_;
  kubaro::DialogResult result_ = kubaro::DialogResult::None;
  bool controlsComplete_ = false;
  kubaro::EarlierNames::Names earlierNames_{};

  QFrame* playerPanel_ = nullptr;
  std::array<QRadioButton*, NameRows + 1> playerButtons_{};  // Player1..Player4
  QButtonGroup* countGroup_ = nullptr;
  QRadioButton* regKubr_ = nullptr;
  QRadioButton* tripKubr_ = nullptr;
  std::array<QLabel*, NameRows + 1> rowLabels_{};     // Label2..Label5
  std::array<QComboBox*, NameRows + 1> nameBoxes_{};  // PlayerName1..PlayerName4
  std::array<QComboBox*, NameRows + 1> kindBoxes_{};  // PlayerKind1..PlayerKind4: a person or the computer
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
};
