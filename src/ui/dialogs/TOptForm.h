// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class QCheckBox;
class QComboBox;
class QFileDialog;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace kubaro {
class OptionsService;
}

// The Options dialog: the sound, score-hint, Triple-pause and ask-before-ending switches and the
// three wave files.
// A new one is made at every request, while the main window waits disabled; OK and Cancel
// enable the main window again and hide the dialog.
class TOptForm : public QDialog {
  Q_OBJECT

 public:
  TOptForm(const kubaro::OptionsService& options, std::function<void()> enableMainWindow, QWidget* parent = nullptr);

  // Runs each time the dialog becomes the program's active window: shows the stored options.
  void FormActivate();
  void RollSndClick();
  void KubaroSndClick();
  void GOSndClick();
  void OKClick();
  void CancelClick();

 protected:
  void reject() override;  // Esc is Cancel

 private:
  void BuildGeneralBox();
  void BuildSpeedChoice();
  void BuildSoundBox();
  void BuildButtons();
  void Browse(QLineEdit& edit);
  void CloseCompletionList();
  void ReadOptions();
  void WriteOptions();

  const kubaro::OptionsService& options_;
  std::function<void()> enableMainWindow_;
  QGroupBox* generalBox_ = nullptr;
  QCheckBox* soundOption_ = nullptr;
  QCheckBox* hintOption_ = nullptr;
  QCheckBox* tripleWait_ = nullptr;
  QCheckBox* askBeforeEnding_ = nullptr;
  QCheckBox* showAdvice_ = nullptr;
  QComboBox* computerSpeed_ = nullptr;
  QGroupBox* soundBox_ = nullptr;
  QLineEdit* rollSound_ = nullptr;
  QLineEdit* kubaroSound_ = nullptr;
  QLineEdit* gameOverSound_ = nullptr;
  QToolButton* rollSnd_ = nullptr;
  QToolButton* kubaroSnd_ = nullptr;
  QToolButton* goSnd_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QFileDialog* open_ = nullptr;
  QString chosenLast_;
};
