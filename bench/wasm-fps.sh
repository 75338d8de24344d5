#!/bin/sh
# Frames per second of the headless driver, native against WebAssembly under node,
# and the size of the WebAssembly module. Needs `make wasm` first.
#
#   bench/wasm-fps.sh [NATIVE_DRIVER] [WASM_MODULE]
#
# Each driver plays the same long session (menus, a story chapter, a battle and a
# stretch of the battle's idle frames) three times; the best wall time counts. The
# session runs tens of thousands of frames, so node's start-up and the module's
# compilation weigh little, and are included as a player would meet them.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
native=${1:-$root/build/bin/brawnelle-driver}
module=${2:-$root/build-wasm/bin/brawnelle-driver.wasm}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

{
  cat "$root/tests/wasm/scripts/battle.script"
  echo "frames 60000"
  grep -v '^\(lang\|seed\|pref\)' "$root/tests/wasm/scripts/chapter.script"
  echo "frames 60000"
} > "$work/session.script"

best() {  # best of three wall times, in seconds
  fastest=
  for run in 1 2 3; do
    start=$(date +%s.%N)
    "$@" "$work/session.script" --log "$work/session.log"
    end=$(date +%s.%N)
    fastest=$(echo "$start $end $fastest" | awk '{t = $2 - $1; if ($3 == "" || t < $3) print t; else print $3}')
  done
  echo "$fastest"
}

native_time=$(best "$native")
frames=$(tail -n 1 "$work/session.log" | sed 's/^{"frame":\([0-9]*\).*/\1/')
wasm_time=$(BRAWNELLE_WASM_DRIVER=$module best "$root/scripts/wasm-driver")
size=$(wc -c < "$module")
awk -v f="$frames" -v n="$native_time" -v w="$wasm_time" -v s="$size" 'BEGIN {
  printf "session: %d frames\n", f
  printf "native:  %.2f s, %.0f frames/s\n", n, f / n
  printf "wasm:    %.2f s, %.0f frames/s (%.0f%% of native)\n", w, f / w, 100 * n / w
  printf "module:  %d bytes (%.0f KiB)\n", s, s / 1024
}'
