#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Hollowmere
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up against its floor, a bare Qt Widgets window showing one line of text (kubaro_bare_window,
# none of the game's libraries): time from process start to the first paint and peak resident
# memory, each the median of RUNS runs of the probes in turn under one X server, the main window
# finding the store a first start wrote. A third line, "text floor", is an empty window of the
# game's own build plus the store reads and the one line of text that any start-up of this program
# makes: how much of the budget those take before the window's own controls, fonts and artwork.
# Usage: bench/startup.sh [RUNS] [BUILD_DIR]      (defaults: 15, build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-15}
build=$(cd "${2:-$root/build}" && pwd)
probe=$build/bench/kubaro_startup_probe
bare=$build/bench/kubaro_bare_window
for program in "$probe" "$bare"; do
  [ -x "$program" ] || { echo "no $program: build first (scripts/build build)" >&2; exit 1; }
done
[ -x /usr/bin/time ] || { echo "no /usr/bin/time: run scripts/setup" >&2; exit 1; }

if [ "${KUBARO_BENCH_ON_SCREEN:-}" != 1 ]; then
  exec env KUBARO_BENCH_ON_SCREEN=1 xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$runs" "$build"
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/runtime" "$scratch/store"
export XDG_RUNTIME_DIR=$scratch/runtime XDG_DATA_HOME=$scratch/data QT_QPA_PLATFORM=xcb
cd "$scratch"

# One run: appends the time to first paint and the CPU time until then (ms) and the peak RSS (KiB)
# to MODE.ms, MODE.cpu and MODE.rss. The bare window is a program of its own.
measure() {
  local mode=$1; shift
  local command=("$probe" "$mode")
  [ "$mode" = bare ] && command=("$bare")
  /usr/bin/time -v -o "$scratch/time.txt" "${command[@]}" "$@" >"$scratch/out.txt"
  sed -n 's/^first_paint_ms=\([0-9.]*\).*/\1/p' "$scratch/out.txt" >>"$scratch/$mode.ms"
  sed -n 's/.* cpu_ms=\([0-9.]*\).*/\1/p' "$scratch/out.txt" >>"$scratch/$mode.cpu"
  sed -n 's/.*Maximum resident set size (kbytes): //p' "$scratch/time.txt" >>"$scratch/$mode.rss"
}

median() { sort -n "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# A whole first start writes the store as a player's first start does; the counted runs find it,
# as every later start does. The warm-up also brings the programs into the page cache and tells
# the main window's size.
size=$("$probe" first "$scratch/store" | sed -n 's/^window=//p')
[ -n "$size" ] || { echo "the main window did not show" >&2; exit 1; }
[ -s "$scratch/store/settings.sqlite" ] || { echo "the first start wrote no store" >&2; exit 1; }
"$probe" main "$scratch/store" >/dev/null
"$bare" "$size" >/dev/null
"$probe" text "$size" "$scratch/store" >/dev/null

for _ in $(seq 1 "$runs"); do
  measure main "$scratch/store"
  measure bare "$size"
  measure text "$size" "$scratch/store"
done

echo "runs: $runs each, window $size, $(uptime | sed 's/.*load/load/')"
printf '%-14s %12s %12s %14s   %s\n' "" "first paint" "CPU" "peak RSS" "ratios to the bare window"
bareMs=$(median "$scratch/bare.ms") bareCpu=$(median "$scratch/bare.cpu") bareRss=$(median "$scratch/bare.rss")
for mode in main text bare; do
  case $mode in main) label="main window" ;; text) label="text floor" ;; bare) label="bare window" ;; esac
  awk -v l="$label" -v a="$(median "$scratch/$mode.ms")" -v c="$(median "$scratch/$mode.cpu")" \
      -v e="$(median "$scratch/$mode.rss")" -v b="$bareMs" -v d="$bareCpu" -v f="$bareRss" \
    'BEGIN { printf "%-14s %9.1f ms %9.1f ms %10d KiB   %5.2f %5.2f %5.2f\n", l, a, c, e, a / b, c / d, e / f }'
done
echo "budget: main window at most 1.20 x the bare window's first paint and peak RSS"
