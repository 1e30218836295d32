// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "ComputerPlayer.h"
#include "core/game/GameTable.h"

// A computer's move as the clicks a person would make: each die whose keep mark differs from the
// move, then Roll; or the category's button. The window paces these calls; tests make them at once.
//
//   for (const TableCall& call : CallsFor(move, table.Situation())) Perform(table, call);
namespace kubaro {

struct TableCall {
  enum class Kind { ToggleDie, Roll, Category };
  Kind What = Kind::Roll;
  int Target = 0;  // ToggleDie: the die 1..5; Category: the category
  bool operator==(const TableCall&) const = default;
};

std::vector<TableCall> CallsFor(const ComputerMove& move, const TableSituation& now);
void Perform(GameTable& table, const TableCall& call);

}  // namespace kubaro
