#!/bin/sh
# Runs the random player over seeds, MONKEY_JOBS at a time (at most 6), odd seeds as
# a player only and even seeds with scene loads and stage codes too.
#   scripts/monkey.sh MONKEY EVENTS SEED...      MONKEY: the brawnelle-monkey to run
#   scripts/monkey.sh MONKEY EVENTS FIRST-LAST   a range of seeds
# A broken invariant leaves its replay script in OUT/seed-N.script, a sanitizer
# report its log in OUT/seed-N.log (OUT: MONKEY_OUT, default build-asan/monkey).
# MONKEY_PREFS=DIR starts every seed from the preferences stored in DIR.
# Prints one line per seed and a total; fails when any seed failed.
set -eu
cd "$(dirname "$0")/.."
. scripts/pool.sh
monkey=${1:?usage: scripts/monkey.sh MONKEY EVENTS SEED...}
events=${2:?usage: scripts/monkey.sh MONKEY EVENTS SEED...}
shift 2
case "${1:-}" in
  *-*) seeds=$(seq "${1%-*}" "${1#*-}") ;;
  *) seeds=$* ;;
esac
jobs=${MONKEY_JOBS:-2}
[ "$jobs" -gt 6 ] && jobs=6
out=${MONKEY_OUT:-build-asan/monkey}
mkdir -p "$out"
rm -f "$out"/seed-*.script "$out"/seed-*.log "$out"/seed-*.out

play() {
  mode=""
  [ $(($1 % 2)) -eq 1 ] && mode="--player-only"
  [ -n "${MONKEY_PREFS:-}" ] && mode="$mode --prefs $MONKEY_PREFS"
  if "$monkey" --seed "$1" --events "$events" $mode >"$out/seed-$1.out" 2>"$out/seed-$1.log"; then
    rm -f "$out/seed-$1.log"
  else
    [ -s "$out/seed-$1.log" ] || rm -f "$out/seed-$1.log"
    cp "$out/seed-$1.out" "$out/seed-$1.script"
  fi
}

# shellcheck disable=SC2086  # the seeds, one word each
pool "$jobs" play $seeds

failed=0
total=0
for seed in $seeds; do
  head -n 1 "$out/seed-$seed.out" 2>/dev/null || echo "# seed $seed: no report"
  n=$(sed -n '1s/.*: \([0-9]*\) inputs,.*/\1/p' "$out/seed-$seed.out" 2>/dev/null)
  total=$((total + ${n:-0}))
  if [ -e "$out/seed-$seed.script" ] || [ -e "$out/seed-$seed.log" ]; then
    failed=$((failed + 1))
    [ -e "$out/seed-$seed.log" ] && grep -m 3 -E 'ERROR|runtime error|SUMMARY' "$out/seed-$seed.log" || true
  fi
done
scenes=$(for seed in $seeds; do sed -n 's/^# scenes: //p' "$out/seed-$seed.out" 2>/dev/null; done | tr ' ' '\n' | sort -u | grep -c . || true)
echo "monkey: $total inputs in $scenes scenes without a broken invariant; $failed of $(echo $seeds | wc -w) seeds failed (scripts and logs in $out)"
[ "$failed" -eq 0 ]
