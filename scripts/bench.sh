#!/usr/bin/env bash
# Builds Kestrova with its benchmarks, then measures the program on generated catalogues of
# 1,000, 10,000 and 100,000 items beside the raw SQLite engine and prints the table (markdown)
# on standard output; progress goes to standard error. The generated catalogues are kept in
# <build>/bench-work and reused by the next run.
# Usage: scripts/bench.sh [build-dir] [kestrova-bench options, e.g. --runs 3 --sizes 1000,10000]
#        scripts/bench.sh find [build-dir] [kestrova-bench-find options]
#   The second times the Find window's search per keystroke at 1,000 to 1,000,000 items per
#   kind beside one SQL LIKE query, with the index's memory and build time.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
program=kestrova-bench
if [ "${1:-}" = find ]; then
  program=kestrova-bench-find
  shift
fi
build=$here/build
if [ $# -gt 0 ] && [ "${1#--}" = "$1" ]; then
  build=$1
  shift
fi
"$here/scripts/setup.sh" --bench "$build" >&2
if [ "$program" = kestrova-bench-find ]; then
  exec "$build/bin/$program" --work "$build/bench-work" "$@"
fi
exec "$build/bin/$program" --data "$here/data" --work "$build/bench-work" "$@"
