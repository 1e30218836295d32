// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TGameReview.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <array>

#include "ui/common/CoreTexts.h"
#include "ui/common/DecimalText.h"
#include "ui/controls/LineChart.h"

namespace {

// Fills a non-modal dialog from a kubaro::GameReview held by reference. The constructor builds the
// lasting frame once, a note above the tabs and a Close button below, then calls Refresh(), which
// throws away the pages and makes them anew through BuildPage(). Each page stacks the totals line,
// the decisions table and the chart, all taken from one PlayerReview. The dialog does not listen
// for changes, so whoever owns it must call Refresh() after the review moves on, and the review
// must outlive the dialog.
enum Column { TurnColumn, DiceColumn, RollsColumn, MadeColumn, BestColumn, LostColumn, ColumnCount };

QString DiceText(const kubaro::Dice& faces) {
  QStringList shown;
  for (const auto face : faces) shown << QString::number(face);
  return shown.join(QLatin1Char(' '));
}

// The item belongs to no table yet; setItem() takes ownership of it. The flags leave out
// Qt::ItemIsEditable.
QTableWidgetItem* Cell(const QString& text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  item->setTextAlignment(alignment);
  return item;
}

}  // namespace

TGameReview::TGameReview(const kubaro::GameReview& review, QWidget* parent) : QDialog(parent), review_(review) {
  setObjectName(QStringLiteral("GameReview"));
  setWindowTitle(tr("Game review"));
  setModal(false);
  auto* layout = new QVBoxLayout(this);
  note_ = new QLabel(this);
  note_->setObjectName(QStringLiteral("Note"));
  note_->setWordWrap(true);
  layout->addWidget(note_);
  players_ = new QTabWidget(this);
  players_->setObjectName(QStringLiteral("Players"));
  // Stretch 1 gives the tabs the spare height, while the note and the button row keep their own.
  layout->addWidget(players_, 1);
  close_ = new QPushButton(tr("Close"), this);
  close_->setObjectName(QStringLiteral("Close"));
  close_->setDefault(true);
  connect(close_, &QPushButton::clicked, this, &QDialog::accept);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(close_);
  layout->addLayout(buttons);
  resize(640, 620);
  Refresh();
}

void TGameReview::Refresh() {
  // This is -1 while there are no tabs, as on the first call from the constructor. It must be read
  // before the loop empties the tabs.
  const int shown = players_->currentIndex();
  while (players_->count() > 0) {
    QWidget* page = players_->widget(0);
    // removeTab() takes the page out without deleting it, so its pointer is fetched first and the
    // page deleted here; otherwise old pages would pile up with each refresh.
    players_->removeTab(0);
    delete page;
  }
  note_->setText(NoteText());
  for (const kubaro::PlayerReview& player : review_.Players()) {
    players_->addTab(BuildPage(player), QString::fromStdString(player.Name));
  }
  // The tab is found again by position, not by player name. If fewer players are left and the
  // position is gone, the first tab stays in front.
  if (shown >= 0 && shown < players_->count()) players_->setCurrentIndex(shown);
}

QString TGameReview::NoteText() const {
  // This is asked first because the other two texts explain figures, and an unweighed game has
  // none to explain.
  if (!review_.Weighed())
    return tr("The strategy table was not ready when this game was played, so its choices were not weighed.");
  if (review_.Estimates()) {
    return tr("Triple figures are estimates: the best-known play's own reckoning of the sheet, not exact values.");
  }
  return tr("Every figure is the final score expected with best play from that point on.");
}

// The page starts without a parent and passes to the tab widget in addTab(). The table and chart
// are likewise made without one and adopted by the layout. Spare height is split 3 to 2 between
// them.
QWidget* TGameReview::BuildPage(const kubaro::PlayerReview& player) {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  auto* totals = new QLabel(TotalsText(player), page);
  totals->setObjectName(QStringLiteral("Totals"));
  totals->setWordWrap(true);
  layout->addWidget(totals);
  layout->addWidget(BuildDecisions(player), 3);
  layout->addWidget(BuildChart(player), 2);
  return page;
}

QString TGameReview::TotalsText(const kubaro::PlayerReview& player) const {
  const QString final = player.Final ? QString::number(*player.Final) : tr("not yet");
  // The plus is put on by hand for luck of zero or more; below zero the sign is left to Figure().
  const QString luck = (player.TotalLuck() >= 0 ? QStringLiteral("+") : QString()) + Figure(player.TotalLuck());
  // FromTurn is above 1 when the first weighed decision came later in the game. Start is then the
  // expectation from that turn, so the label names it.
  const QString start = player.FromTurn == 1
                            ? tr("Expected at the start: %1").arg(Figure(player.Start))
                            : tr("Expected from turn %1: %2").arg(player.FromTurn).arg(Figure(player.Start));
  QString text =
      tr("%1   Points lost: %2   Luck: %3   Final score: %4").arg(start, Figure(player.TotalLost()), luck, final);
  if (review_.Estimates()) text += QLatin1Char(' ') + tr("(estimates)");
  return text;
}

