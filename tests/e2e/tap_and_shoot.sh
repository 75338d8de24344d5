#!/bin/sh
# Runs inside xvfb-run: starts the game, waits for the main menu, clicks at a
# window pixel, presses F12 for a screenshot, then closes the game.
#   tap_and_shoot.sh GAME OUTDIR X Y
set -eu
game=$1 out=$2 x=$3 y=$4

# Waits up to $2 tenths of a second for command $1 to succeed.
wait_for() {
  tries=0
  until sh -c "$1"; do
    tries=$((tries + 1))
    if [ "$tries" -ge "$2" ]; then echo "timed out waiting for: $1" >&2; return 1; fi
    sleep 0.1
  done
}

mkdir -p "$out/home"
# In a sanitizer build the game is checked for memory errors here; leaks are
# left to the unit tests, as the system's GL and D-Bus libraries keep some
# allocations until exit.
HOME="$out/home" XDG_DATA_HOME="$out/home" SDL_AUDIODRIVER=dummy BRAWNELLE_TRACE=1 \
  BRAWNELLE_SHOT="$out/shot.png" ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
  "$game" 2> "$out/trace.log" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

window=$(xdotool search --sync --onlyvisible --name '^Brawnelle$' | head -n 1)
xdotool windowfocus --sync "$window"
wait_for "grep -q '\"name\":\"02.Menu\"' '$out/trace.log'" 300
sleep 3  # the menu's entrance settles
xdotool mousemove --window "$window" "$x" "$y" click 1
wait_for "grep -q '\"event\":\"tap\"' '$out/trace.log'" 50
sleep 1  # what the tap opens comes into view
xdotool key F12
wait_for "test -s '$out/shot.png'" 50

kill -TERM "$pid"
wait "$pid"  # the game's own exit status: a crash on the way out fails the test
trap - EXIT
