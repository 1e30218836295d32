// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TOptForm.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <array>

#include "core/records/OptionsService.h"
#include "ui/art/KubaroFonts.h"
#include "ui/common/WindowHints.h"

namespace {

// The console face of the group boxes, italic, with the free monospaced faces standing in for it.
QFont ConsoleFont(bool bold) {
  QFont font;
  font.setFamilies(
      {QStringLiteral("Lucida Console"), QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
  font.setPixelSize(12);
  font.setBold(bold);
  font.setItalic(true);
  return font;
}

QString ToQt(const std::string& text) { return QString::fromStdString(text); }

// Square and as tall as the browse button's face (its 17 pixels less the frame). With the default
// 16 x 16 the button asks for a 16 x 15 picture, and at scale 2 the toolkit hands back one taller
// than the face, which the button then draws cut off on the right.
const QSize BrowseIconSize(15, 15);

// The rows under the four first switches: the advice switch and the computer's speed.
constexpr int SpeedRowTop = 100;
constexpr int SpeedRowHeight = 40;

}  // namespace

TOptForm::TOptForm(const kubaro::OptionsService& options, std::function<void()> enableMainWindow, QWidget* parent)
    // On top: the main window is disabled meanwhile, and clicking it must not bury the dialog.
    : QDialog(parent, kubaro::ui::FixedDialogHints() | Qt::WindowStaysOnTopHint),
      options_(options),
      enableMainWindow_(std::move(enableMainWindow)) {
  setObjectName(QStringLiteral("OptForm"));
  setWindowTitle(tr("Options"));
  setFont(kubaro::fonts::Plain(11));
  setModal(false);
  setFixedSize(479, 197 + SpeedRowHeight);
  BuildGeneralBox();
  BuildSpeedChoice();
  BuildSoundBox();
  BuildButtons();
  open_ = new QFileDialog(this, QString(), QString(), tr("Wave files (*.wav)"));
  open_->setObjectName(QStringLiteral("Open"));
  open_->setFileMode(QFileDialog::ExistingFile);
  open_->setAcceptMode(QFileDialog::AcceptOpen);
  setTabOrder(soundOption_, hintOption_);
  setTabOrder(hintOption_, tripleWait_);
  setTabOrder(tripleWait_, askBeforeEnding_);
  setTabOrder(askBeforeEnding_, showAdvice_);
  setTabOrder(showAdvice_, computerSpeed_);
  setTabOrder(computerSpeed_, rollSound_);
  setTabOrder(rollSound_, kubaroSound_);
  setTabOrder(kubaroSound_, gameOverSound_);
  setTabOrder(gameOverSound_, rollSnd_);
  setTabOrder(rollSnd_, kubaroSnd_);
  setTabOrder(kubaroSnd_, goSnd_);
  setTabOrder(goSnd_, ok_);
  setTabOrder(ok_, cancel_);
}

void TOptForm::BuildGeneralBox() {
  // Its caption row lies above the window's top edge: only the four switches show.
  generalBox_ = new QGroupBox(tr("General"), this);
  generalBox_->setObjectName(QStringLiteral("GeneralBox"));
  generalBox_->setFont(ConsoleFont(true));
  generalBox_->setGeometry(0, -16, 385, 105 + SpeedRowHeight);
  struct Switch {
    const char* Name;
    const char* Caption;
    int Top;
    int Width;
    QCheckBox* TOptForm::*Box;
  };
  const std::array<Switch, 5> switches = {{
      {"SoundOption", QT_TR_NOOP("Sound On?"), 16, 97, &TOptForm::soundOption_},
      {"HintOption", QT_TR_NOOP("Allow ToolTip Score Hints"), 32, 249, &TOptForm::hintOption_},
      {"TripleWait", QT_TR_NOOP("Pause between players in Triple Kubaro!"), 48, 337, &TOptForm::tripleWait_},
      {"AskBeforeEnding", QT_TR_NOOP("Ask before ending a game"), 64, 249, &TOptForm::askBeforeEnding_},
      {"ShowAdvice", QT_TR_NOOP("Show advice after every roll"), 80, 249, &TOptForm::showAdvice_},
  }};
  for (const Switch& item : switches) {
    auto* box = new QCheckBox(tr(item.Caption), generalBox_);
    box->setObjectName(QString::fromLatin1(item.Name));
    box->setFont(ConsoleFont(false));
    box->setGeometry(16, item.Top, item.Width, 17);
    this->*item.Box = box;
  }
}

void TOptForm::BuildSpeedChoice() {
  auto* label = new QLabel(tr("Computer speed"), generalBox_);
  label->setObjectName(QStringLiteral("ComputerSpeedLabel"));
  label->setFont(ConsoleFont(false));
  label->setGeometry(16, SpeedRowTop, 136, 20);
  computerSpeed_ = new QComboBox(generalBox_);
  computerSpeed_->setObjectName(QStringLiteral("ComputerSpeed"));
  computerSpeed_->addItem(tr("slow"), static_cast<int>(kubaro::ComputerSpeed::Slow));
  computerSpeed_->addItem(tr("normal"), static_cast<int>(kubaro::ComputerSpeed::Normal));
  computerSpeed_->addItem(tr("fast"), static_cast<int>(kubaro::ComputerSpeed::Fast));
  computerSpeed_->setToolTip(tr("How long each move of a computer player shows"));
  computerSpeed_->setGeometry(160, SpeedRowTop - 1, 97, 22);
  label->setBuddy(computerSpeed_);
}

void TOptForm::BuildSoundBox() {
  soundBox_ = new QGroupBox(tr("Sounds"), this);
  soundBox_->setObjectName(QStringLiteral("SoundBox"));
  soundBox_->setFont(ConsoleFont(false));
  soundBox_->setGeometry(0, 96 + SpeedRowHeight, 385, 97);
  struct Row {
    const char* LabelName;
    const char* Caption;
    int LabelLeft;
    const char* EditName;
    const char* BrowseName;
    int Top;
    QLineEdit* TOptForm::*Edit;
    QToolButton* TOptForm::*Browse;
    void (TOptForm::*Click)();
  };
  const std::array<Row, 3> rows = {{
      {"Sound1Label", QT_TR_NOOP("Roll dice"), 16, "RollSound", "RollSnd", 16, &TOptForm::rollSound_,
       &TOptForm::rollSnd_, &TOptForm::RollSndClick},
      {"Sound2Label", QT_TR_NOOP("Kubaro!"), 32, "KubaroSound", "KubaroSnd", 40, &TOptForm::kubaroSound_,
       &TOptForm::kubaroSnd_, &TOptForm::KubaroSndClick},
      {"Sound3Label", QT_TR_NOOP("Game Over"), 16, "GameOverSound", "GOSnd", 64, &TOptForm::gameOverSound_,
       &TOptForm::goSnd_, &TOptForm::GOSndClick},
  }};
  const QIcon folder = style()->standardIcon(QStyle::SP_DirOpenIcon);
  for (const Row& row : rows) {
    auto* label = new QLabel(tr(row.Caption), soundBox_);
    label->setObjectName(QString::fromLatin1(row.LabelName));
    label->move(row.LabelLeft, row.Top + 8);
    label->adjustSize();
    auto* edit = new QLineEdit(soundBox_);
    edit->setObjectName(QString::fromLatin1(row.EditName));
    edit->setGeometry(88, row.Top, 249, 20);
    auto* browse = new QToolButton(soundBox_);
    browse->setObjectName(QString::fromLatin1(row.BrowseName));
    browse->setIcon(folder);
    browse->setIconSize(BrowseIconSize);
    browse->setAutoRaise(true);
    browse->setGeometry(344, row.Top, 25, 17);
    connect(browse, &QToolButton::clicked, this, row.Click);
    this->*row.Edit = edit;
    this->*row.Browse = browse;
  }
}

void TOptForm::BuildButtons() {
  ok_ = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), tr("&OK"), this);
  ok_->setObjectName(QStringLiteral("OK"));
  ok_->setGeometry(400, 8, 75, 25);
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, &TOptForm::OKClick);
  cancel_ = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), tr("Cancel"), this);
  cancel_->setObjectName(QStringLiteral("Cancel"));
  cancel_->setGeometry(400, 40, 75, 25);
  cancel_->setAutoDefault(false);
  connect(cancel_, &QPushButton::clicked, this, &TOptForm::CancelClick);
}

