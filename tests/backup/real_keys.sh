#!/usr/bin/env bash
# Back Up Now, then Restore from Backup of an older copy, in the real program under Xvfb with
# openbox, driven by real key presses (xdotool). Checks the files and the catalogue afterwards;
# with ImageMagick's import at hand, also captures each window into SHOTS_DIR.
# Usage: real_keys.sh BIN_DIR DATA_DIR [SHOTS_DIR]   (KESTROVA_TEST_DISPLAY=N picks the display)
set -euo pipefail
bin=$1 data=$2 shots=${3:-}
for tool in Xvfb openbox xdotool xwininfo xdpyinfo sqlite3; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 0; }
done
[ -z "$shots" ] || command -v import >/dev/null || shots=

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; cat "$work/kestrova.log" >&2 2>/dev/null || true; exit 1; }

export DISPLAY=:${KESTROVA_TEST_DISPLAY:-$((300 + RANDOM % 200))}
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not start on $DISPLAY"
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 1

# A catalogue of three books, brought in the way a user would
cp "$data"/*.rpt "$data"/media.hlp "$work/"
printf 'Name,Author\nA Wizard of Earthsea,Ursula K. Le Guin\nThe Lathe of Heaven,Ursula K. Le Guin\nKindred,Octavia E. Butler\n' >"$work/books.csv"
(cd "$work" && "$bin/kestrova-import" --media-type Paperbacks --kind Book books.csv >/dev/null)
books() { sqlite3 -cmd ".load $bin/../lib/kestrova_collation" "$work/Media.mdb" "SELECT count(*) FROM Book"; }
[ "$(books)" = 3 ] || fail "the import did not make three books"

(cd "$work" && exec env LC_TIME=en_GB.UTF-8 QT_QPA_PLATFORM=xcb "$bin/kestrova") \
    >"$work/kestrova.log" 2>&1 &
pids+=($!)

window() { # waits for the visible window with this exact title, activates it, prints its id
    local id=
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | tail -1) && [ -n "$id" ] && break
        sleep 0.1
    done
    [ -n "$id" ] || fail "no window \"$1\""
    xdotool windowactivate --sync "$id" >/dev/null 2>&1 || true
    xdotool windowfocus --sync "$id" >/dev/null 2>&1 || true
    sleep 0.5 # let it paint
    echo "$id"
}
shot() { # window id, file name, extra pixels below (an open menu)
    [ -n "$shots" ] || return 0
    local x y w h
    eval "$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {print "x=" $4}
        /Absolute upper-left Y/ {print "y=" $4} /Width:/ {print "w=" $2} /Height:/ {print "h=" $2}')"
    sleep 0.5
    mkdir -p "$shots"
    import -window root -crop "$((w + 2))x$((h + 22 + ${3:-0}))+$((x - 1))+$((y - 21))" +repage \
        "$shots/$2"
    echo "screenshot: $shots/$2"
}
keys() { xdotool key --delay 80 "$@"; sleep 0.8; }
wait_for() { # a shell test, tried for ten seconds
    for _ in $(seq 100); do eval "$1" && return 0; sleep 0.1; done
    fail "$2"
}
count() { find "$work/Backups" -maxdepth 1 -type f -name "$1" 2>/dev/null | wc -l; }

# The start makes the automatic backup in the background
main=$(window Kestrova)
wait_for '[ "$(count "Media ????-??-?? ??-??-??.mdb")" = 1 ]' "no automatic backup at the start"
keys alt+f
shot "$main" backup-1-file-menu.png 130

# File, Back Up Now
keys b
message=$(window Kestrova)
shot "$message" backup-2-backed-up.png
keys Return
[ "$(count "* by hand.mdb")" = 1 ] || fail "Back Up Now made no backup by hand"

# A book that came later, by another import beside the running program
printf 'Name,Author\nParable of the Sower,Octavia E. Butler\n' >"$work/more.csv"
(cd "$work" && "$bin/kestrova-import" --media-type Paperbacks more.csv >/dev/null)
[ "$(books)" = 4 ] || fail "the second import did not store its book"
[ "$(count "* before import.mdb")" = 1 ] || fail "no backup before the import"

# File, Restore from Backup...: the newest is the one before the import; Down to the
# one by hand, Enter, then Yes to the question
main=$(window Kestrova)
keys alt+f t
restore=$(window "Restore from Backup")
shot "$restore" backup-3-restore-list.png
keys Down
shot "$restore" backup-4-restore-chosen.png
keys Return
question=$(window Kestrova)
shot "$question" backup-5-restore-question.png
keys alt+y
done_box=$(window Kestrova)
shot "$done_box" backup-6-restored.png
keys Return
main=$(window Kestrova)
shot "$main" backup-7-main-window.png

[ "$(books)" = 3 ] || fail "the restore did not bring back the three books (now $(books))"
[ "$(count "* before restore.mdb")" = 1 ] || fail "the catalogue was not kept before the restore"
kept=$(find "$work/Backups" -name "* before restore.mdb")
[ "$(sqlite3 -cmd ".load $bin/../lib/kestrova_collation" "$kept" "SELECT count(*) FROM Book")" = 4 ] \
    || fail "the backup before the restore does not hold the four books"
echo "PASS: backed up by hand and restored an older backup with real keys"
