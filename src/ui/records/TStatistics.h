// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <vector>

#include "core/records/GameHistory.h"
#include "core/records/PlayerStatistics.h"

class LineChart;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QVBoxLayout;

// The Statistics window: a player's figures over their kept games of one mode, the histogram of
// their totals, their totals over time with a moving mean and the points a review found lost;
// the export of kept games as CSV, and forgetting a player's kept games. It reads the store once
// when it opens and again after a player is forgotten; the top-ten tables are never touched.
class TStatistics : public QDialog {
  Q_OBJECT

 public:
  // What asking for the high-score password came to: none is set or the one typed was right; a
  // wrong one; or the player cancelled (or it could not be checked, which the asker has told).
  enum class PasswordAnswer { Accepted, Refused, Cancelled };

  // How the window reaches outside itself. PasswordAccepted asks the high-score password when one
  // is set. ChooseCsvFile asks where the CSV goes: an empty path when the player changed their mind.
  struct Seams {
    std::function<PasswordAnswer()> PasswordAccepted;
    std::function<QString()> ChooseCsvFile;
  };

  // history: where the games are kept (a path, cheap to copy).
  TStatistics(kubaro::GameHistory history, Seams seams, QWidget* parent = nullptr);

  // Reads the kept games again and shows the chosen player, or the first one when they are gone.
  void Reload();
  void ExportClick();
  void ForgetClick();

  // The players the chooser offers, in its order.
  const std::vector<kubaro::PlayerId>& Players() const { return players_; }
  // The figures shown now.
  const kubaro::PlayerStatistics& Shown() const { return shown_; }

 private:
  void BuildChooser(QVBoxLayout& column);
  void BuildFigures(QVBoxLayout& column);
  void BuildCharts(QVBoxLayout& column);
  void BuildButtons(QVBoxLayout& column);
  void FillPlayers(const kubaro::PlayerId* keep);
  QString PlayerLabel(const kubaro::PlayerId& player) const;
  kubaro::GameMode ChosenMode() const;
  const kubaro::PlayerId* ChosenPlayer() const;
  void PlayerChosen();
  void ShowChosen();
  void ShowFigures();
  void ShowCategories();
  void KeepCategoryColumnsWhole();
  void ShowCharts();
  void ShowNotice();
  QString BonusText() const;
  bool WriteCsv(const QString& path, const std::string& text);

  kubaro::GameHistory history_;
  Seams seams_;
  kubaro::HistoryRead read_;
  std::vector<kubaro::PlayerId> players_;
  kubaro::PlayerStatistics shown_;

  QComboBox* chooser_ = nullptr;
  QRadioButton* regular_ = nullptr;
  QRadioButton* triple_ = nullptr;
  QLabel* notice_ = nullptr;
  std::vector<QLabel*> figures_;
  QTableWidget* categories_ = nullptr;
  QTabWidget* charts_ = nullptr;
  LineChart* histogram_ = nullptr;
  LineChart* totals_ = nullptr;
  LineChart* lost_ = nullptr;
  QCheckBox* exportAll_ = nullptr;
  QPushButton* export_ = nullptr;
  QPushButton* forget_ = nullptr;
  QPushButton* close_ = nullptr;
};
