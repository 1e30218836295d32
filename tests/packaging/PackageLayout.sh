#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Hollowmere
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the package with dpkg into a scratch root and checks what it installed: the same files
# as the install rules put under a prefix (the program in /usr/games), every program stripped with
# its debug symbols in the debug-symbols package and a manual page of its own, the copyright in
# Debian's machine-readable format and the changelog of this version. Then removes it: nothing of
# it may stay behind.
# Usage: PackageLayout.sh OUT_DIR PREFIX
set -euo pipefail
out=$(realpath "$1") prefix=$(realpath "$2")
for tool in dpkg dpkg-deb readelf man; do
  command -v "$tool" >/dev/null 2>&1 || { echo "missing tool: $tool (scripts/setup installs it)"; exit 1; }
done
deb=$(ls "$out"/*.deb) ddeb=$(ls "$out"/*.ddeb)
name=$(dpkg-deb -f "$deb" Package) version=$(dpkg-deb -f "$deb" Version)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
check() {
  local message=$1; shift
  "$@" || { echo "FAILED: $message"; failures=$((failures + 1)); }
}

root=$scratch/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
# Its dependencies are not in the scratch root: dpkg is told to go on without them.
dpkg_in_root() {
  dpkg --root="$root" --log=/dev/null --force-depends --force-not-root "$@" >"$scratch/dpkg.log" 2>&1 ||
    { cat "$scratch/dpkg.log"; echo "FAILED: dpkg $*"; exit 1; }
}
dpkg_in_root -i "$deb"
dpkg-deb -x "$ddeb" "$scratch/dbgsym"
usr=$root/usr

# The package holds what the install rules install under a prefix; only the program's folder and
# what is the package's own (its changelog, its lintian overrides) differ.
(cd "$prefix" && find . ! -type d | sed 's|^\./bin/|./games/|' | sort) >"$scratch/rules"
(cd "$usr" && find . ! -type d | grep -v -e "^\./share/doc/$name/changelog.gz\$" -e "^\./share/lintian/overrides/$name\$" | sort) >"$scratch/package"
check "the package and the install rules install different files" \
  diff -u "$scratch/rules" "$scratch/package"
check "the package has a /usr/bin; games belong in /usr/games" test ! -e "$usr/bin"

is_elf() { [ "$(head -c 4 "$1" | od -An -tx1 | tr -d ' ')" = 7f454c46 ]; }
stripped() { ! readelf -SW "$1" | grep -q -e ' \.symtab ' -e ' \.debug_'; }
has_debug_symbols() {
  local id
  id=$(readelf -nW "$1" | sed -n 's/.*Build ID: //p')
  [ -n "$id" ] && [ -s "$scratch/dbgsym/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug" ]
}
elf_count=0
while IFS= read -r -d '' file; do
  is_elf "$file" || continue
  elf_count=$((elf_count + 1))
  check "${file#$root} is not stripped" stripped "$file"
  check "${file#$root} has no debug symbols in the debug-symbols package" has_debug_symbols "$file"
done < <(find "$usr" -type f -print0)
check "the package holds no program" test "$elf_count" -gt 0

program_count=0
for program in "$usr"/games/*; do
  program_count=$((program_count + 1))
  page=$usr/share/man/man6/$(basename "$program").6.gz
  check "$(basename "$program") has no manual page" test -s "$page"
  check "$(basename "$program")'s manual page has errors" \
    test -z "$(man --warnings -l "$page" 2>&1 >/dev/null)"
done
check "nothing in /usr/games" test "$program_count" -gt 0

copyright=$usr/share/doc/$name/copyright
check "the copyright is not in Debian's machine-readable format" \
  grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$copyright"
check "the copyright does not point to the system's GPL-3 text" \
  grep -q '/usr/share/common-licenses/GPL-3' "$copyright"
check "the system has no GPL-3 text where the copyright points" test -s /usr/share/common-licenses/GPL-3
check "the changelog's newest entry is not this version" \
  test "$(gzip -dc "$usr/share/doc/$name/changelog.gz" | head -n 1)" = "$name ($version) unstable; urgency=medium"

dpkg_in_root --purge "$name"
left=$(find "$usr" ! -type d 2>/dev/null || true)
check "removing the package left files: $left" test -z "$left"

[ "$failures" -eq 0 ] || { echo "$failures checks failed"; exit 1; }
echo "$name $version: $elf_count stripped programs, manual pages, copyright and changelog; removed cleanly"
