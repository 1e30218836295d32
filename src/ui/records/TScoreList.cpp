// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TScoreList.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>

#include "core/records/StoreNames.h"
#include "ui/art/KubaroFonts.h"
#include "ui/common/ErrorBox.h"
#include "ui/common/WindowHints.h"
#include "ui/records/TPass.h"
#include "ui/records/TopTenWindows.h"

namespace {

// Puts the faults behind the fixed opening text, parted by semicolons: two faults "a" and "b" end
// it with "a; b".
std::string TopTenPlacesUnread(const std::vector<std::string>& faults) {
  std::string text(kubaro::TopTenPlacesShownEmpty);
  for (std::size_t at = 0; at < faults.size(); ++at) text += (at == 0 ? "" : "; ") + faults[at];
  return text;
}

// The two columns take 142 + 42 = 184 of the grid's 192 pixels, which leaves room for its frame.
constexpr int NameColumnWidth = 142;
constexpr int ScoreColumnWidth = 42;
constexpr int RowHeight = 23;

// Writes into the items BuildGrid has put in each cell. Without them item() would return null.
void FillGrid(QTableWidget& grid, const kubaro::TopTenTable& table) {
  for (int row = 0; row < kubaro::store::TablePlaces; ++row) {
    const auto& entry = table[static_cast<std::size_t>(row)];
    grid.item(row, 0)->setText(QString::fromStdString(entry.Name));
    grid.item(row, 1)->setText(QString::number(entry.Score));
  }
}

void ClearGrid(QTableWidget& grid) {
  for (int row = 0; row < grid.rowCount(); ++row) {
    for (int column = 0; column < grid.columnCount(); ++column) grid.item(row, column)->setText(QString());
  }
}

}  // namespace

TScoreList::TScoreList(TopTenWindows& windows, QWidget* parent)
    : QDialog(parent, kubaro::ui::FixedDialogHints() | Qt::WindowStaysOnTopHint), windows_(windows) {
  setObjectName(QStringLiteral("ScoreList"));
  setWindowTitle(tr("Top Ten List"));
  setFont(kubaro::fonts::Plain(11));
  setModal(false);
  move(82, 82);
  setFixedSize(328, 316);

  auto* title = new QLabel(tr("Kubaro! Hall of Fame"), this);
  title->setObjectName(QStringLiteral("Topten"));
  title->setFont(kubaro::fonts::Arial(13, true));
  title->move(49, 8);
  title->adjustSize();

  BuildButtons();
  BuildPages();
  // Both builders have to run first: the order names widgets from each of them.
  setTabOrder(ok_, changePass_);
  setTabOrder(changePass_, resetScore_);
  setTabOrder(resetScore_, pageControl1_);
}

// One table describes the three buttons. The captions are only marked for translation in it and
// are translated when each button is made.
void TScoreList::BuildButtons() {
  struct ButtonLayout {
    const char* Name;
    const char* Caption;
    QStyle::StandardPixmap Glyph;
    int Top;
    void (TScoreList::*Click)();
  };
  const ButtonLayout layouts[] = {
      {"OK", QT_TR_NOOP("OK"), QStyle::SP_DialogOkButton, 56, &TScoreList::OKClick},
      {"ChangePass", QT_TR_NOOP("Password"), QStyle::SP_BrowserReload, 88, &TScoreList::ChangePassClick},
      {"ResetScore", QT_TR_NOOP("Reset"), QStyle::SP_BrowserStop, 120, &TScoreList::ResetScoreClick},
  };
  // Paired with the layouts by position: entry 0 of both is OK, entry 1 Password, entry 2 Reset. A
  // new button needs a row in each, at the same place.
  QPushButton** targets[] = {&ok_, &changePass_, &resetScore_};
  for (std::size_t i = 0; i < std::size(layouts); ++i) {
    const ButtonLayout& layout = layouts[i];
    auto* button = new QPushButton(style()->standardIcon(layout.Glyph), tr(layout.Caption), this);
    button->setObjectName(QString::fromLatin1(layout.Name));
    button->setGeometry(240, layout.Top, 81, 25);
    // With auto-default off, a focused Password or Reset button does not take Enter, which stays
    // with OK.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, layout.Click);
    *targets[i] = button;
  }
  ok_->setDefault(true);
}

void TScoreList::BuildPages() {
  pageControl1_ = new QTabWidget(this);
  pageControl1_->setObjectName(QStringLiteral("PageControl1"));
  pageControl1_->setGeometry(8, 32, 217, 273);
  // The pages are made without a parent; addTab hands them to the tab widget, which then owns
  // them.
  auto* regular = new QWidget;
  regular->setObjectName(QStringLiteral("Regular"));
  auto* triple = new QWidget;
  triple->setObjectName(QStringLiteral("Triple"));
  pageControl1_->addTab(regular, tr("Regular"));
  pageControl1_->addTab(triple, tr("Triple"));
  topTenList_ = BuildGrid(regular, QStringLiteral("TopTenList"));
  tripleHighScoreList_ = BuildGrid(triple, QStringLiteral("TripleHighScoreList"));
  pageControl1_->setCurrentIndex(0);
}

