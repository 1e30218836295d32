#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Hollowmere
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs lintian on the package and its debug-symbols package: no error, no warning. Its notes
# (I:) are printed; the package's lintian overrides say why those it keeps are there.
# Usage: PackageLintian.sh OUT_DIR
set -euo pipefail
command -v lintian >/dev/null 2>&1 || { echo "missing tool: lintian (scripts/setup installs it)"; exit 1; }
status=0
lintian --allow-root --info --fail-on error,warning "$1"/*.deb "$1"/*.ddeb || status=$?
[ "$status" -eq 0 ] || { echo "FAILED: lintian found errors or warnings"; exit 1; }
echo "lintian: no errors, no warnings"
