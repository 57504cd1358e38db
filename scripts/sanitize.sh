#!/usr/bin/env bash
# Builds the whole suite with AddressSanitizer and UndefinedBehaviorSanitizer and runs it.
# Any sanitizer report fails the test that produced it.
#   scripts/sanitize.sh [build dir, default <repo>/build-asan] [extra ctest arguments...]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$here/build-asan}")
shift || true
start=$(date +%s)
cmake -S "$here" -B "$build" -DKESTROVA_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)"
built=$(date +%s)
# Libraries of the system that keep allocations for the life of the process; not ours.
supp="$build/lsan.supp"
printf 'leak:libfontconfig\nleak:libcups\nleak:libdbus\n' >"$supp"
# strndup of a string that fills its buffer up to n, without a NUL, is correct C, but with strict
# string checks the runtime reports it: libxkbcommon does so when Qt connects to an X server.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:\
detect_stack_use_after_return=1:intercept_strndup=0
export LSAN_OPTIONS=suppressions=$supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd "$build"
status=0
ctest --output-on-failure --no-tests=error -j"$(nproc)" "$@" || status=$?
echo "sanitizer build: $((built - start)) s, tests: $(($(date +%s) - built)) s"
exit $status
