// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableDriver.h"

namespace kubaro {

// Turns a decided move into table clicks and carries each one out. A die click toggles a mark
// instead of setting it, so the calls fit only the situation they were made from.
std::vector<TableCall> CallsFor(const ComputerMove& move, const TableSituation& now) {
  if (move.What == ComputerMove::Kind::Score) return {{TableCall::Kind::Category, move.Category}};
  std::vector<TableCall> calls;
  for (int die = 1; die <= DiceTotal; ++die) {
    // The table counts dice from 1 and the move from 0: die 3 compares Kept[3] with Keep[2].
    if (now.Kept[die] != move.Keep[die - 1]) calls.push_back({TableCall::Kind::ToggleDie, die});
  }
  calls.push_back({TableCall::Kind::Roll, 0});
  return calls;
}

void Perform(GameTable& table, const TableCall& call) {
  switch (call.What) {
    case TableCall::Kind::ToggleDie: table.DiceClick(call.Target); break;
    case TableCall::Kind::Roll: table.RollClick(); break;
    case TableCall::Kind::Category: table.CategoryClick(call.Target); break;
  }
}

}  // namespace kubaro
