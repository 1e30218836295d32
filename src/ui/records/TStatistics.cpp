// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TStatistics.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <optional>

#include "core/records/GameCsv.h"
#include "core/records/WholeFile.h"
#include "ui/common/CoreTexts.h"
#include "ui/common/DecimalText.h"
#include "ui/common/ErrorBox.h"
#include "ui/controls/LineChart.h"

namespace {

using kubaro::PlayerId;

// The positions in figures_, FigureNames and FigureCaptions. A new figure goes before FigureCount,
// with an entry at the same place in both arrays and a line in ShowFigures.
enum Figure {
  GamesPlayed,
  Mean,
  Median,
  Best,
  Worst,
  Deviation,
  Bonuses,
  Kubaros,
  KubarosPerGame,
  KubaroPoints,
  FigureCount
};

// Object names of the value labels, not shown and so not translated.
constexpr std::array<const char*, FigureCount> FigureNames = {"GamesPlayed",    "Mean",        "Median",  "Best",
                                                              "Worst",          "Deviation",   "Bonuses", "Kubaros",
                                                              "KubarosPerGame", "KubaroPoints"};

// Only marked for translation here; BuildFigures translates them with tr(), which looks in the
// context named in each entry.
constexpr std::array<const char*, FigureCount> FigureCaptions = {
    QT_TRANSLATE_NOOP("TStatistics", "Games played:"),    QT_TRANSLATE_NOOP("TStatistics", "Mean:"),
    QT_TRANSLATE_NOOP("TStatistics", "Median:"),          QT_TRANSLATE_NOOP("TStatistics", "Best:"),
    QT_TRANSLATE_NOOP("TStatistics", "Worst:"),           QT_TRANSLATE_NOOP("TStatistics", "Standard deviation:"),
    QT_TRANSLATE_NOOP("TStatistics", "Upper bonus won:"), QT_TRANSLATE_NOOP("TStatistics", "Kubaros scored:"),
    QT_TRANSLATE_NOOP("TStatistics", "Kubaros a game:"),  QT_TRANSLATE_NOOP("TStatistics", "Kubaro points a game:")};

// By PlayerKind; a person has none.
constexpr std::array<const char*, 4> StrengthNames = {"", QT_TRANSLATE_NOOP("TStatistics", "Easy"),
                                                      QT_TRANSLATE_NOOP("TStatistics", "Good"),
                                                      QT_TRANSLATE_NOOP("TStatistics", "Expert")};

// The most points a line over the games is drawn with.
constexpr std::size_t ChartPoints = 250;
// The characters of a name the chooser shows whole.
constexpr int LongestShownName = 40;

QString Decimal(double value) { return kubaro::ui::DecimalText(value, 1); }

// A share of 0 to 1 as a whole percentage: 0.286 gives "29%".
QString Share(double share) { return QString::number(share * 100, 'f', 0) + QLatin1Char('%'); }

// The kind counts as well as the name: a person and a computer player of one name are two players.
bool SamePlayer(const PlayerId& a, const PlayerId& b) { return a.Kind == b.Kind && kubaro::SameName(a.Name, b.Name); }

// The players people first, each group by name.
std::vector<PlayerId> InListOrder(std::vector<PlayerId> players) {
  // The names are converted once, not at each comparison, and sorted together with their old
  // positions. The players themselves stay put until the sort is done, because the comparison
  // looks up their kinds by those positions.
  std::vector<std::pair<QString, std::size_t>> order;
  order.reserve(players.size());
  for (std::size_t at = 0; at < players.size(); ++at) order.emplace_back(QString::fromStdString(players[at].Name), at);
  // People "bob" and "Carl" and a computer "Ann" come out as bob, Carl, Ann. Names that differ
  // only in case keep the order they came in.
  std::stable_sort(order.begin(), order.end(), [&players](const auto& a, const auto& b) {
    const bool aComputer = kubaro::IsComputer(players[a.second].Kind);
    const bool bComputer = kubaro::IsComputer(players[b.second].Kind);
    if (aComputer != bComputer) return !aComputer;
    return a.first.compare(b.first, Qt::CaseInsensitive) < 0;
  });
  std::vector<PlayerId> sorted;
  sorted.reserve(players.size());
  // Each position occurs once in the order, so no player is moved from twice.
  for (const auto& [name, at] : order) sorted.push_back(std::move(players[at]));
  return sorted;
}

// A name as the chooser shows it: one longer than a line is shortened, so that no name (another
// tool may have kept one of megabytes) widens the window past the screen.
QString ShownName(const std::string& name) {
  // A very long name is cut to 160 bytes before it is converted. UTF-8 needs at most three bytes
  // for each UTF-16 unit, so these give at least 53 units: more than the 40 shown, and a character
  // split by the cut lies beyond them.
  QString shown =
      QString::fromStdString(name.size() > 4 * LongestShownName ? name.substr(0, 4 * LongestShownName) : name);
  if (shown.size() <= LongestShownName) return shown;
  // A character outside the basic plane takes two units. If the 40th unit is the first half of
  // one, the cut comes at 39, so that no half character is left before the ellipsis.
  shown.truncate(shown.at(LongestShownName - 1).isHighSurrogate() ? LongestShownName - 1 : LongestShownName);
  return shown + QChar(0x2026);
}

// True if at least one game of this mode has the player in one of its seats. The search stops at
// the first such game.
bool PlayedMode(const std::vector<kubaro::KeptGame>& games, const PlayerId& player, kubaro::GameMode mode) {
  return std::any_of(games.begin(), games.end(), [&](const kubaro::KeptGame& game) {
    return game.Mode == mode &&
           std::any_of(game.Players.begin(), game.Players.end(),
                       [&](const kubaro::KeptPlayer& seat) { return kubaro::IsPlayer(player, seat.Name, seat.Kind); });
  });
}

// How many neighbouring games make one point of a chart over `count` games: a line of thousands
// of jagged points is a smear that takes a second to draw, one of a few hundred means reads well.
std::size_t RunOf(std::size_t count) { return std::max<std::size_t>(1, (count + ChartPoints - 1) / ChartPoints); }

// The mean of each run of `run` neighbouring points, at their mean place.
std::vector<QPointF> Thinned(std::vector<QPointF> points, std::size_t run) {
  if (run <= 1) return points;
  std::vector<QPointF> means;
  means.reserve(points.size() / run + 1);
  for (std::size_t start = 0; start < points.size(); start += run) {
    // The last run may be shorter and is divided by its own length. Five points in runs of two
    // give three means, the last being the fifth point itself.
    const std::size_t end = std::min(points.size(), start + run);
    QPointF sum;
    for (std::size_t i = start; i < end; ++i) sum += points[i];
    // Both coordinates are averaged: games 1 and 2 make a point at 1.5.
    means.push_back(sum / static_cast<double>(end - start));
  }
  return means;
}

// A cell to be read only, neither selected nor edited. The caller hands it to a table, which then
// owns it.
QTableWidgetItem* Cell(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled);
  item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return item;
}

}  // namespace

