// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TPassWordForm.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <initializer_list>

#include "ui/art/KubaroFonts.h"
#include "ui/common/ErrorBox.h"
#include "ui/common/WindowHints.h"
#include "ui/records/MaskedEdit.h"
#include "ui/records/TopTenWindows.h"

namespace {

// The label belongs to its parent, which deletes it.
QLabel* MakeLabel(const QString& text, const QString& name, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  return label;
}

}  // namespace

// The question, the fields, the note and the buttons are built first, because the tab order and
// the list of hidden fields need the finished widgets.
TPassWordForm::TPassWordForm(TopTenWindows& windows, QWidget* parent)
    : QDialog(parent, kubaro::ui::FixedDialogHints()), windows_(windows) {
  setObjectName(QStringLiteral("PassWordForm"));
  setWindowTitle(tr("PassWord Screen"));
  setFont(kubaro::fonts::Plain(11));
  setModal(false);
  move(226, 85);
  setFixedSize(365, 346);
  BuildQuestion();
  oldPassword_ = BuildField(tr("Old Password"), QStringLiteral("OldPassword"), QStringLiteral("PassLabel"), 152);
  newPassword_ = BuildField(tr("New Password"), QStringLiteral("NewPassword"), QStringLiteral("NewPassLabel"), 200);
  confirmPassword_ = BuildField(tr("Confirm new password (Re-enter)"), QStringLiteral("ConfirmPassword"),
                                QStringLiteral("ConfirmLabel"), 248);
  BuildNote();
  BuildButtons();
  setTabOrder(yesButton_, noButton_);
  setTabOrder(noButton_, oldPassword_);
  setTabOrder(oldPassword_, newPassword_);
  setTabOrder(newPassword_, confirmPassword_);
  setTabOrder(confirmPassword_, ok_);
  setTabOrder(ok_, cancel_);
  // "No" was checked before its signal was connected, so no handler has hidden the fields yet.
  // This call does it, and has to follow the last field added to the list.
  ShowPasswordFields(false);
}

void TPassWordForm::BuildQuestion() {
  auto* intro = MakeLabel(tr("Kubaro allows you to enter a password to your high scores, keeping "
                             "unauthorized users from reseting the high score list."),
                          QStringLiteral("Label1"), this);
  intro->setFont(kubaro::fonts::Arial(13));
  intro->setWordWrap(true);
  intro->setGeometry(24, 16, 312, 48);

  auto* question = MakeLabel(tr("Would you like to password your high scores?"), QStringLiteral("Label2"), this);
  question->setFont(kubaro::fonts::Arial(13, true));
  question->move(24, 88);
  question->adjustSize();

  panel1_ = new QFrame(this);
  panel1_->setObjectName(QStringLiteral("Panel1"));
  panel1_->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel1_->setGeometry(96, 112, 145, 33);
  yesButton_ = new QRadioButton(tr("Yes"), panel1_);
  yesButton_->setObjectName(QStringLiteral("YesButton"));
  yesButton_->setGeometry(16, 8, 49, 17);
  noButton_ = new QRadioButton(tr("No"), panel1_);
  noButton_->setObjectName(QStringLiteral("NoButton"));
  noButton_->setGeometry(80, 8, 49, 17);
  // The two buttons share panel1_ as parent, which makes them exclusive: checking one unchecks the
  // other.
  noButton_->setChecked(true);
  // One switch makes both buttons emit toggled, one with true and one with false. Acting on true
  // alone runs a single handler for each switch.
  connect(yesButton_, &QRadioButton::toggled, this, [this](bool checked) {
    if (checked) YesButtonClick();
  });
  connect(noButton_, &QRadioButton::toggled, this, [this](bool checked) {
    if (checked) NoButtonClick();
  });
}

// Places a caption at `top` with its edit 16 pixels below: for 152 the edit covers 168 to 189,
// clear of the next caption at 200. Both go into passwordFields_, so that Yes and No show and hide
// them together.
MaskedEdit* TPassWordForm::BuildField(const QString& caption, const QString& name, const QString& labelName, int top) {
  auto* label = MakeLabel(caption, labelName, this);
  label->move(32, top);
  label->adjustSize();
  auto* edit = new MaskedEdit(this);
  edit->setObjectName(name);
  edit->setGeometry(32, top + 16, 161, 21);
  label->setBuddy(edit);
  passwordFields_.push_back(label);
  passwordFields_.push_back(edit);
  return edit;
}

void TPassWordForm::BuildNote() {
  groupBox_ = new QGroupBox(tr("Note"), this);
  groupBox_->setObjectName(QStringLiteral("GroupBox"));
  groupBox_->setFont(kubaro::fonts::Arial(13, true));
  groupBox_->setGeometry(208, 160, 137, 129);
  auto* note = MakeLabel(tr("Passwords can consist of numbers and letters and can have a maximum "
                            "langth of 10 characters"),
                         QStringLiteral("Label6"), groupBox_);
  // The box's own face, but not bold: bold, the note would not fit in the box.
  note->setFont(kubaro::fonts::Arial(13));
  note->setWordWrap(true);
  note->setGeometry(8, 16, 118, 96);
  // The box alone is enough: the note is its child and appears and disappears with it.
  passwordFields_.push_back(groupBox_);
}

