// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/strategy/RegularTable.h"

namespace kubaro::testing_support {

// The whole Regular table, worked out once for the test program: it takes a second or two.
inline const strategy::RegularTable& SharedRegularTable() {
  static const strategy::RegularTable table = strategy::RegularTable::Compute();
  return table;
}

}  // namespace kubaro::testing_support
