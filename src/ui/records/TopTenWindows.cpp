// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TopTenWindows.h"

#include <QApplication>
#include <QWidget>

#include "ui/records/TPass.h"
#include "ui/records/TPassWordForm.h"
#include "ui/records/TScoreList.h"

// Creates the windows, owns them and brings them to the front. Each new one passes through Keep,
// which stores it before registering it; the references handed out stay good while this object
// lives, even when the vector grows. The prompt is made in the constructor body, once the members
// Keep uses exist.
TopTenWindows::TopTenWindows(kubaro::TopTenBook book, RegisterForm registerForm)
    : book_(std::move(book)), registerForm_(std::move(registerForm)) {
  prompt_ = &Keep(std::make_unique<TPass>(*this));
}

// Defined here because deleting through unique_ptr needs the complete QWidget, which the header
// only declares.
TopTenWindows::~TopTenWindows() = default;

template <typename Form>
Form& TopTenWindows::Keep(std::unique_ptr<Form> form) {
  // Taken before the move, which leaves form empty.
  Form* kept = form.get();
  windows_.push_back(std::move(form));
  std::function<void()> formActivate;
  if constexpr (requires { kept->FormActivate(); }) formActivate = [kept] { kept->FormActivate(); };
  if (registerForm_) registerForm_(kept, std::move(formActivate));
  return *kept;
}

TScoreList& TopTenWindows::OpenScoreList() {
  auto& list = Keep(std::make_unique<TScoreList>(*this));
  mostRecent_ = &list;
  ShowWindow(list);
  return list;
}

TPassWordForm& TopTenWindows::OpenPasswordDialog() {
  auto& dialog = Keep(std::make_unique<TPassWordForm>(*this));
  PresentWindow(dialog);
  return dialog;
}

void TopTenWindows::ShowMostRecent() {
  if (mostRecent_ != nullptr) PresentWindow(*mostRecent_);
}

void ShowWindow(QWidget& window) {
  window.show();
  window.raise();
  window.activateWindow();
}

void PresentWindow(QWidget& window) {
  ShowWindow(window);
  QApplication::setActiveWindow(&window);
}
