// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <string>

class MaskedEdit;
class QPushButton;
class TopTenWindows;

// The password prompt: asks for the high-score password when Reset is pressed while one is set.
// One prompt serves the whole run; Ok hands the answer to the most recent Top Ten window, whose
// activation checks it.
class TPass : public QDialog {
  Q_OBJECT

 public:
  explicit TPass(TopTenWindows& windows, QWidget* parent = nullptr);

  // The typed answer; the edit is emptied, so no answer is checked twice.
  std::string TakePassword();
  void OkClick();

 protected:
  void reject() override;  // Ok is the only way out: Esc does nothing
  // Closing from outside (the program ending, the window manager) only hides it, and never refuses.
  void closeEvent(QCloseEvent* event) override;

 private:
  TopTenWindows& windows_;
  MaskedEdit* password_ = nullptr;
  QPushButton* ok_ = nullptr;
};
