#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Hollowmere
# SPDX-License-Identifier: GPL-3.0-or-later
# The game's sound player heard on a real sound server: a PulseAudio of the test's own, with a
# null sink whose monitor is recorded. Each event sound of the game (roll, five of a kind, game
# over) is heard when played; nothing is heard when nothing is played; a sound played while
# another plays cuts it off; a file of 16 MiB is played and a larger one is not read; a named pipe
# chosen as a sound is never opened, and the sounds after it are heard; a sound server that takes
# the connection and never answers holds neither the caller nor the program's end.
# Usage: EventSoundsHeard.sh PLAY_SOUNDS_PROGRAM SOUND_FOLDER
set -uo pipefail
program=$1 sounds=$2
for tool in pulseaudio pactl parec od awk; do
  command -v "$tool" >/dev/null 2>&1 || { echo "missing tool: $tool (scripts/setup installs it)"; exit 1; }
done
scratch=$(mktemp -d)
server=""
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT
fail() { echo "FAILED: $*"; [ -f "$scratch/server/server.log" ] && tail -20 "$scratch/server/server.log"; exit 1; }

source "$(dirname "$(realpath "$0")")/../../SoundServerSupport.sh"
started=0
start_sound_server "$scratch/server" || started=$?
server=$sound_server
[ "$started" -eq 0 ] || fail "the sound server did not start"

# Records the sink while the player plays its arguments; prints how many recorded samples are
# loud (a sound, not the null sink's silence).
loud_samples() {
  parec -d heard.monitor --raw --format=s16le --rate=44100 --channels=1 --latency-msec=20 >"$scratch/heard.raw" &
  local recorder=$!
  sleep 0.3
  "$program" "$@"
  sleep 0.3
  kill -INT "$recorder" 2>/dev/null
  wait "$recorder" 2>/dev/null
  od -An -v -td2 -w2 "$scratch/heard.raw" | awk '{ v = $1 < 0 ? -$1 : $1; if (v > 1000) n++ } END { print n + 0 }'
}

# The loud samples of a mono 16-bit wave file, counted at the sink's 44,100 a second.
loud_in_file() {
  local rate
  rate=$(od -An -tu4 -j24 -N4 "$1" | tr -d ' ')
  od -An -v -td2 -w2 -j44 "$1" | awk -v scale=$((44100 / rate)) '{ v = $1 < 0 ? -$1 : $1; if (v > 1000) n++ } END { print n * scale }'
}

[ "$(loud_samples 0)" -eq 0 ] || fail "something was heard with no sound played"
for sound in roll.wav kubaro.wav gameover.wav; do
  [ -f "$sounds/$sound" ] || fail "no $sounds/$sound"
  heard=$(loud_samples 0 "$sounds/$sound")
  expected=$(loud_in_file "$sounds/$sound")
  # Resampling and the sink's start move a few samples; most of the sound must be there.
  [ $((heard * 10)) -ge $((expected * 6)) ] || fail "$sound: $heard loud samples heard of some $expected"
  echo "$sound: $heard loud samples heard of some $expected"
done

# The game-over fanfare alone, then cut off by a roll after 100 ms: what is heard is far less.
whole=$(loud_samples 0 "$sounds/gameover.wav")
cut=$(loud_samples 100 "$sounds/gameover.wav" "$sounds/roll.wav")
roll=$(loud_samples 0 "$sounds/roll.wav")
[ "$cut" -lt $((whole / 2 + roll)) ] || fail "a new sound did not cut off the one playing: $cut against $whole and $roll"
echo "cut off: $cut loud samples against $whole for the whole fanfare and $roll for a roll"

# A wave file of the given size in bytes: half a second of a loud square wave, then silence.
wave_of_size() {
  local file=$1 size=$2 data=$(($2 - 44))
  le32() { printf "\\x%02x\\x%02x\\x%02x\\x%02x" $(($1 & 255)) $((($1 >> 8) & 255)) $((($1 >> 16) & 255)) $((($1 >> 24) & 255)); }
  {
    printf "RIFF$(le32 $((size - 8)))WAVEfmt \\x10\\x00\\x00\\x00\\x01\\x00\\x01\\x00$(le32 44100)$(le32 88200)\\x02\\x00\\x10\\x00data$(le32 "$data")"
    for _ in $(seq 1 2205); do printf '\x00\x40\x00\xc0\x00\x40\x00\xc0\x00\x40\x00\xc0\x00\x40\x00\xc0\x00\x40\x00\xc0'; done
    head -c $((data - 44100)) /dev/zero
  } >"$file"
  [ "$(stat -c %s "$file")" -eq "$size" ] || fail "made a wave file of $(stat -c %s "$file") bytes, not $size"
}
wave_of_size "$scratch/largest.wav" $((16 * 1024 * 1024))
wave_of_size "$scratch/too-large.wav" $((16 * 1024 * 1024 + 2))
[ "$(loud_samples 0 "$scratch/largest.wav")" -ge 11025 ] || fail "a sound file of 16 MiB was not heard"
[ "$(loud_samples 0 "$scratch/too-large.wav")" -eq 0 ] || fail "a sound file over 16 MiB was heard"
echo "16 MiB: heard; 16 MiB and 2 bytes: not read"

# A named pipe never has a reader: opening its other end for writing finds none.
mkfifo "$scratch/roll.wav"
parec -d heard.monitor --raw --format=s16le --rate=44100 --channels=1 --latency-msec=20 >"$scratch/heard.raw" &
recorder=$!
"$program" 300 "$scratch/roll.wav" "$sounds/roll.wav" &
player=$!
sleep 0.2
if timeout 1 sh -c "exec 3>'$scratch/roll.wav'"; then
  fail "the player opened a named pipe"
fi
wait "$player"
kill -INT "$recorder" 2>/dev/null
wait "$recorder" 2>/dev/null
after=$(od -An -v -td2 -w2 "$scratch/heard.raw" | awk '{ v = $1 < 0 ? -$1 : $1; if (v > 1000) n++ } END { print n + 0 }')
[ "$after" -gt 0 ] || fail "no sound was heard after a named pipe"
echo "a named pipe is never opened, and the roll after it is heard ($after loud samples)"

# The server stopped: its socket still takes a connection, but nothing answers on it.
kill -STOP "$server"
timeout 20 "$program" 0 "$sounds/roll.wav" "$sounds/kubaro.wav"
status=$?
kill -CONT "$server"
[ "$status" -eq 0 ] || fail "with a sound server that does not answer, the player did not come back (status $status)"
echo "a sound server that does not answer holds nothing"
