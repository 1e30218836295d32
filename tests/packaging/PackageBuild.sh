#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Hollowmere
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian package and its debug-symbols package from the build, into a folder of its own.
# Usage: PackageBuild.sh CPACK_CONFIG OUT_DIR MAINTAINER
set -euo pipefail
config=$1 out=$2 maintainer=$3
for tool in cpack dpkg-deb dpkg-shlibdeps file objcopy; do
  command -v "$tool" >/dev/null 2>&1 || { echo "missing tool: $tool (scripts/setup installs it)"; exit 1; }
done
rm -rf "$out"
cpack --config "$config" -B "$out" -D CPACK_DEBIAN_PACKAGE_MAINTAINER="$maintainer"
ls "$out"/*.deb "$out"/*.ddeb
