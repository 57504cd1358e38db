#!/usr/bin/env bash
# Takes the README's "First steps" screenshots from the real program: starts Kestrova on a new,
# empty catalogue under Xvfb with openbox, goes through the first steps with real key presses
# and mouse clicks (xdotool) and captures each window with its frame.
# Needs: xvfb openbox xdotool imagemagick x11-utils (apt-get install --no-install-recommends ...).
# Usage: docs/screenshots/take.sh [BUILD_DIR]     (default: build in the repository)
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
shots=$here/docs/screenshots
kestrova=$(cd "${1:-$here/build}" && pwd)/bin/kestrova
[ -x "$kestrova" ] || { echo "no $kestrova: build first (scripts/run.sh)" >&2; exit 1; }

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

export DISPLAY=:$((90 + RANDOM % 100))
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 1

cp "$here"/data/*.rpt "$here"/data/media.hlp "$work/"
(cd "$work" && exec env LC_TIME=en_GB.UTF-8 "$kestrova") >"$work/kestrova.log" 2>&1 &
pids+=($!)

window() { # waits for the visible window with this exact title, activates it, prints its id
    local id=
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | tail -1) && [ -n "$id" ] && break
        sleep 0.1
    done
    [ -n "$id" ] || { echo "no window \"$1\" (see $work/kestrova.log)" >&2; exit 1; }
    xdotool windowactivate --sync "$id" >/dev/null 2>&1 || true
    sleep 0.5 # let it paint
    echo "$id"
}
shot() { # window id, file name, extra pixels below (an open menu); the frame comes along
    local x y w h
    eval "$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {print "x=" $4}
        /Absolute upper-left Y/ {print "y=" $4} /Width:/ {print "w=" $2} /Height:/ {print "h=" $2}')"
    sleep 0.7
    import -window root -crop "$((w + 2))x$((h + 22 + ${3:-0}))+$((x - 1))+$((y - 21))" +repage \
        "$shots/$2"
    echo "$shots/$2"
}
click() { # window id, x, y inside it
    xdotool mousemove --window "$1" "$2" "$3" click 1
    sleep 0.3
}
keys() { xdotool key --delay 80 "$@"; sleep 0.8; }
type_text() { xdotool type --delay 20 "$1"; }

# 1. The first start: an empty list; Tables, Media Types is where to begin.
main=$(window Kestrova)
keys alt+t
shot "$main" first-steps-1-tables-menu.png
keys m

# 2. One media type of each kind: type the name, choose the kind, press Add.
types=$(window "Media Types")
type_text "Paperbacks"
keys alt+a
click "$types" 32 316 # Movie
click "$types" 130 21
type_text "Videos"
keys alt+a
click "$types" 32 330 # Music
click "$types" 130 21
type_text "Compact Discs"
shot "$types" first-steps-2-media-types.png
keys alt+a
keys Escape

# 3. Back in the main window: open a media type with a double click or Enter.
main=$(window Kestrova)
shot "$main" first-steps-3-main-window.png
keys Down Return

# 4. The item list of "Paperbacks"; its Tables menu holds the lookup lists of books.
list=$(window Paperbacks)
keys alt+t a
authors=$(window "Book Authors")
type_text "Ursula K. Le Guin"
keys alt+a
shot "$authors" first-steps-4-authors.png
keys Escape

# 5. Add a book.
list=$(window Paperbacks)
keys alt+a
book=$(window "Add Paperbacks")
type_text "A Wizard of Earthsea"
keys Tab Down Tab
type_text "1968"
keys Tab
type_text "183"
click "$book" 490 167 # Purchase Price
type_text "8.99"
click "$book" 400 240 # Memo
type_text "A present from my aunt"
shot "$book" first-steps-5-book.png
keys alt+s

# 6. The list with the new book.
list=$(window Paperbacks)
shot "$list" first-steps-6-item-list.png

# 7. A report on the screen: Reports, Summary, then Screen in the destination window.
keys alt+r Return
destination=$(window "Report Destination Selection")
click "$destination" 30 61 # Screen
shot "$destination" first-steps-7-report-destination.png
keys Return
preview=$(window "Book Summary - Preview")
shot "$preview" first-steps-8-report-preview.png
