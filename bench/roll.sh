#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Hollowmere
# SPDX-License-Identifier: GPL-3.0-or-later
# The CPU time of one roll on a real window under Xvfb, pacing aside (median over ROLLS rolls).
# Usage: bench/roll.sh [ROLLS] [BUILD_DIR]      (defaults: 600, build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
rolls=${1:-600}
build=$(cd "${2:-$root/build}" && pwd)
probe=$build/bench/kubaro_roll_probe
[ -x "$probe" ] || { echo "no $probe: build first (scripts/build build)" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/runtime"
export XDG_RUNTIME_DIR=$scratch/runtime XDG_DATA_HOME=$scratch/data QT_QPA_PLATFORM=xcb
cd "$scratch"
xvfb-run -a -s "-screen 0 1024x768x24" "$probe" "$rolls"
echo "budget: under 2000 us a roll; $(uptime | sed 's/.*load/load/')"
