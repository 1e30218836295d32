#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source, script, CMake and test file of the project names its licence on its first line
# (the second after a script's #! line): "SPDX-License-Identifier: GPL-3.0-or-later".
# Usage: SourceLicenceLines.sh SOURCE_DIR
set -euo pipefail
cd "$1"
# The files in the repository; a source tree without its history is searched, less build folders.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  list() { git ls-files -z; }
else
  list() { find . -path './build*' -prune -o -path ./.git -prune -o -type f -printf '%P\0'; }
fi
missing=0
checked=0
while IFS= read -r -d '' file; do
  [ -f "$file" ] || continue
  first=$(head -n 1 "$file")
  case "$file" in
    *.cpp | *.h | *.h.in | *.hpp | *.c | CMakeLists.txt | */CMakeLists.txt | *.cmake | *.sh) ;;
    *) [[ $first == '#!'* ]] || continue ;;
  esac
  checked=$((checked + 1))
  line=$first
  [[ $first == '#!'* ]] && line=$(sed -n 2p "$file")
  if [[ $line != *"SPDX-License-Identifier: GPL-3.0-or-later"* ]]; then
    echo "no licence line: $file"
    missing=$((missing + 1))
  fi
done < <(list)
[ "$checked" -gt 0 ] || { echo "FAILED: no source file found in $1"; exit 1; }
[ "$missing" -eq 0 ] || { echo "FAILED: $missing of $checked source files lack the line 'SPDX-License-Identifier: GPL-3.0-or-later'"; exit 1; }
echo "$checked source files name their licence"
