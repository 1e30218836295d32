// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
// Plays the part of one running copy of the game for the concurrent recording test:
//   kubaro_recording_helper STORE START_FILE NAME SCORE [NAME SCORE ...]
// waits until START_FILE exists, then records each NAME SCORE as a finished one-player game.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>

#include "core/records/FinishedGameRecord.h"
#include "core/records/SheetsThatAddUp.h"
#include "core/records/TopTenTable.h"

namespace {

bool WaitForStart(const std::filesystem::path& startFile) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!std::filesystem::exists(startFile)) {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return true;
}

}  // namespace

using kubaro::testing_support::AddingUp;

int main(int argc, char** argv) {
  if (argc < 5 || argc % 2 != 1) {
    std::cerr << "usage: kubaro_recording_helper STORE START_FILE NAME SCORE [NAME SCORE ...]\n";
    return 2;
  }
  if (!WaitForStart(argv[2])) return 3;
  try {
    for (int arg = 3; arg + 1 < argc; arg += 2) {
      const auto score = static_cast<std::int16_t>(std::atoi(argv[arg + 1]));
      const auto failure =
          kubaro::RecordFinishedGame(
              argv[1],
              {kubaro::GameMode::Regular, {AddingUp(kubaro::GameMode::Regular, {argv[arg], score})}, kubaro::NowUtc()})
              .Failure;
      if (failure) {
        std::cerr << *failure << '\n';
        return 1;
      }
    }
  } catch (const kubaro::StoreError& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
  return 0;
}