QTableWidget* TGameReview::BuildDecisions(const kubaro::PlayerReview& player) {
  auto* table = new QTableWidget(static_cast<int>(player.Decisions.size()), ColumnCount);
  table->setObjectName(QStringLiteral("Decisions"));
  // Labels are matched by position, so they must keep the order of the Column enum.
  table->setHorizontalHeaderLabels({tr("Turn"), tr("Dice"), tr("Rolls left"), tr("Your choice"), tr("Best choice"),
                                    review_.Estimates() ? tr("Lost (est.)") : tr("Lost")});
  table->verticalHeader()->hide();
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  // This call sets every section, so it has to precede the two that stretch the choice columns, or
  // it would undo them.
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table->horizontalHeader()->setSectionResizeMode(MadeColumn, QHeaderView::Stretch);
  table->horizontalHeader()->setSectionResizeMode(BestColumn, QHeaderView::Stretch);
  for (int row = 0; row < table->rowCount(); ++row)
    FillRow(*table, row, player.Decisions[static_cast<std::size_t>(row)]);
  return table;
}

// Every column must get an item here, because MarkNotable() uses each one without a null check.
void TGameReview::FillRow(QTableWidget& table, int row, const kubaro::ReviewedDecision& decision) {
  const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
  table.setItem(row, TurnColumn, Cell(QString::number(decision.Turn), right));
  table.setItem(row, DiceColumn, Cell(DiceText(decision.Faces)));
  table.setItem(row, RollsColumn, Cell(QString::number(decision.RollsLeft), right));
  table.setItem(row, MadeColumn, Cell(ChoiceText(decision.Made, decision.Faces)));
  table.setItem(row, BestColumn, Cell(ChoiceText(decision.Best, decision.Faces)));
  table.setItem(row, LostColumn, Cell(Figure(decision.Lost), right));
  // The comparison is strict: a loss of exactly 2.0 stays plain, 2.01 is marked.
  if (decision.Lost > NotableLoss) MarkNotable(table, row);
}

// Bold across the row and a warning sign by the loss, so that it stands out without colour.
void TGameReview::MarkNotable(QTableWidget& table, int row) const {
  QFont bold = table.font();
  bold.setBold(true);
  for (int column = 0; column < ColumnCount; ++column) table.item(row, column)->setFont(bold);
  QTableWidgetItem* lost = table.item(row, LostColumn);
  lost->setIcon(style()->standardIcon(QStyle::SP_MessageBoxWarning));
  lost->setToolTip(tr("This choice cost more than %1 points.").arg(Figure(NotableLoss)));
}

QWidget* TGameReview::BuildChart(const kubaro::PlayerReview& player) {
  auto* chart = new LineChart;
  chart->setObjectName(QStringLiteral("Chart"));
  chart->SetAxisTitles(tr("Decision"),
                       review_.Estimates() ? tr("Expected final score (est.)") : tr("Expected final score"));
  const std::vector<double> expected = player.ExpectedSeries();
  std::vector<LineChart::Series> series{{tr("Expected"), LineChart::Indexed(expected)}};
  if (player.Final) {
    // The final score is a level line over the full width. Three decisions give four expected
    // values, the start included, so it runs from 0 to 3.
    const double last = static_cast<double>(expected.size() - 1);
    series.push_back({tr("Final score"), {{0.0, double(*player.Final)}, {last, double(*player.Final)}}});
  }
  chart->SetSeries(std::move(series));
  return chart;
}

QString TGameReview::ChoiceText(const kubaro::AdvisedChoice& choice, const kubaro::Dice& faces) const {
  // Category names a cell only for a scoring choice, so rolls must be told apart before it is
  // used.
  if (!choice.Rolls()) return kubaro::ui::CategoryTitle(choice.Category);
  QStringList kept;
  for (int die = 0; die < kubaro::DiceTotal; ++die) {
    // Keep and faces share positions: dice 1 2 6 3 4 with only the third flag off give "1 2 3 4".
    if (choice.Keep[die]) kept << QString::number(faces[die]);
  }
  if (kept.isEmpty()) return tr("Roll all five");
  if (kept.size() == kubaro::DiceTotal) return tr("Roll, keeping all");
  return tr("Roll, keeping %1").arg(kept.join(QLatin1Char(' ')));
}

QString TGameReview::Figure(double value) const { return kubaro::ui::DecimalText(value, 1); }
