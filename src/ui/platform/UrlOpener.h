// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QUrl;

// The desktop's service that opens a web address in the default browser. The program uses
// DesktopUrlOpener; tests use a fake.
namespace kubaro {

// How the opened window should appear.
enum class ShowCommand : int {
  Hide = 0,
  ShowNormal = 1,
  ShowMinimized = 2,
  ShowMaximized = 3,
  ShowNoActivate = 4,
  Show = 5,
  Minimize = 6,
  ShowMinNoActive = 7,
  ShowNA = 8,
  Restore = 9,
  ShowDefault = 10,
};

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // True when the desktop has taken the address.
  virtual bool OpenUrl(const QUrl& url, ShowCommand show) = 0;
};

}  // namespace kubaro
