#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Hollowmere
# SPDX-License-Identifier: GPL-3.0-or-later
# Every file of the project names its copyright and licence, in its own lines or in .reuse/dep5,
# and every licence named has its text under LICENSES/: `reuse lint` (Debian's reuse) passes.
# scripts/add-licence-lines adds the lines to the files that can carry them.
# Usage: ReuseLint.sh SOURCE_DIR
set -euo pipefail
command -v reuse >/dev/null 2>&1 || { echo "missing tool: reuse (scripts/setup installs it)"; exit 1; }
cd "$1"
reuse lint
