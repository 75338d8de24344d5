#!/bin/sh
# Frames per second of the headless driver, native against WebAssembly under node,
# beside real time (60 frames a second), and the size of the WebAssembly module.
# Needs `make wasm` first.
#
#   bench/wasm-fps.sh [NATIVE_DRIVER] [WASM_MODULE]
#
# Two sessions, each played by both drivers three times (the best wall time
# counts): a story chapter and a battle as a player plays them, and the same with
# a long stretch of idle frames after each, which weighs the frame loop itself
# over the scripts' taps. The process's start-up and the module's compilation are
# included, as a player would meet them. The frames counted are the frames run:
# each session ends with a `dump`, whose log line carries the last frame's number.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
native=${1:-$root/build/bin/brawnelle-driver}
module=${2:-$root/build-wasm/bin/brawnelle-driver.wasm}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
scripts=$root/tests/wasm/scripts

# The chapter script's set-up lines open the session; the battle's would come too late.
{
  cat "$scripts/chapter.script"
  grep -v '^\(lang\|seed\|pref\)' "$scripts/battle.script"
  echo "dump"
} > "$work/play.script"
{
  cat "$scripts/battle.script"
  echo "frames 60000"
  grep -v '^\(lang\|seed\|pref\)' "$scripts/chapter.script"
  echo "frames 60000"
  echo "dump"
} > "$work/long.script"

best() {  # SCRIPT COMMAND...: best of three wall times, in seconds
  script=$1
  shift
  fastest=
  for run in 1 2 3; do
    start=$(date +%s.%N)
    "$@" "$script" --log "$work/session.log"
    end=$(date +%s.%N)
    fastest=$(echo "$start $end $fastest" | awk '{t = $2 - $1; if ($3 == "" || t < $3) print t; else print $3}')
  done
  echo "$fastest"
}

for session in play long; do
  native_time=$(best "$work/$session.script" "$native")
  frames=$(tail -n 1 "$work/session.log" | sed -n 's/^{"frame":\([0-9]*\),.*"event":"dump".*/\1/p')
  [ -n "$frames" ] || { echo "$session: the log does not end with the dump" >&2; exit 1; }
  wasm_time=$(BRAWNELLE_WASM_DRIVER=$module best "$work/$session.script" "$root/scripts/wasm-driver")
  awk -v name="$session" -v f="$frames" -v n="$native_time" -v w="$wasm_time" 'BEGIN {
    label = name == "play" ? "chapter and battle" : "chapter and battle, 60,000 idle frames after each"
    printf "%s: %d frames (%.0f s of play at 60 frames a second)\n", label, f, f / 60
    printf "  native:  %.3f s, %.0f frames/s, %.0fx real time\n", n, f / n, f / n / 60
    printf "  wasm:    %.3f s, %.0f frames/s, %.0fx real time (%.0f%% of native)\n", w, f / w, f / w / 60, 100 * n / w
  }'
done
size=$(wc -c < "$module")
awk -v s="$size" 'BEGIN { printf "module:  %d bytes (%.0f KiB)\n", s, s / 1024 }'
