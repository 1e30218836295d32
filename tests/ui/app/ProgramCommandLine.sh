#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Hollowmere
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's command line: --version and --help answer without a window, also without a
# display; without a display the program ends with one clear line and a non-zero status instead of
# aborting; an option it does not know is reported.
# Usage: ProgramCommandLine.sh PROGRAM VERSION
set -uo pipefail
program=$1 version=$2
scratch=$(mktemp -d)
mkdir -m 700 "$scratch/runtime"
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

# Runs the program with no display at all, plus the given variables; sets status, out and err.
run() {
  local -a variables=()
  while [ $# -gt 0 ] && [[ $1 == *=* ]]; do variables+=("$1"); shift; done
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$scratch/runtime" \
    XDG_DATA_HOME="$scratch/data" "${variables[@]}" "$program" "$@" >"$scratch/out" 2>"$scratch/err"
  status=$?
  out=$(cat "$scratch/out") err=$(cat "$scratch/err")
}

# As GNU programs: the version on the first line, then the copyright and the licence.
for option in --version -v; do
  run "$option"
  [ "$status" -eq 0 ] && [ "$(head -n 1 <<<"$out")" = "kubaro $version" ] &&
    grep -qx 'Copyright (C) 2026 Hollowmere' <<<"$out" &&
    grep -qx 'License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.' <<<"$out" &&
    [ -z "$err" ] || fail "$option: status $status, printed '$out', errors '$err'"
done

for option in --help -h; do
  run "$option"
  [ "$status" -eq 0 ] && grep -q -- '--version' <<<"$out" && grep -q '^Usage: ' <<<"$out" ||
    fail "$option: status $status, printed '$out'"
done

run --bogus
[ "$status" -eq 1 ] && grep -q "unknown option 'bogus'" <<<"$err" || fail "--bogus: status $status, errors '$err'"

# No display: none named, one named that is not there, and a Wayland one that is not there.
no_display="kubaro: no display to show the game on (is DISPLAY or WAYLAND_DISPLAY set?)"
for case in "" "DISPLAY=:4711" "QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=kubaro-test-none"; do
  # shellcheck disable=SC2086 # the case is a list of variables
  run $case
  [ "$status" -eq 1 ] && [ "$err" = "$no_display" ] ||
    fail "no display (${case:-nothing set}): status $status, errors '$err'"
done

[ "$failures" -eq 0 ] || exit 1
echo "command line answered; no display reported in one line"
