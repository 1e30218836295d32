// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Held while the application object connects to the desktop. Qt ends a program that finds no
// display with an abort and a page of plug-in details; under the guard it ends with one line on
// stderr and exit status 1 instead. Qt's messages held back meanwhile are passed on when the
// guard ends.
class PlatformStartGuard {
 public:
  static constexpr const char* NoDisplayMessage =
      "kubaro: no display to show the game on (is DISPLAY or WAYLAND_DISPLAY set?)";

  PlatformStartGuard();
  ~PlatformStartGuard();
  PlatformStartGuard(const PlatformStartGuard&) = delete;
  PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;
};
