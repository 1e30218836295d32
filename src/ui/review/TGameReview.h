// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>

#include "core/advice/GameReview.h"

class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QWidget;

// The review of the game: a tab for each player with every decision (the dice, the choice made,
// the best choice, the points it lost), the totals of points lost and of luck, and a chart of the
// expected final score after each decision beside the final score. Losses above two points stand
// out in bold with a warning sign. It reads the review it is given and changes nothing;
// Refresh() shows what the review holds now.
class TGameReview : public QDialog {
  Q_OBJECT

 public:
  // A loss above this stands out.
  static constexpr double NotableLoss = 2.0;

  explicit TGameReview(const kubaro::GameReview& review, QWidget* parent = nullptr);

  void Refresh();

 private:
  QWidget* BuildPage(const kubaro::PlayerReview& player);
  QTableWidget* BuildDecisions(const kubaro::PlayerReview& player);
  void FillRow(QTableWidget& table, int row, const kubaro::ReviewedDecision& decision);
  void MarkNotable(QTableWidget& table, int row) const;
  QWidget* BuildChart(const kubaro::PlayerReview& player);
  QString TotalsText(const kubaro::PlayerReview& player) const;
  QString NoteText() const;
  QString ChoiceText(const kubaro::AdvisedChoice& choice, const kubaro::Dice& faces) const;
  QString Figure(double value) const;

  const kubaro::GameReview& review_;
  QLabel* note_ = nullptr;
  QTabWidget* players_ = nullptr;
  QPushButton* close_ = nullptr;
};
