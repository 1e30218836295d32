#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Hollowmere
# SPDX-License-Identifier: GPL-3.0-or-later
# On a copy of the project: the build's update_translations target reads every translatable text
# and leaves each translations/*.ts as it is (no string lost, every one already there: the
# translations are up to date), and scripts/new-language starts a language with every string of
# the German file, none of them finished.
# Usage: TranslationsKeepTheirStrings.sh SOURCE_DIR
set -euo pipefail
source_dir=$(cd "$1" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAILED: $*"; exit 1; }

copy="$scratch/project"
mkdir "$copy"
if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  (cd "$source_dir" && git ls-files -z | xargs -0 cp --parents -t "$copy")
else
  (cd "$source_dir" && find . -path './build*' -prune -o -path ./.git -prune -o -type f -print0 |
    xargs -0 cp --parents -t "$copy")
fi

cmake -S "$copy" -B "$scratch/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$scratch/build" --target update_translations >"$scratch/update.log" 2>&1 ||
  { cat "$scratch/update.log"; fail "update_translations did not run"; }
for ts in "$source_dir"/translations/kubaro_*.ts; do
  cmp -s "$ts" "$copy/translations/$(basename "$ts")" || {
    diff "$ts" "$copy/translations/$(basename "$ts")" | head -40
    fail "update_translations changed $(basename "$ts")"
  }
done

bins=$(qtpaths6 --query QT_HOST_BINS 2>/dev/null || echo /usr/lib/qt6/bin)
"$copy/scripts/new-language" fr >/dev/null
grep -q '<TS version="2.1" language="fr">' "$copy/translations/kubaro_fr.ts" || fail "the new file does not name its language"
strings=$(grep -c '<source>' "$copy/translations/kubaro_de.ts")
report=$("$bins/lrelease" "$copy/translations/kubaro_fr.ts" -qm "$scratch/fr.qm")
grep -q "Ignored $strings untranslated source text(s)" <<<"$report" ||
  fail "the new language should start with all $strings strings unfinished: $report"
[ "$(grep -c 'type="unfinished"' "$copy/translations/kubaro_fr.ts")" -eq "$strings" ] ||
  fail "not every string of the new language is unfinished"
echo "update_translations keeps all $strings strings; a new language starts with all of them unfinished"
