// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
// kubaro-strategy: works out the Regular table from nothing, answers a situation if one is given,
// and ends with the expected final score of best play and the time the table took.
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "StrategyCommandLine.h"

namespace {

using namespace kubaro::strategy;

void PrintChoices(const RegularTable& table, const RegularSituation& situation) {
  for (const auto& choice : RankChoices(table, situation)) {
    std::printf("%10.4f  %s\n", choice.Value, DescribeChoice(choice, situation.Dice).c_str());
  }
}

int Run(const StrategyRequest& request) {
  if (request.Help) {
    std::fputs(StrategyUsage().c_str(), stdout);
    return 0;
  }
  const auto start = std::chrono::steady_clock::now();
  const RegularTable table = RegularTable::Compute(AllOpen, request.Threads);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  if (request.Situation) {
    if (const auto error = SituationError(table, *request.Situation)) {
      std::fprintf(stderr, "kubaro-strategy: %s\n", error->c_str());
      return 2;
    }
    PrintChoices(table, *request.Situation);
  }
  std::printf("Regular optimum: %.4f points, table in %.2f s\n", table.Optimum(), took.count());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(ParseStrategyArguments(std::vector<std::string>(argv + 1, argv + argc)));
  } catch (const std::invalid_argument& error) {
    std::fprintf(stderr, "kubaro-strategy: %s\nTry --help.\n", error.what());
    return 2;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "kubaro-strategy: %s\n", error.what());
    return 1;
  }
}
