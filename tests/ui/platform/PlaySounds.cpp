// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own sound player, alone: plays each file given, one after another, the given
// milliseconds apart (a later one may cut off the one before), and ends 2.5 s after the last.
// Usage: kubaro_play_sounds MILLISECONDS FILE...
#include <chrono>
#include <cstdlib>
#include <thread>

#include "ui/platform/WavePlayer.h"

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  const auto apart = std::chrono::milliseconds(std::atoi(argv[1]));
  WavePlayer player;
  for (int file = 2; file < argc; ++file) {
    player.Play(argv[file]);
    std::this_thread::sleep_for(file + 1 < argc ? apart : std::chrono::milliseconds(2500));
  }
  return 0;
}
