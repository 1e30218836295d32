// SPDX-License-Identifier: GPL-3.0-or-later
#include "TopTenWindows.h"

#include <QApplication>
#include <QWidget>
#include <exception>

#include "core/records/HighScorePassword.h"
#include "core/records/StoreNames.h"
#include "ui/records/TPass.h"
#include "ui/records/TPassWordForm.h"
#include "ui/records/TScoreList.h"

void PasswordCopy::Read(kubaro::SettingsStore& settings, bool opened) {
  if (!opened) {
    Unreadable = settings.LastError();
    return;
  }
  try {
    Value = settings.ReadText(kubaro::store::Password);
    Unreadable.clear();
  } catch (const kubaro::StoreError& error) {
    Unreadable = error.what();
    throw;
  }
}

void PasswordCopy::ThrowIfUnreadable() const {
  if (!Unreadable.empty()) throw kubaro::StoreError(Unreadable);
}

PasswordWork CheckPassword(const std::string& typed, const std::string& stored,
                           const std::function<kubaro::SaveFailure()>& then) {
  PasswordWork work;
  try {
    const kubaro::PasswordCheck check = kubaro::CheckHighScorePassword(typed, stored);
    if (check == kubaro::PasswordCheck::CannotCheck) {
      work.Error = kubaro::PasswordCannotBeChecked;
      return work;
    }
    work.Verified = check == kubaro::PasswordCheck::Match;
    if (!work.Verified) return work;
    if (const kubaro::SaveFailure failure = then()) work.Error = *failure;
  } catch (const std::exception& error) {
    work.Error = error.what();
  }
  return work;
}

TopTenWindows::TopTenWindows(std::filesystem::path storeFile, RegisterForm registerForm,
                             std::chrono::milliseconds busyTimeout)
    : storeFile_(std::move(storeFile)), busyTimeout_(busyTimeout), registerForm_(std::move(registerForm)) {
  prompt_ = &Keep(std::make_unique<TPass>(*this));
}

TopTenWindows::~TopTenWindows() = default;

template <typename Form>
Form& TopTenWindows::Keep(std::unique_ptr<Form> form) {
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
