#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Hollowmere
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the metainfo without a home page and with one: both validate, and the home page and the
# screenshot beside it are named exactly when there is a home page.
# Usage: MetainfoHomePage.sh TEMPLATE WRITER_SCRIPT
set -euo pipefail
template=$1 writer=$2
command -v appstreamcli >/dev/null 2>&1 || { echo "missing tool: appstreamcli (scripts/setup installs it)"; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
for homepage in "" "https://kubaro.test/play/"; do
  metainfo=$scratch/com.hollowmere.Kubaro.metainfo.xml
  cmake -DSOURCE="$template" -DOUTPUT="$metainfo" -DHOMEPAGE="$homepage" -P "$writer"
  appstreamcli validate --pedantic --no-net "$metainfo" || { echo "FAILED: home page '$homepage': not valid"; failures=$((failures + 1)); }
  addresses=$(grep -o 'https\?://[^<]*' "$metainfo" | grep -v -e '^https://www.gnu.org' || true)
  if [ -z "$homepage" ]; then
    expected=""
  else
    expected=$(printf '%s\n' "https://kubaro.test/play/screenshots/main-window.png" "$homepage")
  fi
  [ "$addresses" = "$expected" ] || {
    echo "FAILED: home page '$homepage': the metainfo names '$addresses'"
    failures=$((failures + 1))
  }
done
[ "$failures" -eq 0 ] || exit 1
echo "the metainfo names a home page only when it has one"
