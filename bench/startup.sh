#!/usr/bin/env bash
# Start-up against the floor of an empty window: time from process start to the first paint and
# peak resident memory, each the median of RUNS runs of the two probes in turn under one X server.
# Usage: bench/startup.sh [RUNS] [BUILD_DIR]      (defaults: 15, build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-15}
build=$(cd "${2:-$root/build}" && pwd)
probe=$build/bench/kubaro_startup_probe
[ -x "$probe" ] || { echo "no $probe: build first (scripts/build build)" >&2; exit 1; }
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
# to MODE.ms, MODE.cpu and MODE.rss.
measure() {
  local mode=$1; shift
  /usr/bin/time -v -o "$scratch/time.txt" "$probe" "$mode" "$@" >"$scratch/out.txt"
  sed -n 's/^first_paint_ms=\([0-9.]*\).*/\1/p' "$scratch/out.txt" >>"$scratch/$mode.ms"
  sed -n 's/.* cpu_ms=\([0-9.]*\).*/\1/p' "$scratch/out.txt" >>"$scratch/$mode.cpu"
  sed -n 's/.*Maximum resident set size (kbytes): //p' "$scratch/time.txt" >>"$scratch/$mode.rss"
}

median() { sort -n "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# A first start makes the store; the counted runs start with it in place, as every later start does.
# The warm-up also brings both into the page cache and tells the main window's size.
size=$("$probe" main "$scratch/store" | sed -n 's/.* window=//p')
[ -n "$size" ] || { echo "the main window did not paint" >&2; exit 1; }
"$probe" empty "$size" >/dev/null

for _ in $(seq 1 "$runs"); do
  measure main "$scratch/store"
  measure empty "$size"
done

mainMs=$(median "$scratch/main.ms") emptyMs=$(median "$scratch/empty.ms")
mainCpu=$(median "$scratch/main.cpu") emptyCpu=$(median "$scratch/empty.cpu")
mainRss=$(median "$scratch/main.rss") emptyRss=$(median "$scratch/empty.rss")
echo "runs: $runs each, window $size, $(uptime | sed 's/.*load/load/')"
printf '%-14s %12s %12s %14s\n' "" "first paint" "CPU" "peak RSS"
printf '%-14s %9.1f ms %9.1f ms %10d KiB\n' "main window" "$mainMs" "$mainCpu" "$mainRss" \
  "empty window" "$emptyMs" "$emptyCpu" "$emptyRss"
awk -v a="$mainMs" -v b="$emptyMs" -v c="$mainCpu" -v d="$emptyCpu" -v e="$mainRss" -v f="$emptyRss" \
  'BEGIN { printf "%-14s %12.2f %12.2f %14.2f   (budget: first paint and peak RSS 1.20)\n", "ratio", a / b, c / d, e / f }'
