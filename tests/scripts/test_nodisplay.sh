#!/usr/bin/env bash
# The program, the help viewer and scripts/run.sh started without a display: one line that says
# so and status 1, instead of Qt's abort; a platform chosen on purpose still starts.
# Usage: test_nodisplay.sh BIN_DIR SOURCE_DIR
set -uo pipefail
bin=$(cd "$1" && pwd)
src=$2

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# shellcheck source=../packaging/check.sh
. "$(dirname "${BASH_SOURCE[0]}")/../packaging/check.sh"

bare() { # runs a command in $tmp/work with no display and no platform; sets $status
    rm -rf "$tmp/work" && mkdir -p "$tmp/work"
    (cd "$tmp/work" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@") \
        >"$tmp/out" 2>"$tmp/err"
    status=$?
}
only_line() { [ "$(cat "$tmp/err")" = "$1" ] && [ ! -s "$tmp/out" ]; }
sentence="needs a graphical session: DISPLAY or WAYLAND_DISPLAY is not set"

bare "$bin/kestrova"
check "kestrova without a display ends with status 1" [ "$status" -eq 1 ]
check "and says why in one line" only_line "kestrova: $sentence"
check "before making a catalogue" [ ! -e "$tmp/work/Media.mdb" ]

bare "$bin/kestrova-help" --command 3 media.hlp
check "kestrova-help without a display ends with status 1" [ "$status" -eq 1 ]
check "and says why in one line" only_line "kestrova-help: $sentence"

# run.sh alone in a tree of its own: it must stop before it calls setup.sh, which is not there
mkdir -p "$tmp/tree/scripts"
cp "$src/scripts/run.sh" "$tmp/tree/scripts/"
bare bash "$tmp/tree/scripts/run.sh"
check "scripts/run.sh without a display ends with status 1" [ "$status" -eq 1 ]
check "in the program's words, before installing or building" \
    only_line "scripts/run.sh: $sentence"

# an empty variable is no display either
bare env DISPLAY= WAYLAND_DISPLAY= "$bin/kestrova-help"
check "empty DISPLAY and WAYLAND_DISPLAY count as not set" only_line "kestrova-help: $sentence"

# a platform chosen on purpose, as the tests choose offscreen
bare env QT_QPA_PLATFORM=offscreen "$bin/kestrova-help" --version
started() { [ "$status" -eq 0 ] && grep -q "Kestrova" "$tmp/out"; }
check "QT_QPA_PLATFORM=offscreen still starts the viewer" started
bare "$bin/kestrova-help" -platform offscreen --version
check "so does -platform offscreen" started
rm -rf "$tmp/work" && mkdir -p "$tmp/work"
(cd "$tmp/work" && exec env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen \
    "$bin/kestrova") >"$tmp/out" 2>"$tmp/err" &
pid=$!
for _ in $(seq 100); do
    [ -s "$tmp/work/Media.mdb" ] && break
    sleep 0.1
done
check "and the program, which makes its catalogue" [ -s "$tmp/work/Media.mdb" ]
check "and keeps running" kill -0 "$pid"
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null

finish
