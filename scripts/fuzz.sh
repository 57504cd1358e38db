#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer, UBSan, coverage) and runs them all
# in parallel for the given number of seconds each. New inputs are merged, minimised, into the
# committed corpora under tests/fuzz/corpus/<target>/, which the ordinary test suite replays.
#   scripts/fuzz.sh [seconds, default 600] [build dir, default <repo>/build-fuzz]
# FUZZ_TARGETS="formula dates" runs only those.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-600}
build=${2:-$here/build-fuzz}
read -r -a targets <<<"${FUZZ_TARGETS:-formula reportfile criteria currency names tracktime dates prices}"
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g"

cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$build" -j"$(nproc)" --target "${targets[@]/#/fuzz_}"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
work="$build/fuzz-work"
mkdir -p "$work"
pids=()
for t in "${targets[@]}"; do
  mkdir -p "$work/$t" "$work/$t-artifacts"
  ( cd "$work" && "$build/bin/fuzz_$t" "$work/$t" "$here/tests/fuzz/corpus/$t" \
      -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$work/$t-artifacts/" >"$work/$t.log" 2>&1 ) &
  pids+=($!)
done
failed=0
for i in "${!targets[@]}"; do
  if ! wait "${pids[$i]}"; then
    echo "fuzz_${targets[$i]}: FAILED, see $work/${targets[$i]}.log and its artifacts" >&2
    failed=1
  fi
done

# Keep the committed corpora small: a minimal set that covers what the run found.
for t in "${targets[@]}"; do
  fresh="$work/$t-min"
  rm -rf "$fresh" && mkdir -p "$fresh"
  "$build/bin/fuzz_$t" -merge=1 -max_len=4096 "$fresh" "$here/tests/fuzz/corpus/$t" "$work/$t" \
    >"$work/$t-merge.log" 2>&1
  rm -f "$here/tests/fuzz/corpus/$t"/*
  # at most 200 files: the smallest of the minimal set
  (cd "$fresh" && ls -Sr | head -n 200 | xargs -I{} cp {} "$here/tests/fuzz/corpus/$t"/)
  runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$work/$t.log" | awk '{print $2}')
  echo "fuzz_$t: ${runs:-?} runs in ${seconds}s, minimal corpus $(ls "$fresh" | wc -l) files," \
    "kept $(ls "$here/tests/fuzz/corpus/$t" | wc -l)"
done
exit $failed