// The builders only make widgets and connect them. The tab order needs them all, and so does the
// first Reload, which writes into each part of the window and therefore comes last.
TStatistics::TStatistics(kubaro::GameHistory history, Seams seams, QWidget* parent)
    : QDialog(parent), history_(std::move(history)), seams_(std::move(seams)) {
  setObjectName(QStringLiteral("Statistics"));
  setWindowTitle(tr("Statistics"));
  setModal(false);
  auto* column = new QVBoxLayout(this);
  BuildChooser(*column);
  BuildFigures(*column);
  BuildCharts(*column);
  BuildButtons(*column);
  setTabOrder(chooser_, regular_);
  setTabOrder(regular_, triple_);
  setTabOrder(triple_, categories_);
  setTabOrder(categories_, charts_);
  setTabOrder(charts_, exportAll_);
  setTabOrder(exportAll_, export_);
  setTabOrder(export_, forget_);
  setTabOrder(forget_, close_);
  resize(QSize(760, 720).boundedTo(screen()->availableSize()));  // the whole window on a small screen
  Reload();
}

void TStatistics::BuildChooser(QVBoxLayout& column) {
  auto* row = new QHBoxLayout;
  chooser_ = new QComboBox(this);
  chooser_->setObjectName(QStringLiteral("Players"));
  // As wide as a name of a line, whatever the longest name: sizing to every name measures them all.
  chooser_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  chooser_->setMinimumContentsLength(LongestShownName / 2);
  auto* label = new QLabel(tr("&Player:"), this);
  label->setBuddy(chooser_);
  regular_ = new QRadioButton(tr("&Regular"), this);
  regular_->setObjectName(QStringLiteral("Regular"));
  // Checked before its signal is connected below: a ShowChosen at this point would write to labels
  // and charts not made yet.
  regular_->setChecked(true);
  triple_ = new QRadioButton(tr("&Triple"), this);
  triple_->setObjectName(QStringLiteral("Triple"));
  row->addWidget(label);
  row->addWidget(chooser_, 1);
  row->addSpacing(16);
  row->addWidget(regular_);
  row->addWidget(triple_);
  column.addLayout(row);
  notice_ = new QLabel(this);
  notice_->setObjectName(QStringLiteral("Notice"));
  notice_->setWordWrap(true);
  // The notice holds players' names and error texts. As plain text, a name that looks like markup
  // is shown as it was typed.
  notice_->setTextFormat(Qt::PlainText);
  column.addWidget(notice_);
  connect(chooser_, &QComboBox::currentIndexChanged, this, &TStatistics::PlayerChosen);
  // One connection serves both buttons: they are exclusive, so each switch toggles regular_ too.
  // Connecting triple_ as well would compute everything twice.
  connect(regular_, &QRadioButton::toggled, this, [this] { ShowChosen(); });
}

