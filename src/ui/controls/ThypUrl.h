// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <stdexcept>

#include "ui/platform/UrlOpener.h"

// A component without a window that opens a web address in the user's default browser.
// The About box holds one for its home-page link.
namespace kubaro {

// How the browser's window is to appear; the members in their ordinal order.
enum class TUrlShowCmd : int {
  ssHide,
  ssMaximize,
  ssMinimize,
  ssRestore,
  ssShow,
  ssShowDefault,
  ssShowMaximized,
  ssShowMinimized,
  ssShowMinNoActivate,
  ssShowNA,
  ssShowNoActivate,
  ssShowNormal,
};

// The show command of each member, indexed by its ordinal.
inline constexpr std::array<ShowCommand, 12> UrlShowCommands = {
    ShowCommand::Hide,          ShowCommand::ShowMaximized,  ShowCommand::Minimize,
    ShowCommand::Restore,       ShowCommand::Show,           ShowCommand::ShowDefault,
    ShowCommand::ShowMaximized, ShowCommand::ShowMinimized,  ShowCommand::ShowMinNoActive,
    ShowCommand::ShowNA,        ShowCommand::ShowNoActivate, ShowCommand::ShowNormal,
};

ShowCommand ShowCommandOf(TUrlShowCmd member);

class UrlLaunchError : public std::runtime_error {
 public:
  UrlLaunchError();  // "Couldn't launch default browser"
};

class ThypUrl : public QObject {
  Q_OBJECT

 public:
  explicit ThypUrl(UrlOpener& opener, QObject* owner = nullptr);

  const QString& Url() const { return url_; }
  void SetUrl(const QString& url) { url_ = url; }
  TUrlShowCmd UrlShowCommand() const { return showCommand_; }
  void SetUrlShowCommand(TUrlShowCmd command) { showCommand_ = command; }

  // Opens Url in the default browser without waiting for it. Only http and https addresses are
  // handed to the desktop; any other Url, the empty one included, and a desktop that does not
  // take the address raise UrlLaunchError.
  void Launch();

 private:
  UrlOpener& opener_;
  QString url_;
  TUrlShowCmd showCommand_;
};

}  // namespace kubaro
