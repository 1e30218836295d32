#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Hollowmere
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads the real program as a screen reader does, over AT-SPI on a session bus of its own: the
# main window's dice, rolls left, player up and categories have their names, and after a game is
# started and rolled with keys, the dice say their faces.
# Usage: RealWindowScreenReader.sh PROGRAM PLAY_FOLDER
set -euo pipefail
here=$(dirname "$(realpath "$0")")
source "$here/../../RealWindowSupport.sh"
program=$(realpath "$1") play=$2
require_tools Xvfb openbox xdotool dbus-run-session
# Debian's own Python, which has the bindings the package installs.
python=/usr/bin/python3
"$python" -c 'import pyatspi' 2>/dev/null || { echo "missing python3-pyatspi (scripts/setup installs it)"; exit 1; }
begin_on_virtual_screen
start_window_manager || { echo "no window manager"; exit 1; }
if [ -d "$play" ]; then cd "$play"; fi
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0
dbus-run-session -- "$python" "$here/ScreenReader.py" "$program"