void TStatistics::BuildFigures(QVBoxLayout& column) {
  auto* row = new QHBoxLayout;
  auto* form = new QFormLayout;
  // The labels are appended in the order of Figure, which is what makes figures_[Mean] the label
  // of the mean.
  for (int figure = 0; figure < FigureCount; ++figure) {
    auto* value = new QLabel(this);
    value->setObjectName(QLatin1String(FigureNames[static_cast<std::size_t>(figure)]));
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form->addRow(tr(FigureCaptions[static_cast<std::size_t>(figure)]), value);
    figures_.push_back(value);
  }
  row->addLayout(form);
  // It starts without columns; ShowCategories sets them for the mode shown.
  categories_ = new QTableWidget(kubaro::CategoryCount, 0, this);
  categories_->setObjectName(QStringLiteral("Categories"));
  categories_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  categories_->setSelectionMode(QAbstractItemView::NoSelection);
  categories_->setTabKeyNavigation(false);  // the arrows walk the cells; Tab goes on to the charts
  categories_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  // Rows of one line each, all thirteen in view without scrolling.
  const int rowHeight = categories_->fontMetrics().height() + 4;
  // A header keeps its sections from going below its minimum size, and the style's own minimum may
  // be taller than these rows, so it is set along with the default.
  categories_->verticalHeader()->setMinimumSectionSize(rowHeight);
  categories_->verticalHeader()->setDefaultSectionSize(rowHeight);
  categories_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QStringList rows;
  for (int category = 0; category < kubaro::CategoryCount; ++category) rows << kubaro::ui::CategoryTitle(category);
  categories_->setVerticalHeaderLabels(rows);
  row->addWidget(categories_, 1);
  column.addLayout(row);
}

void TStatistics::BuildCharts(QVBoxLayout& column) {
  charts_ = new QTabWidget(this);
  charts_->setObjectName(QStringLiteral("Charts"));
  // The charts get their parent from addTab below, which makes the tab widget their owner.
  histogram_ = new LineChart;
  histogram_->setObjectName(QStringLiteral("Histogram"));
  histogram_->SetAxisTitles(tr("Total"), tr("Games"));
  totals_ = new LineChart;
  totals_->setObjectName(QStringLiteral("Totals"));
  totals_->SetAxisTitles(tr("Game"), tr("Total"));
  lost_ = new LineChart;
  lost_->setObjectName(QStringLiteral("PointsLost"));
  lost_->SetAxisTitles(tr("Reviewed game"), tr("Points lost"));
  charts_->addTab(histogram_, tr("Totals"));
  charts_->addTab(totals_, tr("Over time"));
  charts_->addTab(lost_, tr("Points lost"));
  column.addWidget(charts_, 1);
}

