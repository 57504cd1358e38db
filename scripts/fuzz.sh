#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer, UBSan, coverage; scripts/setup.sh
# --fuzz installs clang when it is missing) and runs them all in parallel for the given number
# of seconds each, starting from the committed corpora under tests/fuzz/corpus/<target>/, which
# the ordinary test suite replays.
#   scripts/fuzz.sh [--merge] [seconds, default 600] [build dir, default <repo>/build-fuzz]
# The inputs that reach code the committed corpus does not are kept, minimised, in
# <build>/fuzz-new/<target>/ and the source tree is left as it was; with --merge they are added
# to the committed corpora as well (at most 200 files a target), for a commit of their own.
# FUZZ_TARGETS="formula dates" runs only those.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
merge=0
if [ "${1:-}" = --merge ]; then
  merge=1
  shift
fi
seconds=${1:-600}
build=${2:-$here/build-fuzz}
read -r -a targets <<<"${FUZZ_TARGETS:-formula reportfile criteria currency names tracktime dates prices}"

"$here/scripts/setup.sh" --fuzz "$build"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
work="$build/fuzz-work"
mkdir -p "$work"
pids=()
for t in "${targets[@]}"; do
  # libFuzzer writes what it finds into the first folder only; the committed one is read
  rm -rf "${work:?}/$t" "$work/$t-artifacts"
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

# What the run adds: a merge into a copy of the committed corpus keeps only the inputs that
# reach new code; the files it added are the new entries.
for t in "${targets[@]}"; do
  committed="$here/tests/fuzz/corpus/$t"
  base="$work/$t-base"
  new="$build/fuzz-new/$t"
  rm -rf "$base" "$new" && mkdir -p "$base" "$new"
  cp "$committed"/* "$base"/
  "$build/bin/fuzz_$t" -merge=1 -max_len=4096 "$base" "$work/$t" >"$work/$t-merge.log" 2>&1
  for f in "$base"/*; do
    [ -e "$committed/${f##*/}" ] || mv "$f" "$new"/
  done
  rm -rf "$base"
  added=0
  if ((merge)); then
    room=$((200 - $(ls "$committed" | wc -l)))
    # the smallest first
    while ((room > added)) && read -r f; do
      cp "$new/$f" "$committed"/
      added=$((added + 1))
    done < <(ls -Sr "$new")
  fi
  runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$work/$t.log" | awk '{print $2}')
  line="fuzz_$t: ${runs:-?} runs in ${seconds}s, $(ls "$new" | wc -l) new inputs in $new"
  ((merge)) && line="$line, $added of them added to tests/fuzz/corpus/$t"
  echo "$line"
done
exit $failed
