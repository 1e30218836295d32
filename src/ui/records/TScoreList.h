// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include <QDialog>

#include "core/records/TopTenTable.h"

class QPushButton;
class QTableWidget;
class QTabWidget;
class TopTenWindows;
namespace kubaro {
struct PasswordWork;
}

// The Top Ten window: both top-ten tables on two tabs, and the Reset and Password buttons.
// A new one is made at every request; OK hides it. The tables it shows are reloaded from the
// store whenever it becomes the program's active window.
class TScoreList : public QDialog {
  Q_OBJECT

 public:
  explicit TScoreList(TopTenWindows& windows, QWidget* parent = nullptr);

  // Runs each time the window becomes the program's active window. A stored score that is not a
  // number throws StoreError; the refresh stops there.
  void FormActivate();
  void OKClick();
  void ResetScoreClick();
  void ChangePassClick();

 protected:
  void reject() override;  // OK is the only way out: Esc does nothing
  // Closing from outside (the program ending, the window manager) only hides it, and never refuses.
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildButtons();
  void BuildPages();
  QTableWidget* BuildGrid(QWidget* page, const QString& name);
  std::vector<std::string> ReadTables();
  void ReadStoredPassword();
  void FillGrids();
  void ClearGrids();
  void ResetHighScores();
  void ResetChecked(const kubaro::PasswordWork& work);
  void ClearTables();
  void ShowWork(bool working);

  TopTenWindows& windows_;
  QPushButton* ok_ = nullptr;
  QPushButton* changePass_ = nullptr;
  QPushButton* resetScore_ = nullptr;
  QTabWidget* pageControl1_ = nullptr;
  QTableWidget* topTenList_ = nullptr;
  QTableWidget* tripleHighScoreList_ = nullptr;
};