void TStatistics::BuildButtons(QVBoxLayout& column) {
  auto* row = new QHBoxLayout;
  exportAll_ = new QCheckBox(tr("Export &everyone's games"), this);
  exportAll_->setObjectName(QStringLiteral("ExportAll"));
  export_ = new QPushButton(tr("E&xport..."), this);
  export_->setObjectName(QStringLiteral("Export"));
  forget_ = new QPushButton(tr("&Forget this player..."), this);
  forget_->setObjectName(QStringLiteral("Forget"));
  close_ = new QPushButton(tr("&Close"), this);
  close_->setObjectName(QStringLiteral("Close"));
  close_->setDefault(true);
  // Enter stays with Close even while Export or Forget has the focus; Space still presses them.
  for (QPushButton* button : {export_, forget_}) button->setAutoDefault(false);
  connect(export_, &QPushButton::clicked, this, &TStatistics::ExportClick);
  connect(forget_, &QPushButton::clicked, this, &TStatistics::ForgetClick);
  connect(close_, &QPushButton::clicked, this, &QDialog::accept);
  row->addWidget(exportAll_);
  row->addWidget(export_);
  row->addStretch(1);
  row->addWidget(forget_);
  row->addWidget(close_);
  column.addLayout(row);
}

// The players from the store's index of them, and the games of the one chosen: a store of a
// hundred thousand games is never read whole to open the window.
void TStatistics::Reload() {
  // The pointer leads into players_, which is replaced two lines on, so the player is copied while
  // it is still valid.
  const PlayerId* chosen = ChosenPlayer();
  const std::optional<PlayerId> keep = chosen != nullptr ? std::optional(*chosen) : std::nullopt;
  players_ = InListOrder(history_.ReadPlayers());
  FillPlayers(keep ? &*keep : nullptr);
  // Called by hand, because FillPlayers keeps the chooser's signals back.
  PlayerChosen();
}

void TStatistics::FillPlayers(const PlayerId* keep) {
  // Clearing and refilling change the current index. Unblocked, each change would run PlayerChosen
  // and read the store while the list is half made.
  const QSignalBlocker quiet(chooser_);
  chooser_->clear();
  // The first player is the fallback if the one to keep is no longer in the list, as after Forget.
  int current = 0;
  QStringList labels;
  labels.reserve(static_cast<qsizetype>(players_.size()));
  for (std::size_t i = 0; i < players_.size(); ++i) {
    labels << PlayerLabel(players_[i]);
    if (keep != nullptr && SamePlayer(*keep, players_[i])) current = static_cast<int>(i);
  }
  chooser_->addItems(labels);  // at once: one item at a time lays the list out again each time
  // With no players the index is -1, which ChosenPlayer turns into null.
  chooser_->setCurrentIndex(players_.empty() ? -1 : current);
}

// A person is shown by name alone; a computer player "Ann" of the second strength reads "Ann
// (computer, Good)". The kind is the index into StrengthNames, so the two have to stay in step.
QString TStatistics::PlayerLabel(const PlayerId& player) const {
  const QString name = ShownName(player.Name);
  if (!kubaro::IsComputer(player.Kind)) return name;
  return tr("%1 (computer, %2)").arg(name, tr(StrengthNames[static_cast<std::size_t>(player.Kind)]));
}

kubaro::GameMode TStatistics::ChosenMode() const {
  return triple_->isChecked() ? kubaro::GameMode::Triple : kubaro::GameMode::Regular;
}

// The chooser's rows and players_ have the same order, so the row is the index. The pointer is
// good until Reload replaces players_; callers that go on beyond that need a copy.
const PlayerId* TStatistics::ChosenPlayer() const {
  const int index = chooser_->currentIndex();
  if (index < 0 || index >= static_cast<int>(players_.size())) return nullptr;
  return &players_[static_cast<std::size_t>(index)];
}

