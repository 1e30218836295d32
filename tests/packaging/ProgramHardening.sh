#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Hollowmere
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks every program of the package for Debian's hardening: position-independent, full RELRO
# with immediate binding, the stack protector and fortified libc calls.
# Usage: ProgramHardening.sh OUT_DIR
set -euo pipefail
command -v readelf >/dev/null 2>&1 || { echo "missing tool: readelf (scripts/setup installs it)"; exit 1; }
deb=$(ls "$1"/*.deb)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dpkg-deb -x "$deb" "$scratch"
failures=0
check() {
  local message=$1; shift
  "$@" || { echo "FAILED: $message"; failures=$((failures + 1)); }
}
programs=0
while IFS= read -r -d '' file; do
  [ "$(head -c 4 "$file" | od -An -tx1 | tr -d ' ')" = 7f454c46 ] || continue
  programs=$((programs + 1))
  name=${file#$scratch}
  dynamic=$(readelf -dW "$file")
  symbols=$(readelf --dyn-syms -W "$file")
  check "$name is not position-independent" grep -q 'Flags:.* PIE' <<<"$dynamic"
  check "$name has no RELRO" grep -q 'GNU_RELRO' <(readelf -lW "$file")
  check "$name binds lazily, not at once" grep -q -e 'BIND_NOW' -e 'Flags:.* NOW' <<<"$dynamic"
  check "$name has no stack protector" grep -q ' __stack_chk_fail' <<<"$symbols"
  check "$name calls no fortified libc function" grep -q -E ' __[a-z0-9_]+_chk(@|$)' <<<"$(grep -v __stack_chk_fail <<<"$symbols")"
done < <(find "$scratch/usr" -type f -print0)
[ "$programs" -gt 0 ] || { echo "FAILED: the package holds no program"; exit 1; }
[ "$failures" -eq 0 ] || exit 1
echo "$programs programs hardened"
