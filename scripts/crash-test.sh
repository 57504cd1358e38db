#!/usr/bin/env bash
# The full crash test: 200 kills per run (the suite runs 20), plus the control run that only
# kills, without the power cut, to see whether a kill alone can damage a catalogue without its
# journal (the operating system keeps written pages, so it rarely or never does).
#   scripts/crash-test.sh [kills, default 200] [build dir, default <repo>/build]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
kills=${1:-200}
build=${2:-$here/build}
cmake -S "$here" -B "$build" >/dev/null
cmake --build "$build" -j"$(nproc)" --target test_crash crash_driver
KESTROVA_CRASH_KILLS=$kills KESTROVA_CRASH_KILL_ONLY_CONTROL=1 \
  "$build/bin/test_crash" -maxwarnings 0 2>&1 | grep -E "QINFO|PASS|FAIL|Totals|Loc"
