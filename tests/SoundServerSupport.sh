# SPDX-FileCopyrightText: 2026 Hollowmere
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that hear the game's sounds: a PulseAudio of the test's own, in a folder of
# its own, with one null sink ("heard") whose monitor can be recorded and no other device.

# Starts the server with its files in DIR and points PULSE_SERVER at it; its process id goes into
# sound_server. Fails when it does not answer within ten seconds.
start_sound_server() {
  local dir=$1
  mkdir -p -m 700 "$dir/runtime" "$dir/home"
  local socket=$dir/pulse.sock
  HOME=$dir/home XDG_CONFIG_HOME=$dir/home/.config XDG_RUNTIME_DIR=$dir/runtime \
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --system=no --log-target=stderr \
    -L "module-null-sink sink_name=heard rate=44100 channels=1" \
    -L "module-native-protocol-unix socket=$socket auth-anonymous=1" 2>"$dir/server.log" &
  sound_server=$!
  export PULSE_SERVER=unix:$socket
  for _ in $(seq 1 100); do
    pactl info >/dev/null 2>&1 && break
    sleep 0.1
  done
  pactl info >/dev/null 2>&1 && pactl set-default-sink heard
}
