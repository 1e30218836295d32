#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Hollowmere
# SPDX-License-Identifier: GPL-3.0-or-later
# Every C++ source of the project is laid out as .clang-format says (clang-format --dry-run
# --Werror names each line that differs). `clang-format -i FILE` lays a file out.
# Usage: FormatMatches.sh SOURCE_DIR
set -euo pipefail
command -v clang-format >/dev/null 2>&1 || { echo "missing tool: clang-format (scripts/setup installs it)"; exit 1; }
cd "$1"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  list() { git ls-files -z '*.cpp' '*.h'; }
else
  list() { find . -path './build*' -prune -o -path ./.git -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print0; }
fi
list | xargs -0 clang-format --dry-run --Werror
echo "every C++ source matches .clang-format"
