// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TUnfinishedGames.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/common/CoreTexts.h"
#include "ui/common/ErrorBox.h"
#include "ui/common/GameSummary.h"

namespace {

// "15.12.2026 03:20" in the desktop's own way of writing a date; nothing for a game an older
// version saved.
QString SavedWhen(const std::string& saved) {
  // Qt::ISODate takes text ending in Z as UTC and text without an offset as local time, so
  // toLocalTime() turns 2026-12-15T02:20:00Z into 03:20 for a player at UTC+1. Empty or malformed
  // text gives an invalid QDateTime and so an empty string.
  const QDateTime when = QDateTime::fromString(QString::fromStdString(saved), Qt::ISODate);
  return when.isValid() ? QLocale().toString(when.toLocalTime(), QLocale::ShortFormat) : QString();
}

// Two lines: the game, then whether it was put aside or interrupted and when it was saved.
QString Line(const kubaro::UnfinishedGame& game) {
  // Game is an optional: a record without one still gets a row, with its Fault in place of the
  // summary.
  const QString summary =
      game.Game ? kubaro::ui::GameSummary(*game.Game)
                : TUnfinishedGames::tr("A game that cannot be restored: %1").arg(kubaro::ui::ShownText(game.Fault));
  const QString state = game.Aside ? TUnfinishedGames::tr("Put aside") : TUnfinishedGames::tr("Interrupted");
  const QString when = SavedWhen(game.Saved);
  // Without a readable date the second line is the state alone, otherwise for example "Put aside,
  // saved 15.12.2026 03:20".
  return summary + QLatin1Char('\n') + (when.isEmpty() ? state : TUnfinishedGames::tr("%1, saved %2").arg(state, when));
}

}  // namespace

// Builds the widgets, connects them and fills the list last, because Reload() writes to the
// notice, the list and both action buttons. Row i of the list stands for games_[i], and the
// buttons follow the current row through ShowChoice().
TUnfinishedGames::TUnfinishedGames(Seams seams, QWidget* parent) : QDialog(parent), seams_(std::move(seams)) {
  setObjectName(QStringLiteral("UnfinishedGames"));
  setWindowTitle(tr("Unfinished games"));
  setModal(false);
  auto* column = new QVBoxLayout(this);
  notice_ = new QLabel(this);
  notice_->setObjectName(QStringLiteral("Notice"));
  notice_->setWordWrap(true);
  column->addWidget(notice_);
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("Games"));
  list_->setAccessibleName(tr("Unfinished games"));
  list_->setWordWrap(true);
  list_->setAlternatingRowColors(true);
  column->addWidget(list_, 1);
  auto* buttons = new QHBoxLayout;
  goOn_ = new QPushButton(tr("&Go on with it"), this);
  goOn_->setObjectName(QStringLiteral("GoOn"));
  discard_ = new QPushButton(tr("&Discard…"), this);
  discard_->setObjectName(QStringLiteral("Discard"));
  close_ = new QPushButton(tr("Close"), this);
  close_->setObjectName(QStringLiteral("Close"));
  buttons->addWidget(goOn_);
  buttons->addWidget(discard_);
  buttons->addStretch(1);
  buttons->addWidget(close_);
  column->addLayout(buttons);
  connect(goOn_, &QPushButton::clicked, this, &TUnfinishedGames::GoOnClick);
  connect(discard_, &QPushButton::clicked, this, &TUnfinishedGames::DiscardClick);
  // Closing only hides the window, so the object and its list remain for the next showing.
  connect(close_, &QPushButton::clicked, this, &QDialog::hide);
  connect(list_, &QListWidget::currentRowChanged, this, &TUnfinishedGames::ShowChoice);
  connect(list_, &QListWidget::itemActivated, this, &TUnfinishedGames::GoOnClick);
  goOn_->setDefault(true);
  resize(600, 320);
  Reload();
}

// Replaces games_ and the rows together, which keeps their indexes matched, and puts the choice
// back on the first row. Pointers got earlier from Chosen() do not survive this. Without a List
// function the window shows as empty.
void TUnfinishedGames::Reload() {
  games_ = seams_.List ? seams_.List() : std::vector<kubaro::UnfinishedGame>{};
  list_->clear();
  for (const kubaro::UnfinishedGame& game : games_) list_->addItem(Line(game));
  notice_->setText(games_.empty() ? tr("There are no unfinished games.")
                                  : tr("Games put aside, and games of a copy of Kubaro that was interrupted:"));
  if (!games_.empty()) list_->setCurrentRow(0);
  // Called directly as well, since an empty list that had no current row before sends no row
  // change, and the buttons would stay enabled.
  ShowChoice();
}

// Null when no row is current (currentRow() is -1) or the row lies beyond games_; otherwise a
// pointer into games_.
const kubaro::UnfinishedGame* TUnfinishedGames::Chosen() const {
  const int row = list_->currentRow();
  if (row < 0 || row >= static_cast<int>(games_.size())) return nullptr;
  return &games_[static_cast<std::size_t>(row)];
}

void TUnfinishedGames::ShowChoice() {
  const kubaro::UnfinishedGame* game = Chosen();
  // A game that cannot be restored can still be discarded, but not gone on with.
  goOn_->setEnabled(game != nullptr && game->Game.has_value());
  discard_->setEnabled(game != nullptr);
}

void TUnfinishedGames::GoOnClick() {
  const kubaro::UnfinishedGame* game = Chosen();
  // Activating a row arrives here even while the button is disabled, so the game is checked again.
  if (game == nullptr || !game->Game) return;
  // A missing GoOn function counts as a refusal; only success hides the window.
  if (seams_.GoOn && seams_.GoOn(*game)) {
    hide();
    return;
  }
  kubaro::ui::ShowMessage(tr("This game cannot be gone on with: another copy of Kubaro took it, or the settings file "
                             "cannot be written."),
                          this, QStringLiteral("UnfinishedGameGone"));
  Reload();
}

void TUnfinishedGames::DiscardClick() {
  const kubaro::UnfinishedGame* game = Chosen();
  if (game == nullptr) return;
  if (!kubaro::ui::AskQuestion(tr("Discard this game for good?\n%1").arg(Line(*game)), tr("Discard"), tr("Keep it"),
                               false, this, QStringLiteral("DiscardQuestion"))) {
    return;
  }
  if (!seams_.Discard || !seams_.Discard(game->Id)) {
    kubaro::ui::ShowMessage(tr("This game cannot be discarded: another copy of Kubaro took it, or the settings file "
                               "cannot be written."),
                            this, QStringLiteral("UnfinishedGameGone"));
  }
  // Runs after success and failure alike, so the rows match what the store now lists.
  Reload();
}
