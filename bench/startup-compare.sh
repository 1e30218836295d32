#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Hollowmere
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of two builds against each other, interleaved in one session so that both meet the same
# machine: each round runs the main window and the empty window of one build, then of the other,
# the first build alternating. Prints each build's medians and ratios to its own empty window, and
# callgrind's instruction count to the first frame of each main window (the same on a busy machine).
# Usage: bench/startup-compare.sh OLD_BUILD_DIR NEW_BUILD_DIR [RUNS]      (RUNS default: 21)
set -euo pipefail
old=$(cd "$1" && pwd)
new=$(cd "$2" && pwd)
runs=${3:-21}
for build in "$old" "$new"; do
  [ -x "$build/bench/kubaro_startup_probe" ] || { echo "no $build/bench/kubaro_startup_probe" >&2; exit 1; }
done
[ -x /usr/bin/time ] || { echo "no /usr/bin/time: run scripts/setup" >&2; exit 1; }

if [ "${KUBARO_BENCH_ON_SCREEN:-}" != 1 ]; then
  exec env KUBARO_BENCH_ON_SCREEN=1 xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$old" "$new" "$runs"
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/runtime" "$scratch/old" "$scratch/new"
export XDG_RUNTIME_DIR=$scratch/runtime XDG_DATA_HOME=$scratch/data QT_QPA_PLATFORM=xcb
cd "$scratch"

# One run of BUILD's probe in MODE: appends the first paint and CPU (ms) and peak RSS (KiB) to
# NAME-MODE.ms, .cpu and .rss.
measure() {
  local name=$1 build=$2 mode=$3; shift 3
  /usr/bin/time -v -o "$scratch/time.txt" "$build/bench/kubaro_startup_probe" "$mode" "$@" >"$scratch/out.txt"
  sed -n 's/^first_paint_ms=\([0-9.]*\).*/\1/p' "$scratch/out.txt" >>"$scratch/$name-$mode.ms"
  sed -n 's/.* cpu_ms=\([0-9.]*\).*/\1/p' "$scratch/out.txt" >>"$scratch/$name-$mode.cpu"
  sed -n 's/.*Maximum resident set size (kbytes): //p' "$scratch/time.txt" >>"$scratch/$name-$mode.rss"
}

median() { sort -n "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Warm-up: each build makes its store and tells its window's size; all probes reach the page cache.
declare -A size
for name in old new; do
  build=${!name}
  size[$name]=$("$build/bench/kubaro_startup_probe" main "$scratch/$name" | sed -n 's/.* window=//p')
  [ -n "${size[$name]}" ] || { echo "the $name main window did not paint" >&2; exit 1; }
  "$build/bench/kubaro_startup_probe" empty "${size[$name]}" >/dev/null
done

# Which build goes first alternates from round to round, so neither always starts on a machine
# the other has just warmed.
for round in $(seq 1 "$runs"); do
  order="old new"
  [ $((round % 2)) = 0 ] && order="new old"
  for name in $order; do
    measure "$name" "${!name}" main "$scratch/$name"
    measure "$name" "${!name}" empty "${size[$name]}"
  done
done

# The probe's own process: a child it forks reports its own count too.
instructions() {
  valgrind --tool=callgrind --callgrind-out-file="$scratch/callgrind.%p" "$@" >/dev/null 2>"$scratch/valgrind.txt"
  local pid
  pid=$(sed -n 's/^==\([0-9]*\)== Command:.*/\1/p' "$scratch/valgrind.txt" | head -1)
  sed -n "s/^==$pid== Collected : *\([0-9]*\).*/\1/p" "$scratch/valgrind.txt"
}

echo "runs: $runs each, interleaved, $(uptime | sed 's/.*load/load/')"
printf '%-5s %-7s %12s %12s %14s   %s\n' "" "" "first paint" "CPU" "peak RSS" "main / empty (paint, CPU, RSS)"
for name in old new; do
  for mode in main empty; do
    awk -v n="$name" -v m="$mode" -v a="$(median "$scratch/$name-$mode.ms")" -v c="$(median "$scratch/$name-$mode.cpu")" \
        -v e="$(median "$scratch/$name-$mode.rss")" \
      'BEGIN { printf "%-5s %-7s %9.1f ms %9.1f ms %10d KiB\n", n, m, a, c, e }'
  done
  awk -v n="$name" -v a="$(median "$scratch/$name-main.ms")" -v b="$(median "$scratch/$name-empty.ms")" \
      -v c="$(median "$scratch/$name-main.cpu")" -v d="$(median "$scratch/$name-empty.cpu")" \
      -v e="$(median "$scratch/$name-main.rss")" -v f="$(median "$scratch/$name-empty.rss")" \
    'BEGIN { printf "%-5s ratios  %45s %5.2f %5.2f %5.2f\n", n, "", a / b, c / d, e / f }'
done
if command -v valgrind >/dev/null; then
  for name in old new; do
    echo "$name main window: $(instructions "${!name}/bench/kubaro_startup_probe" main "$scratch/$name") instructions to the first frame (callgrind)"
  done
fi