// A player who never played the mode shown is shown in the mode they played.
void TStatistics::PlayerChosen() {
  const PlayerId* player = ChosenPlayer();
  // With nobody chosen the whole store is read, so that ShowNotice still learns of a failure or of
  // unreadable games.
  read_ = player != nullptr ? history_.ReadPlayer(*player) : history_.ReadAll();
  if (player != nullptr && !PlayedMode(read_.Games, *player, ChosenMode())) {
    // Moving the check to the other button would run ShowChosen through regular_'s signal, and it
    // runs below anyway.
    const QSignalBlocker quiet(regular_);
    (ChosenMode() == kubaro::GameMode::Regular ? triple_ : regular_)->setChecked(true);
  }
  ShowChosen();
}

// Computes from read_ and refreshes the whole window. The Show methods after it read shown_, so it
// has to be complete before the first of them runs.
void TStatistics::ShowChosen() {
  const PlayerId* player = ChosenPlayer();
  shown_ =
      player != nullptr ? kubaro::ComputeStatistics(read_.Games, *player, ChosenMode()) : kubaro::PlayerStatistics{};
  // Set for the empty statistics as well, which ComputeStatistics did not fill.
  shown_.Mode = ChosenMode();
  ShowFigures();
  ShowCategories();
  ShowCharts();
  ShowNotice();
  forget_->setEnabled(player != nullptr);
  // Export needs some player, not a chosen one, since it can write everyone's games.
  export_->setEnabled(!players_.empty());
}

void TStatistics::ShowFigures() {
  const bool played = shown_.GamesPlayed > 0;
  // Without games the other figures would read as zeros, as if they had been scored; a dash stands
  // there, and only the count shows its 0.
  const auto text = [&](const QString& value) { return played ? value : tr("-"); };
  figures_[GamesPlayed]->setText(QString::number(shown_.GamesPlayed));
  figures_[Mean]->setText(text(Decimal(shown_.Mean)));
  figures_[Median]->setText(text(Decimal(shown_.Median)));
  figures_[Best]->setText(text(QString::number(shown_.Best)));
  figures_[Worst]->setText(text(QString::number(shown_.Worst)));
  figures_[Deviation]->setText(text(Decimal(shown_.StandardDeviation)));
  figures_[Bonuses]->setText(text(BonusText()));
  figures_[Kubaros]->setText(text(QString::number(shown_.FiveOfAKindScorings)));
  // Two places, because this figure can be small: one Kubaro in 25 games is 0.04, which one place
  // would show as 0.0.
  figures_[KubarosPerGame]->setText(text(kubaro::ui::DecimalText(shown_.FiveOfAKindPerGame, 2)));
  figures_[KubaroPoints]->setText(text(Decimal(shown_.FiveOfAKindPointsPerGame)));
}

// "12 of 40 games (30%)"; in Triple one such line per column.
QString TStatistics::BonusText() const {
  QStringList lines;
  const bool columns = shown_.BonusesEarned.size() > 1;
  for (std::size_t column = 0; column < shown_.BonusesEarned.size(); ++column) {
    const int earned = shown_.BonusesEarned[column];
    // ShowFigures asks for this text even when no game was played and only then puts the dash in
    // its place, so the divisor is kept at 1 or more.
    const QString share = Share(earned / double(std::max(1, shown_.GamesPlayed)));
    const QString line = tr("%1 of %2 games (%3)").arg(earned).arg(shown_.GamesPlayed).arg(share);
    // The columns count from 1 for the reader: the second one reads "×2: 10 of 40 games (25%)".
    lines << (columns ? tr("×%1: %2").arg(column + 1).arg(line) : line);
  }
  return lines.join(QLatin1Char('\n'));
}

// Each score column takes two table columns, its mean and its share of zeros. The headings come in
// the same pairs as the cells below.
void TStatistics::ShowCategories() {
  const int columns = kubaro::ColumnsOf(ChosenMode());
  categories_->setColumnCount(2 * columns);
  QStringList headers;
  for (int column = 1; column <= columns; ++column) {
    const QString suffix = columns > 1 ? QStringLiteral(" ×%1").arg(column) : QString();
    headers << tr("Mean") + suffix << tr("Zeros") + suffix;
  }
  categories_->setHorizontalHeaderLabels(headers);
  // The height is that of all rows, the heading and the frame together, since the vertical scroll
  // bar is switched off and could not reach a row left out.
  categories_->setFixedHeight(categories_->verticalHeader()->length() +
                              categories_->horizontalHeader()->sizeHint().height() + 2 * categories_->frameWidth());
  // The last player's figures go first, so a cell without a new figure stays blank.
  categories_->clearContents();
  const std::vector<kubaro::CategoryFigures> none;
  for (const kubaro::CategoryFigures& cell : shown_.GamesPlayed > 0 ? shown_.Categories : none) {
    // Score columns count from 1: the first fills table columns 0 and 1, the third 4 and 5.
    const int at = 2 * (cell.Column - 1);
    categories_->setItem(cell.Category, at, Cell(Decimal(cell.MeanScore)));
    categories_->setItem(cell.Category, at + 1, Cell(Share(cell.ZeroShare)));
  }
  // Has to follow the headings and the cells, whose texts it measures.
  KeepCategoryColumnsWhole();
}