void TPassWordForm::BuildButtons() {
  ok_ = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), tr("OK"), this);
  ok_->setObjectName(QStringLiteral("OK"));
  ok_->setGeometry(88, 312, 75, 25);
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, &TPassWordForm::OKClick);
  cancel_ = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), tr("No Thanks"), this);
  cancel_->setObjectName(QStringLiteral("Cancel"));
  cancel_->setGeometry(184, 312, 81, 25);
  // A push button in a dialog is auto-default, and would take Enter from OK while it has the
  // focus.
  cancel_->setAutoDefault(false);
  connect(cancel_, &QPushButton::clicked, this, &TPassWordForm::CancelClick);
}

// The value read here is the one that OKClick tests for being readable and that ChangePassword
// checks the old password against.
void TPassWordForm::FormActivate() { windows_.Book().ReadPassword(windows_.PassWordFormPassword); }

void TPassWordForm::ShowPasswordFields(bool shown) {
  for (QWidget* field : passwordFields_) field->setVisible(shown);
}

void TPassWordForm::YesButtonClick() { ShowPasswordFields(true); }

void TPassWordForm::NoButtonClick() { ShowPasswordFields(false); }

// With "No" chosen nothing is checked or stored; the dialog just leaves. Otherwise the cheap tests
// come first, and the slow work starts only when they pass.
void TPassWordForm::OKClick() {
  if (working_) return;
  if (noButton_->isChecked()) {
    Leave();
    return;
  }
  // A stored value that could not be read throws here, before it could be compared with anything
  // typed.
  windows_.PassWordFormPassword.ThrowIfUnreadable();
  // Two empty edits count as equal and go on to ChangePassword.
  if (newPassword_->text() != confirmPassword_->text()) {
    ShowPasswordError();
    return;
  }
  ChangePassword();
}

// Checking the old password and hashing the new one take most of a second each: they run on
// another thread while the dialog shows that it works.
void TPassWordForm::ChangePassword() {
  ShowWork(true);
  // The captures are made on this thread before the work starts: both typed texts, the stored
  // value and a copy of the book. The work therefore touches no widget, and clearing the edits
  // meanwhile does not change it.
  RunInBackground(
      *this,
      [typed = oldPassword_->text().toStdString(), stored = windows_.PassWordFormPassword.Value, book = windows_.Book(),
       fresh = newPassword_->text().toStdString()] { return book.ChangePassword(typed, stored, fresh); },
      [this](const kubaro::PasswordWork& work) { PasswordChanged(work); });
}

// A dialog closed meanwhile shows nothing more.
void TPassWordForm::PasswordChanged(const kubaro::PasswordWork& work) {
  // Undone before the visibility test, so the dialog leaves its working state even if it was
  // closed.
  ShowWork(false);
  if (!isVisible()) return;
  // An error is told in its own words and comes before Verified, which matters only if the work
  // itself went through. After either message the dialog stays open with its text for another try.
  if (!work.Error.empty()) {
    kubaro::ui::ShowErrorBox(QString::fromStdString(work.Error), this);
  } else if (!work.Verified) {
    ShowPasswordError();
  } else {
    windows_.ShowMostRecent();
    Leave();
  }
}

// working_ holds back what disabled controls cannot: Esc reaches reject() without a button.
void TPassWordForm::ShowWork(bool working) {
  working_ = working;
  // The list's type is spelled out because the controls are pointers to different classes, from
  // which no common type is deduced.
  for (QWidget* control :
       std::initializer_list<QWidget*>{ok_, cancel_, panel1_, oldPassword_, newPassword_, confirmPassword_}) {
    control->setEnabled(!working);
  }
  if (working) {
    setCursor(Qt::BusyCursor);
  } else {
    unsetCursor();
  }
}

void TPassWordForm::CancelClick() {
  windows_.ShowMostRecent();
  Leave();
}

void TPassWordForm::reject() {
  if (!working_) CancelClick();
}

// QDialog's own handler would go through reject(), which brings up the Top Ten window, or refuses
// the close while a change runs. Accepting the event here avoids both.
void TPassWordForm::closeEvent(QCloseEvent* event) {
  ClearFields();
  event->accept();
}

void TPassWordForm::ShowPasswordError() { kubaro::ui::ShowMessage(tr("Password error."), this); }

// A hidden dialog is never shown again, so nothing typed into it needs to stay in memory.
void TPassWordForm::ClearFields() {
  oldPassword_->clear();
  newPassword_->clear();
  confirmPassword_->clear();
}

void TPassWordForm::Leave() {
  ClearFields();
  hide();
}
