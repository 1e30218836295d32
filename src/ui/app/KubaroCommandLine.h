// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

// The program's options, --help and --version, answered before any window is made, so that they
// also work without a display.
class KubaroCommandLine {
 public:
  // --help and --version print their answer and end the program here. An option the program does
  // not know is reported, and the exit status returned; nothing when the game is to start.
  static std::optional<int> Answer(int argc, char** argv);
};
