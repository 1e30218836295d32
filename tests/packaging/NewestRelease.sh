#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Hollowmere
# SPDX-License-Identifier: GPL-3.0-or-later
# The newest release of the installed metainfo is the version the project builds, and its notes
# are those of that release in NEWS.md, where they are written.
# Usage: NewestRelease.sh METAINFO PROJECT_VERSION NEWS
set -euo pipefail
command -v appstreamcli >/dev/null 2>&1 || { echo "missing tool: appstreamcli (scripts/setup installs it)"; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
appstreamcli metainfo-to-news "$1" "$scratch/NEWS"
newest=$(sed -n 's/^Version //p' "$scratch/NEWS" | head -n 1)
[ "$newest" = "$2" ] || { echo "FAILED: the newest release of the metainfo is '$newest', the project's version $2"; exit 1; }
# NEWS.md's section of the release: each note's first line, without its "- " and backticks.
written=$(awk -v heading="## $2 (" 'index($0, heading) == 1 { on = 1; next } /^## / { on = 0 } on && /^- / { print substr($0, 3) }' "$3" | tr -d '`')
[ -n "$written" ] || { echo "FAILED: NEWS.md has no notes for $2"; exit 1; }
text=$(sed -e 's/&#59;/;/g' -e 's/&#91;/[/g' -e 's/&#93;/]/g' -e 's/&lt;/</g' -e 's/&gt;/>/g' -e 's/&amp;/\&/g' "$1")
while IFS= read -r note; do
  grep -qF -- "$note" <<<"$text" || { echo "FAILED: the metainfo lacks the note '$note'"; exit 1; }
done <<<"$written"
[ "$(grep -c '<li>' <<<"$(sed -n "/<release version=\"$2\"/,/<\/release>/p" "$1")")" -eq "$(wc -l <<<"$written")" ] ||
  { echo "FAILED: the metainfo's release $2 does not have NEWS.md's notes"; exit 1; }
echo "newest release: $newest"