void TOptForm::FormActivate() { ReadOptions(); }

// A store that cannot be opened shows the switches as they start and keeps the paths shown.
void TOptForm::ReadOptions() {
  const auto stored = options_.Read();
  const kubaro::OptionValues values = stored.value_or(kubaro::OptionValues{});
  if (stored) {
    rollSound_->setText(ToQt(values.DiceRollSound));
    kubaroSound_->setText(ToQt(values.KubaroSound));
    gameOverSound_->setText(ToQt(values.GameOverSound));
  }
  soundOption_->setChecked(values.Sound);
  hintOption_->setChecked(values.ToolTip);
  tripleWait_->setChecked(values.TriplePause);
  askBeforeEnding_->setChecked(values.AskBeforeEnding);
  showAdvice_->setChecked(values.ShowAdvice);
  computerSpeed_->setCurrentIndex(computerSpeed_->findData(static_cast<int>(values.ComputerSpeed)));
}

void TOptForm::RollSndClick() { Browse(*rollSound_); }

void TOptForm::KubaroSndClick() { Browse(*kubaroSound_); }

void TOptForm::GOSndClick() { Browse(*gameOverSound_); }

// The three buttons share the one file dialog, which starts at the file chosen last.
void TOptForm::Browse(QLineEdit& edit) {
  if (!chosenLast_.isEmpty()) open_->selectFile(chosenLast_);
  const int result = open_->exec();
  CloseCompletionList();
  if (result != QDialog::Accepted) return;
  const QStringList chosen = open_->selectedFiles();
  if (chosen.isEmpty()) return;
  chosenLast_ = chosen.front();
  edit.setText(QDir::toNativeSeparators(chosenLast_));
}

// Return in the file dialog's name box ends the dialog with its completion list still open; left
// open, that list would take the next click in this window for itself, and OK would need two.
void TOptForm::CloseCompletionList() {
  for (QCompleter* completer : open_->findChildren<QCompleter*>()) {
    if (completer->popup()->isVisible()) completer->popup()->hide();
  }
}

void TOptForm::OKClick() {
  WriteOptions();
  enableMainWindow_();
  hide();
}

void TOptForm::WriteOptions() {
  kubaro::OptionValues values;
  values.DiceRollSound = rollSound_->text().toStdString();
  values.KubaroSound = kubaroSound_->text().toStdString();
  values.GameOverSound = gameOverSound_->text().toStdString();
  values.Sound = soundOption_->isChecked();
  values.ToolTip = hintOption_->isChecked();
  values.TriplePause = tripleWait_->isChecked();
  values.AskBeforeEnding = askBeforeEnding_->isChecked();
  values.ShowAdvice = showAdvice_->isChecked();
  values.ComputerSpeed = static_cast<kubaro::ComputerSpeed>(computerSpeed_->currentData().toInt());
  options_.Write(values);
}

void TOptForm::CancelClick() {
  enableMainWindow_();
  hide();
}

void TOptForm::reject() { CancelClick(); }
