// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>
#include <filesystem>
#include <functional>
#include <string>

#include "ui/common/KubaroVersion.h"

class QLabel;
class QPushButton;

namespace kubaro {
class AboutValues;
class ClipAnimation;
class ThypUrl;
class UrlOpener;
}  // namespace kubaro

// The About box: a short animation, the installed version and a link to the maker's home page.
// A new one is made at every request; Close stops its animation and hides it.
class TAboutWindow : public QDialog {
  Q_OBJECT

 public:
  static constexpr const char* ClipFileName = "kubaro.avi";
  static constexpr const char* DefaultHomePage = KubaroHomePage;  // empty when the build has none

  // Shows an error that stopped the set-up; the box opens all the same.
  using ErrorReport = std::function<void(const QString& message)>;

  // keptVersion: the version text last read, kept for the whole run; a box whose reading fails
  // shows the one before.
  TAboutWindow(const kubaro::AboutValues& about, const std::filesystem::path& workingDirectory,
               std::string& keptVersion, kubaro::UrlOpener& urlOpener, const ErrorReport& reportError,
               QWidget* parent = nullptr);

  void CloseClick();
  // Opens the home page in the default browser; a browser that cannot be started throws
  // UrlLaunchError.
  void HomePageClick();

  kubaro::ClipAnimation& Animation() { return *animate1_; }

 protected:
  void reject() override;  // Close is the only way out: Esc does nothing
  // Closing from outside (the program ending, the window manager) is Close, and never refused.
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildPanel();
  void BuildCloseButton();
  void FormCreate(const std::filesystem::path& workingDirectory, const ErrorReport& reportError);

  const kubaro::AboutValues& about_;
  std::string& keptVersion_;
  kubaro::ClipAnimation* animate1_ = nullptr;
  QLabel* homepage_ = nullptr;
  QLabel* version_ = nullptr;
  QPushButton* close_ = nullptr;
  kubaro::ThypUrl* url_ = nullptr;
};