// Each cell gets its item here, once, so that filling and clearing only change texts.
QTableWidget* TScoreList::BuildGrid(QWidget* page, const QString& name) {
  auto* grid = new QTableWidget(kubaro::store::TablePlaces, 2, page);
  grid->setObjectName(name);
  grid->setGeometry(9, 4, 192, 237);
  grid->setFont(kubaro::fonts::Serif(11, true));
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  grid->verticalHeader()->setDefaultSectionSize(RowHeight);
  grid->setColumnWidth(0, NameColumnWidth);
  grid->setColumnWidth(1, ScoreColumnWidth);
  grid->setShowGrid(false);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionMode(QAbstractItemView::NoSelection);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  for (int row = 0; row < grid->rowCount(); ++row) {
    for (int column = 0; column < grid->columnCount(); ++column) {
      auto* item = new QTableWidgetItem;
      // Enabled and nothing more: the cell is drawn in normal colours but can be neither selected
      // nor edited.
      item->setFlags(Qt::ItemIsEnabled);
      grid->setItem(row, column, item);
    }
  }
  return grid;
}

void TScoreList::reject() {}

// QDialog's own handler asks reject(), finds the window still visible and refuses the close.
// Accepting here lets the window go although reject() is empty.
void TScoreList::closeEvent(QCloseEvent* event) { event->accept(); }

// An activation means one of two things. With ResetPending set, the prompt has sent the user back
// and its answer is checked; the tables are not read again on that path. Otherwise they are read
// and shown.
void TScoreList::FormActivate() {
  if (windows_.ResetPending) {
    ResetHighScores();
    return;
  }
  // The grids are filled before the throw below, which would otherwise leave the old contents on
  // view.
  const std::vector<std::string> faults = ReadTables();
  FillGrids();
  // The rest of the tables shows; the places that could not be read are told.
  if (!faults.empty()) throw kubaro::StoreError(TopTenPlacesUnread(faults));
}

// The password and both tables land in windows_, not in this window; FillGrids and ResetScoreClick
// read them from there.
std::vector<std::string> TScoreList::ReadTables() {
  return windows_.Book().ReadTables(windows_.ScoreListPassword, windows_.RegularTopTen, windows_.TripleTopTen);
}

void TScoreList::ReadStoredPassword() { windows_.Book().ReadPassword(windows_.ScoreListPassword); }

void TScoreList::FillGrids() {
  FillGrid(*topTenList_, windows_.RegularTopTen);
  FillGrid(*tripleHighScoreList_, windows_.TripleTopTen);
}

void TScoreList::ClearGrids() {
  ClearGrid(*topTenList_);
  ClearGrid(*tripleHighScoreList_);
}

void TScoreList::OKClick() { hide(); }

// Without a stored password the Reset happens at once. With one, this click only marks it as
// pending and opens the prompt; the work is done in FormActivate when this window becomes active
// again.
void TScoreList::ResetScoreClick() {
  windows_.ScoreListPassword.ThrowIfUnreadable();
  if (windows_.ScoreListPassword.Value.empty()) {
    const kubaro::SaveFailure failure = windows_.Book().Reset();
    // Thrown before ClearTables, so after a failed Reset the scores stay on view.
    if (failure) throw kubaro::StoreError(*failure);
    ClearTables();
    return;
  }
  windows_.ResetPending = true;
  // The prompt is made active before this window hides, so the activation goes to it.
  PresentWindow(windows_.Prompt());
  hide();
}

// The password is read anew before the dialog opens, so ScoreListPassword holds the stored value
// of this moment.
void TScoreList::ChangePassClick() {
  ReadStoredPassword();
  // The dialog is made active before this window hides, so the activation goes to it and not to
  // the main window, whose activation would use up its mark against starting a game.
  windows_.OpenPasswordDialog();
  hide();
}

// Checking the prompt's answer takes most of a second: it runs, with the Reset it allows, on
// another thread while the window shows that it works.
void TScoreList::ResetHighScores() {
  // Cleared first, so that the next activation, such as the one after an error box closes, reads
  // the tables and does not start a second check.
  windows_.ResetPending = false;
  ShowWork(true);
  // The captures are made on this thread: TakePassword empties the prompt's edit, and the stored
  // value and the book are copied. The other thread works on these copies and touches no window.
  RunInBackground(
      *this,
      [typed = windows_.Prompt().TakePassword(), stored = windows_.ScoreListPassword.Value, book = windows_.Book()] {
        return book.ResetWithPassword(typed, stored);
      },
      [this](const kubaro::PasswordWork& work) { ResetChecked(work); });
}

// A window closed meanwhile shows nothing more.
void TScoreList::ResetChecked(const kubaro::PasswordWork& work) {
  // The buttons come back whatever the outcome, even if the window has been closed.
  ShowWork(false);
  if (!work.Error.empty()) {
    if (isVisible()) kubaro::ui::ShowErrorBox(QString::fromStdString(work.Error), this);
    return;
  }
  // A wrong answer brings no message; the tables just stay. A right one clears them even when the
  // window is hidden, since windows_ holds them too.
  if (work.Verified) ClearTables();
}

// Clears both what is shown and what windows_ keeps, so the two agree without another read of the
// store.
void TScoreList::ClearTables() {
  ClearGrids();
  windows_.RegularTopTen = {};
  windows_.TripleTopTen = {};
}

// OK stays: leaving the window meanwhile is like closing it.
void TScoreList::ShowWork(bool working) {
  for (QPushButton* button : {changePass_, resetScore_}) button->setEnabled(!working);
  if (working) {
    setCursor(Qt::BusyCursor);
  } else {
    unsetCursor();
  }
}
