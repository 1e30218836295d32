// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <filesystem>
#include <string>

#include "core/game/TableSeams.h"
#include "ui/common/PlayerGetOwner.h"

class QButtonGroup;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

// The player set-up dialog: player count, game mode and names, with the names of earlier
// players offered in the name boxes. It starts no game itself: its OK enables Roll and hands the
// focus to the main window, whose activation reads Choice() and starts the game.
class TPlayerGet : public QDialog {
  Q_OBJECT

 public:
  static constexpr int NameRows = 4;
  static constexpr int HistorySlots = 10;
  using NameList = std::array<std::string, HistorySlots + 1>;  // slots 1..10; slot 0 unused

  TPlayerGet(std::filesystem::path storeFile, PlayerGetOwner& owner, QWidget* parent = nullptr);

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
  void BuildButtons();
  void CompleteControls();
  void FormShow();
  void PlayerClick();
  void RegKubrClick();
  void TripKubrClick();
  void AdjustNameRows();
  void OKClick();
  void CancelClick();
  int ReadEarlierNames();
  void SaveNames();

  std::filesystem::path storeFile_;
  PlayerGetOwner& owner_;
  kubaro::DialogResult result_ = kubaro::DialogResult::None;
  bool controlsComplete_ = false;
  NameList earlierNames_{};
  NameList namesToSave_{};

  QFrame* playerPanel_ = nullptr;
  std::array<QRadioButton*, NameRows + 1> playerButtons_{};  // Player1..Player4
  QButtonGroup* countGroup_ = nullptr;
  QRadioButton* regKubr_ = nullptr;
  QRadioButton* tripKubr_ = nullptr;
  std::array<QLabel*, NameRows + 1> rowLabels_{};            // Label2..Label5
  std::array<QComboBox*, NameRows + 1> nameBoxes_{};         // PlayerName1..PlayerName4
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
};