// The columns share the table's width, but never so narrowly that a heading or a figure is cut:
// Triple's six columns need more than Regular's two.
void TStatistics::KeepCategoryColumnsWhole() {
  QHeaderView* header = categories_->horizontalHeader();
  // Sized to their contents for a moment, the columns add up to the width they need. That sum
  // becomes part of the table's minimum width, and then they stretch again to share whatever there
  // is.
  header->setSectionResizeMode(QHeaderView::ResizeToContents);
  header->resizeSections(QHeaderView::ResizeToContents);
  const int wholeColumns = header->length();
  header->setSectionResizeMode(QHeaderView::Stretch);
  categories_->setMinimumWidth(categories_->verticalHeader()->sizeHint().width() + wholeColumns +
                               2 * categories_->frameWidth());
}

void TStatistics::ShowCharts() {
  std::vector<QPointF> bins;
  // A bar stands at the low end of its range of totals, as high as the number of games in it.
  for (const kubaro::HistogramBin& bin : shown_.Histogram) bins.emplace_back(bin.Low, bin.Count);
  histogram_->SetBars(shown_.HistogramWidth);
  histogram_->SetSeries({{tr("Games"), std::move(bins)}});
  std::vector<QPointF> totals;
  std::vector<QPointF> means;
  for (std::size_t game = 0; game < shown_.Totals.size(); ++game) {
    // Games are numbered from 1 along the axis, in the order of Totals.
    totals.emplace_back(double(game + 1), shown_.Totals[game].Total);
    means.emplace_back(double(game + 1), shown_.Totals[game].MovingMean);
  }
  // One run length for both lines keeps their points at the same places. For 600 games it is 3,
  // which leaves 200 points, and the line's name then says that each is a mean.
  const std::size_t run = RunOf(totals.size());
  const QString name = run > 1 ? tr("Total (mean of every %1 games)").arg(run) : tr("Total");
  totals_->SetSeries({{name, Thinned(std::move(totals), run)}, {tr("Moving mean"), Thinned(std::move(means), run)}});
  std::vector<QPointF> lost;
  for (std::size_t game = 0; game < shown_.PointsLost.size(); ++game) {
    // Numbered among the games in PointsLost alone, so the place of a game here is not its place
    // in the chart of totals.
    lost.emplace_back(double(game + 1), shown_.PointsLost[game].PointsLost);
  }
  // This list has its own length and so its own run: it may be drawn game by game while the totals
  // are thinned.
  const std::size_t lostRun = RunOf(lost.size());
  const QString lostName = lostRun > 1 ? tr("Points lost (mean of every %1 games)").arg(lostRun) : tr("Points lost");
  lost_->SetSeries({{lostName, Thinned(std::move(lost), lostRun)}});
  // Without such games the tab stays in its place but cannot be opened.
  charts_->setTabEnabled(charts_->indexOf(lost_), !shown_.PointsLost.empty());
}

