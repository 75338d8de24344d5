#!/bin/sh
# Builds the designer's report into OUT/index.html from the programs in BUILD/bin:
# the balance grid (FIGHTS a cell), the gallery (LANGS x SHAPES), the text-fit
# margins, then the page. PREVIOUS=old.csv marks the cells whose win rate moved by
# more than chance. JOBS processes at a time.
#   BUILD=build OUT=build/report FIGHTS=200 JOBS=2 sh tools/report/make-report.sh
set -eu
BUILD=${BUILD:-build}
OUT=${OUT:-$BUILD/report}
FIGHTS=${FIGHTS:-200}
JOBS=${JOBS:-2}
LANGS=${LANGS:-Korean,Japanese,English}
SHAPES=${SHAPES:-9x16,20x9,4x3}
here=$(dirname "$0")
mkdir -p "$OUT"
start=$(date +%s)
"$BUILD/bin/brawnelle-balance" --fights "$FIGHTS" --jobs "$JOBS" --out "$OUT"
grid=$(( $(date +%s) - start ))
python3 "$here/gallery.py" --bin "$BUILD/bin" --out "$OUT/gallery" --langs "$LANGS" --shapes "$SHAPES" --jobs "$JOBS"
"$BUILD/bin/brawnelle-textfit" > "$OUT/textfit.jsonl"
commit=$(git -C "$here" rev-parse --short HEAD 2>/dev/null || echo "no commit")
python3 "$here/report.py" --csv "$OUT/fights.csv" ${PREVIOUS:+--previous "$PREVIOUS"} \
  --gallery "$OUT/gallery/gallery.json" --textfit "$OUT/textfit.jsonl" --out "$OUT" \
  --note "Commit $commit; the grid took $grid s with $JOBS processes."
