#!/bin/sh
# Track list OK on an album of 999 tracks: the program beside the raw engine doing the same
# reads and writes, in one run on one generated catalogue of 10,000 items; prints both medians
# and their ratio. The catalogue lives in a temporary folder that is removed at the end.
# Usage: bench/track-ok.sh [BUILD_DIR] [RUNS]   (defaults: build, 9)
set -eu
build=$(cd "${1:-build}" && pwd)
runs=${2:-9}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$build/bin/kestrova-generate" --items 10000 --people 10000 --long-album 999 \
  "$work/pristine.mdb" >/dev/null
median() { tr ' ' '\n' | grep -v '^ms$' | grep . | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
measure() { # side
  rm -f "$work/Media.mdb"
  cp "$work/pristine.mdb" "$work/Media.mdb"
  (cd "$work" && "$build/bin/kestrova-bench" --child track-ok --side "$1" --runs "$runs") | median
}
program=$(measure program)
reference=$(measure reference)
echo "track list OK, 999 tracks: program $program ms, raw engine $reference ms," \
  "ratio $(echo "$program $reference" | awk '{printf "%.2f", $1 / $2}')"