void TStatistics::ShowNotice() {
  QStringList lines;
  if (read_.Failure) lines << tr("The kept games could not be read: %1").arg(QString::fromStdString(*read_.Failure));
  if (read_.Unreadable == 1) lines << tr("1 game could not be read");
  if (read_.Unreadable > 1) lines << tr("%1 games could not be read").arg(read_.Unreadable);
  // Said only if the read went through: after a failure, an empty list does not mean that no games
  // are kept.
  if (players_.empty() && !read_.Failure) lines << tr("No games kept yet. Finish one and come back!");
  const PlayerId* player = ChosenPlayer();
  // PlayerChosen moves to a mode the player has played, so this line mostly answers a switch made
  // by hand to the other one.
  if (player != nullptr && shown_.GamesPlayed == 0) {
    const QString mode = ChosenMode() == kubaro::GameMode::Triple ? tr("Triple") : tr("Regular");
    lines << tr("%1 has no %2 games yet.").arg(QString::fromStdString(player->Name), mode);
  }
  notice_->setText(lines.join(QLatin1Char('\n')));
  // Hidden when there is nothing to say, so that the layout gives it no room.
  notice_->setVisible(!lines.isEmpty());
}

void TStatistics::ExportClick() {
  const PlayerId* player = ChosenPlayer();
  // With nobody chosen everyone is exported, which also keeps the null pointer from being followed
  // below.
  const bool everyone = exportAll_->isChecked() || player == nullptr;
  const QString path = seams_.ChooseCsvFile ? seams_.ChooseCsvFile() : QString();
  // No chooser, or one left without a file, ends the export without a message.
  if (path.isEmpty()) return;
  // Read from the store again and not taken from read_, so the file holds what is kept at this
  // moment. Games of both modes go in, whichever one is shown.
  const kubaro::HistoryRead games = everyone ? history_.ReadAll() : history_.ReadPlayer(*player);
  if (games.Failure) {
    kubaro::ui::ShowMessage(tr("The kept games could not be read: %1").arg(QString::fromStdString(*games.Failure)),
                            this, QStringLiteral("ExportFailed"));
    return;
  }
  // WriteCsv has already told of its failure, so nothing is added here.
  if (!WriteCsv(path, kubaro::GamesCsv(games.Games))) return;
  const int count = static_cast<int>(games.Games.size());
  kubaro::ui::ShowMessage(count == 1 ? tr("1 game exported.") : tr("%1 games exported.").arg(count), this,
                          QStringLiteral("Exported"));
}

// Written whole or not at all: a failure leaves what was there.
bool TStatistics::WriteCsv(const QString& path, const std::string& text) {
  // The path goes from Qt's text to the bytes the file system uses for names. A SaveFailure that
  // holds a text means that the write failed.
  const kubaro::SaveFailure failure = kubaro::WriteWholeFile(QFile::encodeName(path).toStdString(), text);
  if (failure) {
    kubaro::ui::ShowMessage(tr("The games could not be written to %1: %2").arg(path, QString::fromStdString(*failure)),
                            this, QStringLiteral("ExportFailed"));
  }
  return !failure;
}

// The question comes first and the password second, so a user who decides to keep the player is
// not asked for it. Nothing is removed before both have been answered.
void TStatistics::ForgetClick() {
  const PlayerId* chosen = ChosenPlayer();
  if (chosen == nullptr) return;
  // A copy, because the pointer leads into players_, which Reload replaces.
  const PlayerId player = *chosen;
  const QString label = PlayerLabel(player);
  const QString question =
      tr("Forget every kept game of %1? Their figures go for good; the top-ten tables stay as they are.").arg(label);
  if (!kubaro::ui::AskQuestion(question, tr("&Forget"), tr("&Keep"), false, this, QStringLiteral("ForgetQuestion")))
    return;
  // Without a PasswordAccepted function the answer counts as Accepted. Cancelled ends without a
  // word, Refused with a message.
  const PasswordAnswer password = seams_.PasswordAccepted ? seams_.PasswordAccepted() : PasswordAnswer::Accepted;
  if (password == PasswordAnswer::Cancelled) return;
  if (password == PasswordAnswer::Refused) {
    kubaro::ui::ShowMessage(tr("That password is not the one. %1 is not forgotten.").arg(label), this,
                            QStringLiteral("ForgetRefused"));
    return;
  }
  if (const kubaro::SaveFailure failure = history_.Forget(player)) {
    kubaro::ui::ShowMessage(tr("%1 could not be forgotten: %2").arg(label, QString::fromStdString(*failure)), this,
                            QStringLiteral("ForgetFailed"));
  }
  // Done after a failure too, so the window shows what the store holds now. If the player is gone,
  // the first one in the list is shown.
  Reload();
}
