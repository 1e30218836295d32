// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <vector>

class MaskedEdit;
class QFrame;
class QGroupBox;
class QPushButton;
class QRadioButton;
class TopTenWindows;
namespace kubaro {
struct PasswordWork;
}

// The password dialog: sets, changes or removes the high-score password. A new one is made at
// every press of the Top Ten window's Password button; OK and "No Thanks" hide it.
class TPassWordForm : public QDialog {
  Q_OBJECT

 public:
  explicit TPassWordForm(TopTenWindows& windows, QWidget* parent = nullptr);

  // Runs each time the dialog becomes the program's active window: reloads the stored value.
  void FormActivate();
  void YesButtonClick();
  void NoButtonClick();
  void OKClick();
  void CancelClick();

 protected:
  void reject() override;  // Esc is "No Thanks", except while a change is under way
  // Closing from outside (the program ending, the window manager) hides it and shows nothing else.
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildQuestion();
  MaskedEdit* BuildField(const QString& caption, const QString& name, const QString& labelName, int top);
  void BuildNote();
  void BuildButtons();
  void ShowPasswordFields(bool shown);
  void ChangePassword();
  void PasswordChanged(const kubaro::PasswordWork& work);
  void ShowWork(bool working);
  void ShowPasswordError();
  void ClearFields();
  void Leave();

  TopTenWindows& windows_;
  QFrame* panel1_ = nullptr;
  QRadioButton* yesButton_ = nullptr;
  QRadioButton* noButton_ = nullptr;
  std::vector<QWidget*> passwordFields_;  // the labels, edits and note that "Yes" shows
  MaskedEdit* oldPassword_ = nullptr;
  MaskedEdit* newPassword_ = nullptr;
  MaskedEdit* confirmPassword_ = nullptr;
  QGroupBox* groupBox_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
  bool working_ = false;  // a change runs on another thread
};
