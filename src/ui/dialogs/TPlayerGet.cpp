// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TPlayerGet.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStyle>
#include <algorithm>

#include "core/game/PlayerNames.h"
#include "ui/art/KubaroFonts.h"
#include "ui/common/WindowHints.h"

namespace {

constexpr int ClientWidth = 400;  // room for the choice of who plays each seat
constexpr int ButtonLeft = ClientWidth - 80;
constexpr int KindBoxLeft = 256;
constexpr int KindBoxWidth = 136;
constexpr int FirstRowTop = 176;
constexpr int RowStep = 32;
constexpr int RowBottomMargin = 5;
constexpr int NameBoxHeight = 21;
constexpr int RowLabelLeft = 8;
constexpr int RowLabelWidth = 64;
constexpr int NameBoxRight = 249;
constexpr int TripleButtonLeft = 144;
constexpr int TripleButtonWidth = 100;
constexpr int TripleButtonRight = TripleButtonLeft + TripleButtonWidth;

QString ToQt(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

TPlayerGet::TPlayerGet(const kubaro::EarlierNames& history, PlayerGetOwner& owner, QWidget* parent)
    : QDialog(parent, kubaro::ui::FixedDialogHints() | Qt::WindowStaysOnTopHint), history_(history), owner_(owner) {
  setObjectName(QStringLiteral("PlayerGet"));
  setWindowTitle(tr("Player screen"));
  setFont(kubaro::fonts::Plain(11));
  setModal(false);
  BuildCountPanel();
  BuildModeButtons();
  BuildNameRows();
  BuildButtons();
  setTabOrder(playerButtons_[4], ok_);
  setTabOrder(ok_, cancel_);
  setTabOrder(cancel_, regKubr_);
  setTabOrder(regKubr_, tripKubr_);
  setTabOrder(tripKubr_, nameBoxes_[1]);
  for (int row = 1; row <= NameRows; ++row) {
    setTabOrder(nameBoxes_[row], kindBoxes_[row]);  // row by row: the name, then who plays it
    if (row < NameRows) setTabOrder(kindBoxes_[row], nameBoxes_[row + 1]);
  }
  AdjustNameRows();
}

void TPlayerGet::BuildCountPanel() {
  auto* playerLabel = new QLabel(tr("How many players will be playing?"), this);
  playerLabel->setObjectName(QStringLiteral("PlayerLabel"));
  playerLabel->setFont(kubaro::fonts::Plain(17));
  playerLabel->setGeometry(8, 8, 260, 20);

  playerPanel_ = new QFrame(this);
  playerPanel_->setObjectName(QStringLiteral("PlayerPanel"));
  playerPanel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
  playerPanel_->setGeometry(8, 40, 241, 49);

  struct CountButton {
    const char* Name;
    const char* Caption;
    QRect Place;
  };
  const std::array<CountButton, NameRows> buttons = {{
      {"Player1", QT_TR_NOOP("One Player"), {16, 8, 113, 17}},
      {"Player2", QT_TR_NOOP("Two Players"), {16, 24, 113, 17}},
      {"Player3", QT_TR_NOOP("Three Players"), {136, 8, 97, 17}},
      {"Player4", QT_TR_NOOP("Four Players"), {136, 24, 97, 17}},
  }};
  countGroup_ = new QButtonGroup(this);
  for (int count = 1; count <= NameRows; ++count) {
    const CountButton& layout = buttons[count - 1];
    auto* button = new QRadioButton(tr(layout.Caption), playerPanel_);
    button->setObjectName(QString::fromLatin1(layout.Name));
    button->setGeometry(layout.Place);
    countGroup_->addButton(button, count);
    connect(button, &QRadioButton::clicked, this, &TPlayerGet::PlayerClick);
    playerButtons_[count] = button;
  }
  playerButtons_[1]->setChecked(true);
}

void TPlayerGet::BuildModeButtons() {
  auto* bevel = new QFrame(this);
  bevel->setObjectName(QStringLiteral("Bevel1"));
  bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
  bevel->setGeometry(8, 96, 241, 41);

  regKubr_ = new QRadioButton(tr("Regular Kubaro!"), this);
  regKubr_->setObjectName(QStringLiteral("RegKubr"));
  regKubr_->setGeometry(16, 112, 120, 17);
  tripKubr_ = new QRadioButton(tr("Triple Kubaro!"), this);
  tripKubr_->setObjectName(QStringLiteral("TripKubr"));
  // A longer caption (in another language) widens it to the left, inside the frame.
  const int tripleWidth = std::max(TripleButtonWidth, tripKubr_->sizeHint().width());
  tripKubr_->setGeometry(std::min(TripleButtonLeft, TripleButtonRight - tripleWidth), 112, tripleWidth, 17);
  auto* modeGroup = new QButtonGroup(this);
  modeGroup->addButton(regKubr_);
  modeGroup->addButton(tripKubr_);
  regKubr_->setChecked(true);
  connect(regKubr_, &QRadioButton::clicked, this, &TPlayerGet::RegKubrClick);
  connect(tripKubr_, &QRadioButton::clicked, this, &TPlayerGet::TripKubrClick);
}

void TPlayerGet::BuildNameRows() {
  auto* prompt = new QLabel(tr("Please enter the players names:"), this);
  prompt->setObjectName(QStringLiteral("Label1"));
  prompt->setFont(kubaro::fonts::Plain(17));
  prompt->setGeometry(16, 152, 250, 20);
  for (int row = 1; row <= NameRows; ++row) {
    const int top = FirstRowTop + RowStep * (row - 1);
    auto* label = new QLabel(tr("Player %1").arg(row), this);
    label->setObjectName(QStringLiteral("Label%1").arg(row + 1));
    label->setFont(kubaro::fonts::Plain(17));
    // A longer caption than "Player 1" (in another language) takes its room from the name box.
    const int labelWidth = std::max(RowLabelWidth, label->fontMetrics().horizontalAdvance(label->text()));
    label->setGeometry(RowLabelLeft, top, labelWidth, 20);
    rowLabels_[row] = label;

    auto* box = new QComboBox(this);
    box->setObjectName(QStringLiteral("PlayerName%1").arg(row));
    box->setInsertPolicy(QComboBox::NoInsert);  // typed names go to the history at OK, not to the list
    box->setGeometry(RowLabelLeft + labelWidth, top, NameBoxRight - RowLabelLeft - labelWidth, NameBoxHeight);
    nameBoxes_[row] = box;
    kindBoxes_[row] = MakeKindBox(row, top);
  }
}

QComboBox* TPlayerGet::MakeKindBox(int row, int top) {
  auto* box = new QComboBox(this);
  box->setObjectName(QStringLiteral("PlayerKind%1").arg(row));
  box->addItem(tr("Person"), static_cast<int>(kubaro::PlayerKind::Person));
  box->addItem(tr("Computer: Easy"), static_cast<int>(kubaro::PlayerKind::Easy));
  box->addItem(tr("Computer: Good"), static_cast<int>(kubaro::PlayerKind::Good));
  box->addItem(tr("Computer: Expert"), static_cast<int>(kubaro::PlayerKind::Expert));
  box->setToolTip(tr("Who plays this seat: a person, or the computer at a strength"));
  box->setAccessibleName(tr("Who plays as player %1").arg(row));
  box->setGeometry(KindBoxLeft, top, KindBoxWidth, NameBoxHeight);
  return box;
}

std::array<kubaro::PlayerKind, TPlayerGet::NameRows> TPlayerGet::Kinds() const {
  std::array<kubaro::PlayerKind, NameRows> kinds{};
  for (int row = 1; row <= SelectedPlayerCount(); ++row) {
    kinds[row - 1] = static_cast<kubaro::PlayerKind>(kindBoxes_[row]->currentData().toInt());
  }
  return kinds;
}

void TPlayerGet::BuildButtons() {
  ok_ = new QPushButton(tr("OK"), this);
  ok_->setObjectName(QStringLiteral("OK"));
  ok_->setGeometry(ButtonLeft, 40, 75, 25);
  ok_->setDefault(true);
  cancel_ = new QPushButton(tr("Cancel"), this);
  cancel_->setObjectName(QStringLiteral("Cancel"));
  cancel_->setGeometry(ButtonLeft, 72, 75, 25);
  cancel_->setAutoDefault(false);
  // The result is set before the handler runs, as the buttons of a dialog do.
  connect(ok_, &QPushButton::clicked, this, [this] {
    result_ = kubaro::DialogResult::Ok;
    OKClick();
  });
  connect(cancel_, &QPushButton::clicked, this, [this] {
    result_ = kubaro::DialogResult::Cancel;
    CancelClick();
  });
}

int TPlayerGet::SelectedPlayerCount() const {
  const int count = countGroup_->checkedId();
  return count < 1 ? 1 : count;
}

kubaro::SetupChoice TPlayerGet::Choice() const {
  kubaro::SetupChoice choice;
  choice.PlayerCount = SelectedPlayerCount();
  choice.Mode = tripKubr_->isChecked() ? kubaro::GameMode::Triple : kubaro::GameMode::Regular;
  for (int row = 1; row <= NameRows; ++row) choice.Names[row - 1] = nameBoxes_[row]->currentText().toStdString();
  choice.Kinds = Kinds();
  choice.Result = result_;
  return choice;
}

void TPlayerGet::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  CompleteControls();
  if (!event->spontaneous()) FormShow();
}

// The dialog is created hidden at start-up; what only a shown or active dialog needs is made
// when it first shows or activates. The style's button icons come from the desktop's icon theme,
// and an editable name box builds its line edit and its list pop-up: together they cost start-up
// more than the main window's own controls.
void TPlayerGet::CompleteControls() {
  if (controlsComplete_) return;
  controlsComplete_ = true;
  ok_->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
  cancel_->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
  for (int row = 1; row <= NameRows; ++row) {
    nameBoxes_[row]->setEditable(true);
    nameBoxes_[row]->lineEdit()->setMaxLength(kubaro::LongestNameCharacters);
    // A name is kept as typed: the box's own completion would finish "Bob" as an earlier "Bobby"
    // and turn "ann" into an earlier "Ann", since it ignores case.
    nameBoxes_[row]->setCompleter(nullptr);
  }
}

void TPlayerGet::FormShow() {
  playerButtons_[1]->setChecked(true);
  PlayerClick();
  ok_->setFocus();
}

void TPlayerGet::PlayerClick() { AdjustNameRows(); }
void TPlayerGet::RegKubrClick() { AdjustNameRows(); }
void TPlayerGet::TripKubrClick() { AdjustNameRows(); }

void TPlayerGet::AdjustNameRows() {
  const int count = SelectedPlayerCount();
  for (int row = 1; row <= NameRows; ++row) {
    rowLabels_[row]->setVisible(row <= count);
    nameBoxes_[row]->setVisible(row <= count);
    kindBoxes_[row]->setVisible(row <= count);
  }
  // Just tall enough for the rows in use.
  setFixedSize(ClientWidth, FirstRowTop + RowStep * (count - 1) + NameBoxHeight + RowBottomMargin);
}

void TPlayerGet::FormActivate() {
  CompleteControls();
  for (int row = 1; row <= NameRows; ++row) {
    nameBoxes_[row]->clear();
    nameBoxes_[row]->setEditText(ToQt(kubaro::EarlierNames::DefaultName(row)));
  }
  // An unreadable slot fails the activation with its message, but only after every other slot is
  // read: OK then carries those names over instead of storing the history cut short there.
  const kubaro::EarlierNames::Reading read = history_.Read();
  earlierNames_ = read.Slots;
  if (read.Unreadable) throw *read.Unreadable;
  for (int row = 1; row <= NameRows; ++row) {
    QComboBox* box = nameBoxes_[row];
    for (int slot = 0; slot < read.Known; ++slot) box->addItem(ToQt(earlierNames_[slot]));
    // The first item added would otherwise become the box's text.
    box->setCurrentIndex(-1);
    box->setEditText(ToQt(kubaro::EarlierNames::DefaultName(row)));
  }
}

void TPlayerGet::OKClick() {
  kubaro::EarlierNames::RowNames rows{};
  for (int row = 1; row <= NameRows; ++row) rows[row - 1] = nameBoxes_[row]->currentText().toStdString();
  history_.Save(kubaro::EarlierNames::Compose(earlierNames_, rows, Kinds(), SelectedPlayerCount()));
  earlierNames_ = {};
  owner_.EnableRollFromSetup();
  owner_.GiveFocusFromSetup();
  owner_.ShowPlayerUp(nameBoxes_[1]->currentText());
  hide();
}

void TPlayerGet::CancelClick() {
  owner_.GiveFocusFromSetup();
  hide();
}

void TPlayerGet::reject() { cancel_->click(); }
