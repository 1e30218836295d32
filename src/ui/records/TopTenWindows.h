// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QThreadPool>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/records/TopTenBook.h"
#include "core/records/TopTenTable.h"
#include "ui/common/RegisterForm.h"

class QWidget;
class TPass;
class TPassWordForm;
class TScoreList;

// The Top Ten windows, the password dialogs and the password prompt, with what they share for
// the whole run: the in-memory tables, the two copies of the stored password value and the
// pending Reset. The program owns one; every window made here stays (hidden when closed) until
// the program ends.
class TopTenWindows {
 public:
  // Hands a new window to the program's activation tracker together with its FormActivate, which
  // is empty for a window without an activation step of its own.
  using RegisterForm = kubaro::ui::RegisterForm;

  // Creates the prompt, hidden. book: the store's tables and password, for every window made here.
  TopTenWindows(kubaro::TopTenBook book, RegisterForm registerForm);
  ~TopTenWindows();
  TopTenWindows(const TopTenWindows&) = delete;
  TopTenWindows& operator=(const TopTenWindows&) = delete;

  const kubaro::TopTenBook& Book() const { return book_; }
  TPass& Prompt() { return *prompt_; }

  // A new Top Ten window, shown and asked to become the active window; from now on the most
  // recent one.
  TScoreList& OpenScoreList();
  // A new password dialog, shown and made the active window.
  TPassWordForm& OpenPasswordDialog();
  // The most recent Top Ten window, shown again and made the active window.
  void ShowMostRecent();
  TScoreList* MostRecent() const { return mostRecent_; }

  kubaro::TopTenTable RegularTopTen{};
  kubaro::TopTenTable TripleTopTen{};
  kubaro::PasswordCopy ScoreListPassword;     // the Top Ten windows' copy of the stored password value
  kubaro::PasswordCopy PassWordFormPassword;  // the password dialogs' copy of it
  bool ResetPending = false;                  // a Reset waits for the prompt's answer

 private:
  // Keeps a new window and registers it, with its FormActivate when it has one.
  template <typename Form>
  Form& Keep(std::unique_ptr<Form> form);

  kubaro::TopTenBook book_;
  RegisterForm registerForm_;
  std::vector<std::unique_ptr<QWidget>> windows_;
  TPass* prompt_ = nullptr;
  TScoreList* mostRecent_ = nullptr;
};

// Runs work on a thread of the pool, so that the windows keep painting meanwhile, and hands its
// result to done on the window's thread; a window gone by then gets nothing. work must not throw.
// The application waits for the pool's threads before it ends.
template <typename Work, typename Done>
void RunInBackground(QObject& window, Work work, Done done) {
  QThreadPool::globalInstance()->start(
      [owner = QPointer<QObject>(&window), work = std::move(work), done = std::move(done)]() mutable {
        auto result = work();
        QCoreApplication* application = QCoreApplication::instance();
        if (application == nullptr) return;  // the program is ending
        QMetaObject::invokeMethod(
            application,
            [owner, done = std::move(done), result = std::move(result)]() mutable {
              if (owner) done(std::move(result));
            },
            Qt::QueuedConnection);
      });
}

// Shows a window and asks the window system to make it the active window, which it does in
// its own time, after any focus changes still under way (such as a menu giving the focus back).
void ShowWindow(QWidget& window);

// Shows a window and makes it the program's active window at once, for a window of the program
// that hands over to another and hides itself right after: the activation then stays with the
// one it handed over to.
void PresentWindow(QWidget& window);
