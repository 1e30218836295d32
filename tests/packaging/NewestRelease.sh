#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Hollowmere
# SPDX-License-Identifier: GPL-3.0-or-later
# The newest release of the installed metainfo is the version the project builds.
# Usage: NewestRelease.sh METAINFO PROJECT_VERSION
set -euo pipefail
command -v appstreamcli >/dev/null 2>&1 || { echo "missing tool: appstreamcli (scripts/setup installs it)"; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
appstreamcli metainfo-to-news "$1" "$scratch/NEWS"
newest=$(sed -n 's/^Version //p' "$scratch/NEWS" | head -n 1)
[ "$newest" = "$2" ] || { echo "FAILED: the newest release of the metainfo is '$newest', the project's version $2"; exit 1; }
echo "newest release: $newest"
