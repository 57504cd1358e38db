#!/usr/bin/env bash
# Builds Kestrova with its benchmarks, then measures the program on generated catalogues of
# 1,000, 10,000 and 100,000 items beside the raw SQLite engine and prints the table (markdown)
# on standard output; progress goes to standard error. The generated catalogues are kept in
# <build>/bench-work and reused by the next run.
# Usage: scripts/bench.sh [build-dir] [kestrova-bench options, e.g. --runs 3 --sizes 1000,10000]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$here/build
if [ $# -gt 0 ] && [ "${1#--}" = "$1" ]; then
  build=$1
  shift
fi
"$here/scripts/setup.sh" --bench "$build" >&2
exec "$build/bin/kestrova-bench" --data "$here/data" --work "$build/bench-work" "$@"
