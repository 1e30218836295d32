// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RegularTableHolder.h"

namespace kubaro::strategy {

RegularTableHolder::RegularTableHolder(unsigned openLimit, int threads) : openLimit_(openLimit), threads_(threads) {}

// A computation still running is waited for: it reads nothing of the holder, but its thread must end.
RegularTableHolder::~RegularTableHolder() {
  if (table_.valid()) table_.wait();
}

void RegularTableHolder::Start() {
  const std::lock_guard lock(mutex_);
  if (table_.valid()) return;
  table_ = std::async(std::launch::async, [limit = openLimit_, threads = threads_] {
             return RegularTable::Compute(limit, threads);
           }).share();
}

bool RegularTableHolder::Ready() const {
  const std::lock_guard lock(mutex_);
  return table_.valid() && table_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

const RegularTable& RegularTableHolder::Wait() {
  Start();
  std::shared_future<RegularTable> table;
  {
    const std::lock_guard lock(mutex_);
    table = table_;
  }
  return table.get();
}

}  // namespace kubaro::strategy
