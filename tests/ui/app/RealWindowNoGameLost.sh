#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Hollowmere
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the real program on a virtual X screen under the openbox window manager with real mouse
# and key input, and checks that no stray click loses the game in progress: a click into the main
# window while the Top Ten, Options, About, set-up or game-over window is open, and closing that
# window afterwards, leave the score sheet as it was.
# Usage: RealWindowNoGameLost.sh PROGRAM PLAY_FOLDER SHOT_FOLDER
set -euo pipefail
source "$(dirname "$(realpath "$0")")/../../RealWindowSupport.sh"
program=$(realpath "$1") play=$2 shots=$(realpath -m "$3")
require_tools Xvfb openbox xdotool xprop xwininfo import compare convert
begin_on_virtual_screen
mkdir -p "$shots"

fail() {
  echo "FAILED: $*"
  import -window root "$shots/failure.png" 2>/dev/null && echo "screen: $shots/failure.png"
  exit 1
}

settle() { sleep "${1:-0.8}"; }

# Window-relative clicks: the main window's client area starts below its 18-pixel menu bar.
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; }
click_title() { click "$main" 200 35; }  # the "Kubaro!" picture, which does nothing

# The score grid as the main window shows it, with the pointer away from every window.
grid_shot() {
  xdotool mousemove 1 1
  settle
  import -window "$main" "$scratch/window.png"
  convert "$scratch/window.png" -crop 113x353+264+90 +repage "$shots/$1.png"
}

same_grid() {
  local differing
  differing=$(compare -metric AE "$shots/$1.png" "$shots/$2.png" null: 2>&1 || true)
  [ "$differing" = 0 ]
}

cd "$play"
start_window_manager || fail "openbox did not start"
"$program" >"$scratch/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")
main=$(find_window 'Kubaro!') || fail "the main window did not show"
settle
grid_shot empty


failures=0
check() {
  local message=$1; shift
  "$@" || { echo "FAILED: $message"; failures=$((failures + 1)); }
}

# A one-player Regular game with Chance scored, unless a game is on the sheet already.
ensure_game() {
  grid_shot before
  same_grid empty before || return 0
  activate "$main"
  xdotool key F2
  local setup
  setup=$(find_window 'Player screen') || fail "New Game showed no set-up dialog"
  xdotool key Return
  window_gone "$setup" || fail "OK did not close the set-up dialog"
  settle
  xdotool key space
  settle
  click "$main" 200 380
  grid_shot before
  same_grid empty before && fail "scoring Chance changed nothing on the sheet"
  return 0
}

# Top Ten: a click into the main window, then the Top Ten window back and OK.
ensure_game
activate "$main"
xdotool key F10
topten=$(find_window 'Top Ten List') || fail "F10 showed no Top Ten window"
click_title
settle
activate "$topten"
xdotool key Return
window_gone "$topten" || fail "OK did not close the Top Ten window"
grid_shot after-topten
check "the Top Ten window's OK after a click into the main window changed the game" same_grid before after-topten

# Options: the disabled main window gives the activation straight back to the dialog.
ensure_game
activate "$main"
xdotool key ctrl+o
options=$(find_window 'Options') || fail "Ctrl+O showed no Options window"
click_title
settle
check "a click into the disabled main window took the activation from Options" \
  test "$(xdotool getactivewindow)" = "$options"
activate "$options"
xdotool key Escape
window_gone "$options" || fail "Escape did not close Options"
grid_shot after-options
check "closing Options after a click into the main window changed the game" same_grid before after-options

# About, opened from the Help menu.
ensure_game
help_item "$main" 1
about=$(find_window 'Kubaro!' "$main") || fail "Help, About showed no About box"
click_title
settle
activate "$about"
xdotool key Return
window_gone "$about" || fail "Close did not close the About box"
grid_shot after-about
check "closing About after a click into the main window changed the game" same_grid before after-about

# New Game, then a click into the main window while the set-up dialog is open, then Cancel.
ensure_game
activate "$main"
xdotool key F2
setup=$(find_window 'Player screen') || fail "New Game showed no set-up dialog"
xdotool windowmove "$setup" 0 0  # clear of the grid
click_title
grid_shot setup-open
check "a click into the main window while the set-up dialog was open changed the game" same_grid before setup-open
check "a click into the main window closed the set-up dialog" window_shown "$setup"
activate "$setup"
xdotool key Escape
window_gone "$setup" || fail "Escape did not close the set-up dialog"
grid_shot after-cancel
check "Cancel after a click into the main window changed the game" same_grid before after-cancel

# "Ask before ending a game" on: New Game's OK asks over the set-up dialog, where it can be seen and
# answered; "Keep playing" keeps the game, "New game" starts the new one.
set_ask_before_ending() {
  sqlite3 "$XDG_DATA_HOME/Hollowmere/Kubaro/settings.sqlite" \
    "INSERT OR REPLACE INTO vals VALUES ('Software\\Hollowmere\\Kubaro\\Options', 'AskBeforeEnding', '$1')"
}
# Whether the first window lies above the second in the window manager's stacking order.
stacked_above() {
  local order
  order=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/, / /g')
  local above=-1 below=-1 at=0 id
  for id in $order; do
    [ "$((id))" = "$1" ] && above=$at
    [ "$((id))" = "$2" ] && below=$at
    at=$((at + 1))
  done
  [ "$above" -gt "$below" ] && [ "$below" -ge 0 ]
}
ask_over_setup() {
  activate "$main"
  xdotool key F2
  setup=$(find_window 'Player screen') || fail "New Game showed no set-up dialog"
  xdotool key Return
  question=$(find_window 'Kubaro!' "$main") || fail "OK with a game in progress asked nothing"
  settle
  check "the question is not the active window" test "$(xdotool getactivewindow)" = "$question"
  check "the question lies under the set-up dialog" stacked_above "$question" "$setup"
}
ensure_game
set_ask_before_ending 1
ask_over_setup
xdotool key Return  # "Keep playing", the default
window_gone "$question" || fail "Keep playing did not close the question"
settle
grid_shot after-keep-playing
check "Keep playing lost the game" same_grid before after-keep-playing
ask_over_setup
xdotool key shift+Tab Return  # "New game"
window_gone "$question" || fail "New game did not close the question"
settle
grid_shot after-new-game
check "New game after the question kept the old game on the sheet" same_grid empty after-new-game
set_ask_before_ending 0

# Play the game to its end: a roll and a score in each of the eleven categories still open.
ensure_game
for top in 74 96 120 144 168 192 232 256 280 304 328; do
  activate "$main"
  xdotool key space
  settle 0.5
  click "$main" 200 $((top + 18 + 10))
  settle 0.3
done
gameover=$(find_window 'Game Over, Loser!') || fail "the game did not end"
xdotool windowmove "$gameover" 0 0
grid_shot final
same_grid before final && fail "the game's later scores are not on the sheet"
click_title
settle
activate "$gameover"
xdotool key Return
window_gone "$gameover" || fail "the game-over window did not close"
grid_shot after-gameover
check "closing the game-over window after a click into the main window wiped the final board" \
  same_grid final after-gameover

kill -0 "$program_pid" 2>/dev/null || fail "the program ended"
[ "$failures" = 0 ] || fail "$failures of the checks above"
echo "no game lost; grids in $shots"
