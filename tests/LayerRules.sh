#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Hollowmere
# SPDX-License-Identifier: GPL-3.0-or-later
# The rules of the house, checked on the sources so that no change breaks them quietly:
# nothing under src/core includes Qt or anything of src/ui; no window opens the settings store
# (only the wiring place in src/ui/app does); no folder's includes run in a circle.
# Usage: LayerRules.sh SOURCE_ROOT
set -euo pipefail
cd "$1/src"
failures=0
report() { echo "FAILED: $1"; sed 's/^/  /'; failures=$((failures + 1)); }

qt=$(grep -rlE '#include *<Q[A-Za-z]|#include *<Qt' core || true)
[ -z "$qt" ] || report "core files include Qt" <<<"$qt"

upward=$(grep -rlE '#include *"ui/' core || true)
[ -z "$upward" ] || report "core files include the windows' layer" <<<"$upward"

store=$(grep -rlE '#include *[<"][^>"]*(SettingsStore|sqlite3)\.h' ui | grep -v '^ui/app/' || true)
[ -z "$store" ] || report "window files reach the store directly; only ui/app opens it" <<<"$store"

# One edge a line from each folder to each folder it includes from; tsort finds any circle.
edges=$(grep -rEo '#include *"(core|ui)/[a-z]+/' core ui |
  sed -E 's#^([a-z]+/[a-z]+)/[^:]*:\#include *"([a-z]+/[a-z]+)/$#\1 \2#' | awk '$1 != $2' | sort -u)
if ! loop=$(tsort <<<"$edges" 2>&1 >/dev/null) || [ -n "$loop" ]; then
  report "folders include each other in a circle" <<<"$loop"
fi

[ "$failures" = 0 ] && echo "the layers hold"
[ "$failures" = 0 ]
