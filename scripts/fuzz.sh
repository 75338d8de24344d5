#!/bin/sh
# Builds the fuzz targets with clang's libFuzzer under AddressSanitizer and
# UndefinedBehaviorSanitizer and runs each for SECONDS, FUZZ_JOBS at a time.
#   scripts/fuzz.sh SECONDS [TARGET...]     (targets: preferences driver_script
#                                            asset_headers story_script scene_files
#                                            text_wrap shrinking_png sprite_rects)
# New inputs go to build-fuzz/corpus/<target>, the committed seeds in
# fuzz/corpus/<target> are only read; a crash leaves its input in
# build-fuzz/artifacts/ and makes the script fail (FUZZ_OUT: another folder).
set -eu
cd "$(dirname "$0")/.."
. scripts/pool.sh
seconds=${1:?usage: scripts/fuzz.sh SECONDS [TARGET...]}
shift
targets=${*:-preferences driver_script asset_headers story_script scene_files text_wrap shrinking_png sprite_rects}
jobs=${FUZZ_JOBS:-2}
out=${FUZZ_OUT:-build-fuzz}

sh scripts/install-deps.sh fuzz
# clang 19, as for WebAssembly: the renderer's C++20 needs more than older clangs have.
cmake -S fuzz -B $out -DCMAKE_CXX_COMPILER=clang++-19 -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cores=$(nproc)
[ "$cores" -gt 8 ] && cores=8
cmake --build $out -j "$cores" >/dev/null
mkdir -p $out/artifacts $out/logs

run() {
  mkdir -p $out/corpus/$1
  $out/fuzz_$1 -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix=$out/artifacts/$1- $out/corpus/$1 fuzz/corpus/$1 >$out/logs/$1.log 2>&1
}

# shellcheck disable=SC2086  # the targets, one word each
pool "$jobs" run $targets

failed=0
for t in $targets; do
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' $out/logs/$t.log | tail -n 1)
  if grep -q -E '^==[0-9]+==ERROR|deadly signal|Test unit written|timeout after|out-of-memory' $out/logs/$t.log; then
    echo "fuzz_$t: FAILED after ${runs:-?} runs; see $out/logs/$t.log and $out/artifacts/"
    grep -m 3 -E 'ERROR|SUMMARY|Test unit written' $out/logs/$t.log || true
    failed=1
  else
    echo "fuzz_$t: ${runs:-?} runs in ${seconds} s, no crash"
  fi
done
exit $failed
