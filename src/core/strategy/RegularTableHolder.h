// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <future>
#include <mutex>

#include "RegularTable.h"

// The Regular table, worked out on a thread of its own the first time it is wanted, so that no
// window waits for it: ask Ready() and take the table once it says yes, or Wait() for it.
//
//   RegularTableHolder holder;
//   holder.Start();                         // returns at once
//   if (holder.Ready()) Advise(holder.Wait(), ...);
namespace kubaro::strategy {

class RegularTableHolder {
 public:
  explicit RegularTableHolder(unsigned openLimit = AllOpen, int threads = 2);
  ~RegularTableHolder();
  RegularTableHolder(const RegularTableHolder&) = delete;
  RegularTableHolder& operator=(const RegularTableHolder&) = delete;

  // Starts the computation unless it has started already.
  void Start();
  bool Ready() const;
  // Starts the computation if need be and blocks until the table is there; rethrows its failure.
  const RegularTable& Wait();

 private:
  const unsigned openLimit_;
  const int threads_;
  mutable std::mutex mutex_;
  std::shared_future<RegularTable> table_;
};

}  // namespace kubaro::strategy
