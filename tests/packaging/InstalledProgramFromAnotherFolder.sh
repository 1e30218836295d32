#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Hollowmere
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the installed program the way a user types `kubaro` in a terminal: from a folder that
# holds none of its files, on a virtual X screen under a window manager. The program must find its
# About clip, its read-me and a sample sound named without a folder in its installed data folder,
# and its window must carry the launcher's icon and window class.
# Usage: InstalledProgramFromAnotherFolder.sh PREFIX
set -euo pipefail
source "$(dirname "$(realpath "$0")")/../RealWindowSupport.sh"
source "$(dirname "$(realpath "$0")")/../SoundServerSupport.sh"
prefix=$(realpath "$1")
require_tools Xvfb openbox xdotool xprop strace sqlite3 pulseaudio pactl
data=$prefix/share/kubaro
launcher=$prefix/share/applications/com.hollowmere.Kubaro.desktop
begin_on_virtual_screen
mkdir -p "$scratch/elsewhere" "$scratch/tools" "$scratch/data/Hollowmere/Kubaro"
fail() {
  echo "FAILED: $*"
  [ -s "$scratch/program.log" ] && { echo "the program said:"; cat "$scratch/program.log"; }
  exit 1
}

# The desktop's opener, standing in for xdg-open: it notes what the program asks it to open.
cat >"$scratch/tools/xdg-open" <<OPENER
#!/bin/sh
echo "\$1" >>"$scratch/opened"
OPENER
chmod +x "$scratch/tools/xdg-open"

# Sound on, the roll's sound named as the sample is, without a folder.
options='Software\Hollowmere\Kubaro\Options'
sqlite3 "$scratch/data/Hollowmere/Kubaro/settings.sqlite" "
  CREATE TABLE keys (path TEXT PRIMARY KEY COLLATE NOCASE);
  CREATE TABLE vals (key TEXT NOT NULL COLLATE NOCASE, name TEXT NOT NULL COLLATE NOCASE, data,
                     PRIMARY KEY (key, name));
  INSERT INTO keys VALUES ('$options');
  INSERT INTO vals VALUES ('$options', 'Sound', '1'), ('$options', 'DiceRollSound', 'roll.wav');"

export PATH=$scratch/tools:$prefix/bin:$PATH
cd "$scratch/elsewhere"
start_window_manager || fail "openbox did not start"
# A sound server to play to, as on a desktop: the sound is read from the data folder to be played.
started=0
start_sound_server "$scratch/sound" || started=$?
pids+=("$sound_server")
[ "$started" -eq 0 ] || fail "the sound server did not start"
strace -f -e trace=openat -o "$scratch/files" kubaro >"$scratch/program.log" 2>&1 &
pids+=($!)

# Waits up to ten seconds for the program to have opened this file.
opened_file() {
  for _ in $(seq 1 100); do
    grep -q "openat(.*\"$1\", O_RDONLY.*) = [0-9]" "$scratch/files" && return 0
    sleep 0.1
  done
  return 1
}
main=$(find_window 'Kubaro!') || fail "the main window did not show"
wm_class=$(xprop -id "$main" WM_CLASS | sed -n 's/.*, "\(.*\)"$/\1/p')
startup_class=$(sed -n 's/^StartupWMClass=//p' "$launcher")
[ -n "$startup_class" ] && [ "$wm_class" = "$startup_class" ] ||
  fail "the window's class '$wm_class' is not the launcher's StartupWMClass '$startup_class'"
# Read whole before it is searched: grep -q would stop reading the long picture early, and the
# pipeline would then fail on xprop's broken pipe.
icon=$(xprop -id "$main" _NET_WM_ICON)
[[ $icon == *"Icon ("* ]] || fail "the main window has no icon of its own"

# A roll plays the roll's sound.
activate "$main"
xdotool key F2
setup=$(find_window 'Player screen') || fail "New Game showed no set-up dialog"
activate "$setup"
xdotool key Return
sleep 0.5
activate "$main"
xdotool key space
opened_file "$data/roll.wav" || fail "the roll's sound was not loaded from $data"

help_item "$main" 1
find_window 'Kubaro!' "$main" >/dev/null || fail "Help, About showed no About box"
opened_file "$data/kubaro.avi" || fail "the About box did not open its clip from $data"

help_item "$main" 2
for _ in $(seq 1 100); do [ -s "$scratch/opened" ] && break; sleep 0.1; done
[ "$(cat "$scratch/opened" 2>/dev/null)" = "file://$data/Readme.doc" ] ||
  fail "Read Me asked the desktop to open '$(cat "$scratch/opened" 2>/dev/null)', not $data/Readme.doc"
echo "the program started in $scratch/elsewhere found its clip, read-me and sound in $data"
