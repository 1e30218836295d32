#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Hollowmere
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program on a virtual X screen, waits for its main window and saves a picture of
# the screen.
# Usage: RealWindowShot.sh PROGRAM PLAY_FOLDER OUTPUT.png
set -euo pipefail
source "$(dirname "$(realpath "$0")")/../../RealWindowSupport.sh"
program=$1 play=$2 shot=$3
require_tools Xvfb xwininfo import
begin_on_virtual_screen
mkdir -p "$(dirname "$shot")"
rm -f "$shot"

if [ -d "$play" ]; then cd "$play"; fi
"$program" &
pid=$!
pids+=("$pid")

for _ in $(seq 1 300); do
  if xwininfo -root -tree 2>/dev/null | grep -q '"Kubaro!"'; then break; fi
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "the program ended before its window showed"
    exit 1
  fi
  sleep 0.1
done
xwininfo -root -tree | grep -q '"Kubaro!"' || { echo "no window \"Kubaro!\" appeared"; exit 1; }
sleep 1  # let it paint
import -window root "$shot"
[ -s "$shot" ] || { echo "no screenshot written"; exit 1; }
kill -0 "$pid" || { echo "the program ended"; exit 1; }
echo "screenshot: $shot"
