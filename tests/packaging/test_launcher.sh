#!/usr/bin/env bash
# The launcher against a throw-away installation: a prefix with the launcher, the real data
# files and a stand-in for the program that records where and with what it was started.
# Usage: test_launcher.sh LAUNCHER DATA_DIR
set -uo pipefail
launcher=$1
data=$2

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# shellcheck source=check.sh
. "$(dirname "${BASH_SOURCE[0]}")/check.sh"

# A prefix laid out as the install rules lay it out, with spaces in its name.
prefix="$tmp/the prefix"
mkdir -p "$prefix/bin" "$prefix/share/kestrova"
cp "$launcher" "$prefix/bin/kestrova-launcher"
cp "$data"/*.rpt "$data"/media.hlp "$prefix/share/kestrova/"
cat >"$prefix/bin/kestrova" <<'EOF'
#!/bin/sh
# Stands in for the program: notes its working directory and arguments, and makes the
# catalogue the way the program does at its first start.
pwd >"$STARTS_LOG"
printf '%s\n' "$@" >>"$STARTS_LOG"
[ -e Media.mdb ] || echo "catalogue made by the program" >Media.mdb
exit 7
EOF
chmod +x "$prefix/bin/kestrova"
installed=("$prefix"/share/kestrova/*)
export STARTS_LOG="$tmp/starts.log"

start() { # runs the launcher with the environment given as arguments; sets $status
    rm -f "$STARTS_LOG"
    env -u XDG_DATA_HOME "$@" "$prefix/bin/kestrova-launcher" --one "two words" \
        >"$tmp/out" 2>&1
    status=$?
}
started_in() { [ -f "$STARTS_LOG" ] && [ "$(head -n 1 "$STARTS_LOG")" = "$1" ]; }
all_installed_in() {
    local f
    for f in "${installed[@]}"; do cmp -s "$f" "$1/${f##*/}" || return 1; done
}
no_leftovers() { ! ls -A "$1" | grep -q partial; }

# --- first start: the directory is made, filled, and the program starts there -------------
home="$tmp/my home"
mkdir -p "$home"
dir="$home/.local/share/Kestrova"
start HOME="$home"
check "the program's exit status comes back (the launcher execs it)" [ "$status" -eq 7 ]
check "first start makes ~/.local/share/Kestrova" [ -d "$dir" ]
check "first start runs the program in the data directory" started_in "$dir"
check "the arguments reach the program unchanged" \
    [ "$(tail -n +2 "$STARTS_LOG")" = $'--one\ntwo words' ]
check "seventeen report files and the help file are installed" [ ${#installed[@]} -eq 18 ]
check "first start copies every report file and media.hlp" all_installed_in "$dir"
check "copies can be edited by the user" [ -w "$dir/rptBook1.rpt" ]
check "no temporary copies stay behind" no_leftovers "$dir"
check "the launcher says nothing on a normal start" [ ! -s "$tmp/out" ]

# --- later start: only missing files are added, nothing of the user's is touched -----------
echo "# my own column" >>"$dir/rptBook1.rpt"
cp "$dir/rptBook1.rpt" "$tmp/edited"
: >"$dir/rptMov3.rpt"
rm "$dir/rptMus3.rpt" "$dir/media.hlp" "$dir/rptMov2.rpt"
ln -s "$tmp/nowhere" "$dir/rptMov2.rpt"
echo "mine" >"$dir/myreport.rpt"
echo "changed catalogue" >"$dir/Media.mdb"
start HOME="$home"
check "second start runs the program in the data directory" started_in "$dir"
check "an edited report file is kept" cmp -s "$tmp/edited" "$dir/rptBook1.rpt"
check "an emptied report file is kept" [ ! -s "$dir/rptMov3.rpt" ]
check "a deleted report file comes back" cmp -s "$prefix/share/kestrova/rptMus3.rpt" \
    "$dir/rptMus3.rpt"
check "a deleted help file comes back" cmp -s "$prefix/share/kestrova/media.hlp" \
    "$dir/media.hlp"
check "a symbolic link of the user's stays, even a dangling one" \
    [ "$(readlink "$dir/rptMov2.rpt")" = "$tmp/nowhere" ]
check "the user's own files stay" [ "$(cat "$dir/myreport.rpt")" = mine ]
check "the catalogue is left to the program" [ "$(cat "$dir/Media.mdb")" = "changed catalogue" ]
check "still no temporary copies" no_leftovers "$dir"

# --- where the data directory is ---------------------------------------------------------
xdg="$tmp/xdg data"
start HOME="$home" XDG_DATA_HOME="$xdg"
check "an absolute XDG_DATA_HOME is used" started_in "$xdg/Kestrova"
check "and filled" all_installed_in "$xdg/Kestrova"
other="$tmp/other home"
mkdir -p "$other"
(cd "$tmp" && start HOME="$other" XDG_DATA_HOME="relative")
check "a relative XDG_DATA_HOME is ignored" started_in "$other/.local/share/Kestrova"
check "and nothing is made under the relative name" [ ! -e "$tmp/relative" ]
start -u HOME
check "without HOME or XDG_DATA_HOME the launcher stops" [ "$status" -ne 0 ]
check "and the program is not started" [ ! -e "$STARTS_LOG" ]
check "and says why" grep -q "HOME" "$tmp/out"
: >"$tmp/blocked"
start HOME="$home" XDG_DATA_HOME="$tmp/blocked"
check "a data directory that cannot be made stops the launcher" [ "$status" -ne 0 ]
check "and names it" grep -q "$tmp/blocked/Kestrova" "$tmp/out"

# --- reached through a symbolic link, as from another bin directory -----------------------
mkdir -p "$tmp/links"
ln -s "$prefix/bin/kestrova-launcher" "$tmp/links/kestrova-launcher"
fresh="$tmp/fresh home"
mkdir -p "$fresh"
rm -f "$STARTS_LOG"
env -u XDG_DATA_HOME HOME="$fresh" "$tmp/links/kestrova-launcher" >"$tmp/out" 2>&1
check "through a link the launcher finds its installation" \
    all_installed_in "$fresh/.local/share/Kestrova"
check "and starts the program there" started_in "$fresh/.local/share/Kestrova"

finish
