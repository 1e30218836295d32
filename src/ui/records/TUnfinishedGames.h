// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/records/SavedGameStore.h"

class QLabel;
class QListWidget;
class QPushButton;

// The Unfinished games window (File, "Unfinished games…"): every unfinished game of the store that
// no running copy plays, the ones put aside and the ones whose copy was interrupted, to go on with
// one or to discard one (after a question). It reads the store at every activation.
class TUnfinishedGames : public QDialog {
  Q_OBJECT

 public:
  // List reads the games; GoOn takes one to the main window and Discard removes one, each false
  // when another copy took the game meanwhile or the store could not be written.
  struct Seams {
    std::function<std::vector<kubaro::UnfinishedGame>()> List;
    std::function<bool(const kubaro::UnfinishedGame&)> GoOn;
    std::function<bool(std::int64_t)> Discard;
  };

  explicit TUnfinishedGames(Seams seams, QWidget* parent = nullptr);

  void Reload();
  void GoOnClick();
  void DiscardClick();
  const std::vector<kubaro::UnfinishedGame>& Games() const { return games_; }

 private:
  const kubaro::UnfinishedGame* Chosen() const;
  void ShowChoice();

  Seams seams_;
  std::vector<kubaro::UnfinishedGame> games_;
  QListWidget* list_ = nullptr;
  QLabel* notice_ = nullptr;
  QPushButton* goOn_ = nullptr;
  QPushButton* discard_ = nullptr;
  QPushButton* close_ = nullptr;
};
