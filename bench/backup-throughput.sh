#!/bin/sh
# Two figures of the backups, on a generated catalogue of ITEMS items:
#  1. kestrova-backup (copy through SQLite's online backup, integrity and schema check, flush,
#     rename) beside the stock sqlite3 shell's .backup of the same file; target at most 1.5x.
#  2. the program's start (the main window, to its first paint) when an automatic backup is
#     due beside the same start when none is; target at most 1.05x.
# Medians of RUNS. The catalogue is generated once into BUILD/bench-work/catalogues (shared with
# scripts/bench.sh); the rest lives in a temporary folder that is removed at the end.
# Usage: bench/backup-throughput.sh [BUILD_DIR] [ITEMS] [RUNS]   (defaults: build, 1000000, 5)
set -eu
build=$(cd "${1:-build}" && pwd)
items=${2:-1000000}
runs=${3:-5}
catalogues=$build/bench-work/catalogues
catalogue=$catalogues/items-$items.mdb
if [ ! -f "$catalogue" ]; then
  mkdir -p "$catalogues"
  echo "generating $catalogue" >&2
  "$build/bin/kestrova-generate" "$catalogue.part" --items "$items" --people 10000 \
    --long-album 999 >/dev/null
  mv "$catalogue.part" "$catalogue"
fi
work=$(mktemp -d "$build/bench-work/backup-XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"
ln "$catalogue" Media.mdb 2>/dev/null || cp "$catalogue" Media.mdb
load=".load $build/lib/kestrova_collation"

now() { date +%s.%N; }
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
time_run() { # command...: prints the seconds
  start=$(now)
  "$@" >/dev/null
  end=$(now)
  awk -v s="$start" -v e="$end" 'BEGIN { printf "%.3f\n", e - s }'
}

# 1. one backup, then the other, each from a warm page cache of the same file
cat Media.mdb >/dev/null
raw_times="" ours_times=""
for r in $(seq "$runs"); do
  rm -rf Backups reference.mdb
  raw_times="$raw_times $(time_run sqlite3 -cmd "$load" Media.mdb ".backup reference.mdb")"
  ours_times="$ours_times $(time_run "$build/bin/kestrova-backup" --data Media.mdb)"
done
raw=$(echo "$raw_times" | tr ' ' '\n' | grep . | median)
ours=$(echo "$ours_times" | tr ' ' '\n' | grep . | median)
made=$(ls Backups/*.mdb)
[ "$(sqlite3 -cmd "$load" "$made" "SELECT count(*) FROM Book") " = \
  "$(sqlite3 -cmd "$load" Media.mdb "SELECT count(*) FROM Book") " ] ||
  { echo "the backup does not hold the catalogue's books" >&2; exit 1; }
# of which the check: the shell's integrity_check of the same backup, warm as ours was
check=$(time_run sqlite3 -cmd "$load" "$made" "PRAGMA integrity_check")

# 2. the start with a backup due (the case removes Backups before each run) and without
#    (a fresh backup by hand is there); both begin each run on a synced disk and a warm catalogue
start_case() { # case: prints the median of its runs in ms
  "$build/bin/kestrova-bench" --child "$1" --runs "$runs" | awk '/^ms / {
    n = split(substr($0, 4), t, " "); for (i = 1; i <= n; i++) print t[i] }' | median
}
rm -rf Backups
"$build/bin/kestrova-backup" --data Media.mdb >/dev/null
sync
quiet=$(start_case main-window-backup-quiet)
due=$(start_case main-window-backup-due)

size=$(du -m Media.mdb | cut -f1)
awk -v i="$items" -v mb="$size" -v raw="$raw" -v ours="$ours" -v q="$quiet" -v d="$due" \
    -v c="$check" 'BEGIN {
  printf "| figure (%d items, %d MB) | Kestrova | reference | ratio | target |\n", i, mb
  print "|---|---|---|---|---|"
  r1 = ours / raw; r2 = d / q
  printf "| backup: kestrova-backup / sqlite3 .backup | %.2f s | %.2f s | %.2f | <= 1.5 %s |\n",
    ours, raw, r1, r1 <= 1.5 ? "met" : "MISSED"
  printf "| for scale: sqlite3 integrity_check of the backup / .backup | %.2f s | %.2f s | %.2f | |\n",
    c, raw, c / raw
  printf "| start to first paint: backup due / none due | %.1f ms | %.1f ms | %.3f | <= 1.05 %s |\n",
    d, q, r2, r2 <= 1.05 ? "met" : "MISSED"
}'
