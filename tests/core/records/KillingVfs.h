// SPDX-FileCopyrightText: 2026 Hollowmere
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Makes this process's SQLite kill it with SIGKILL just before its Nth change to a file once armed:
// a write, a truncation, a sync or a deletion, counted over every connection. A test that runs it
// with N = 1, 2, ... stops a unit of work at each of its steps, as a crash or a power cut would.
namespace kubaro::testing_support {

// Puts the counting layer under every connection opened after it; call once, before any is opened.
void InstallKillingVfs();
// From now on the Nth change kills the process; 0 never does.
void KillAtChange(int n);

}  // namespace kubaro::testing_support
