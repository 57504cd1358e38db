#!/usr/bin/env bash
# A short benchmark run leaves its generated catalogues for the next run and no scratch copies,
# also none that an interrupted run left before it.
# Usage: test_scratch.sh KESTROVA_BENCH DATA_DIR
set -uo pipefail
bench=$1
data=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# shellcheck source=../../tests/packaging/check.sh
. "$(dirname "${BASH_SOURCE[0]}")/../../tests/packaging/check.sh"

mkdir -p "$tmp/work/scratch/media-list-100000"
head -c 100000 /dev/zero >"$tmp/work/scratch/media-list-100000/Media.mdb"
"$bench" --work "$tmp/work" --data "$data" --sizes 1000 --runs 1 >"$tmp/out" 2>"$tmp/err"
status=$?
check "the benchmark runs" [ "$status" -eq 0 ]
check "and prints its table" grep -q "^| Media list fill to first paint | 1000 |" "$tmp/out"
check "its scratch folder is gone, with an interrupted run's" [ ! -e "$tmp/work/scratch" ]
check "the generated catalogues stay for the next run" [ -s "$tmp/work/catalogues/items-1000.mdb" ]
finish
