# SPDX-FileCopyrightText: 2026 Hollowmere
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the tests that drive the real program on a virtual X screen with real keys and clicks.
# Sourced, not run.

# Fails unless every tool named is installed.
require_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null 2>&1 || { echo "missing tool: $tool (scripts/setup installs it)"; exit 1; }
  done
}

# A scratch folder (in scratch) for the program's store and runtime files, never the user's, and
# a virtual screen of its own; both, and every process in pids, go when the test ends.
begin_on_virtual_screen() {
  scratch=$(mktemp -d)
  pids=()
  trap end_on_virtual_screen EXIT
  mkdir -m 700 "$scratch/runtime"
  export XDG_DATA_HOME=$scratch/data XDG_RUNTIME_DIR=$scratch/runtime
  unset QT_QPA_PLATFORM
  start_virtual_screen || { echo "no virtual screen could be started"; exit 1; }
}

end_on_virtual_screen() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$scratch"
}

# Starts openbox and waits until it manages the screen; its process id goes into pids.
start_window_manager() {
  openbox >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 1 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  return 1
}

# Waits up to ten seconds for a visible window with this exact title other than the ones given.
find_window() {
  local title=$1; shift
  local id
  for _ in $(seq 1 100); do
    for id in $(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null); do
      [[ " $* " == *" $id "* ]] || { echo "$id"; return 0; }
    done
    sleep 0.1
  done
  return 1
}

window_shown() { xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable'; }

# Waits up to ten seconds for the window to be hidden or gone.
window_gone() {
  for _ in $(seq 1 100); do
    window_shown "$1" || return 0
    sleep 0.1
  done
  return 1
}

activate() { xdotool windowactivate --sync "$1"; sleep 0.3; }

# Chooses the n-th entry of the Help menu of the main window given.
help_item() {
  activate "$1"
  xdotool mousemove --window "$1" 100 9 click 1
  sleep 0.4
  xdotool key $(for _ in $(seq 1 "$2"); do printf 'Down '; done) Return
}

# Starts a virtual X screen of its own and points DISPLAY at it; its process id goes into pids.
# The server picks a free display itself, so tests that run at once never share a screen.
start_virtual_screen() {
  local fifo number
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  pids+=($!)
  read -r -t 30 number <"$fifo" || number=
  rm -f "$fifo"
  [ -n "$number" ] || return 1
  export DISPLAY=":$number"
}
