#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Hollowmere
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the installed program the way the desktop does from its launcher: in the folder that
# the launcher's Path= names, with the command of its Exec=. That folder must hold the clip,
# the read-me and the sample sounds, and the program must come up and keep running there.
set -euo pipefail
prefix=$1
launcher=$prefix/share/applications/com.hollowmere.Kubaro.desktop

field() { sed -n "s/^$1=//p" "$launcher" | head -n 1; }
workdir=$(field Path)
command=$(field Exec)

fail() { echo "FAIL: $*" >&2; exit 1; }
[ "$workdir" = "$prefix/share/kubaro" ] || fail "Path= is '$workdir', not the installed data folder"
[ "$command" = kubaro ] || fail "Exec= is '$command'"
for file in kubaro.avi Readme.doc roll.wav kubaro.wav gameover.wav; do
  [ -s "$workdir/$file" ] || fail "$file is missing from $workdir"
done
[ -x "$prefix/bin/kubaro" ] || fail "the program is not installed in $prefix/bin"
[ -s "$prefix/share/icons/hicolor/scalable/apps/com.hollowmere.Kubaro.svg" ] || fail "the icon is missing"

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
cd "$workdir"
status=0
HOME=$home XDG_DATA_HOME=$home/data PATH="$prefix/bin:$PATH" timeout 5 "$command" || status=$?
# 124: still running when the timeout ended it, as a game waiting for its players should be.
[ "$status" -eq 124 ] || fail "the program ended with status $status instead of running"
[ -s "$home/data/Hollowmere/Kubaro/settings.sqlite" ] || fail "the program made no store in the player's data folder"
echo "installed program runs in $workdir"
