#!/usr/bin/env bash
# Installs what the program and its tests need, builds everything and runs the whole test suite
# headless.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
"$here/scripts/setup.sh" --tests "$build"
cd "$build"
ctest --output-on-failure --no-tests=error -j"$(nproc)"
