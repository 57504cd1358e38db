#!/usr/bin/env bash
# What `cmake --install` lays down, in a throw-away prefix: every program, the extension, the
# data files, the desktop entry, the icons and the manual page, each usable where it lands.
# Usage: test_install.sh BUILD_DIR DATA_DIR
set -uo pipefail
build=$1
data=$2

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# shellcheck source=check.sh
. "$(dirname "${BASH_SOURCE[0]}")/check.sh"

prefix=$tmp/usr
if ! cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1; then
    cat "$tmp/install.log" >&2
    echo "0 passed, 1 failed"
    exit 1
fi

is_elf() { [ "$(head -c 4 "$1" | od -An -c | tr -d ' ')" = '177ELF' ]; }
for program in kestrova kestrova-report kestrova-import kestrova-backup kestrova-help kestrova-find; do
    check "$program is installed as a program" [ -x "$prefix/bin/$program" ]
    check "$program is the built program" is_elf "$prefix/bin/$program"
done
check "the launcher is installed as a program" [ -x "$prefix/bin/kestrova-launcher" ]

module=$prefix/lib/kestrova/kestrova_collation.so
check "the collation extension is under lib/kestrova" [ -f "$module" ]
if command -v sqlite3 >/dev/null; then
    # The shell finds the entry point from the file name, as the README tells users to do.
    order=$(sqlite3 :memory: ".load ${module%.so}" \
        "SELECT group_concat(n, ' ') FROM (SELECT column1 AS n FROM (VALUES ('b'), ('A'),
         ('émile'), ('Zed'), ('eve')) ORDER BY n COLLATE KESTROVA_NAME);" 2>&1)
    check "the installed extension loads and orders names (got: $order)" \
        [ "$order" = "A b émile eve Zed" ]
fi

for f in "$data"/*.rpt "$data"/*.hlp; do
    check "${f##*/} is installed unchanged" cmp -s "$f" "$prefix/share/kestrova/${f##*/}"
done
check "all seventeen report files are installed" \
    [ "$(ls "$prefix"/share/kestrova/rpt*.rpt | wc -l)" -eq 17 ]

for language in de fr; do
    qm=$prefix/share/kestrova/translations/kestrova_$language.qm
    check "the $language translation is installed" [ -s "$qm" ]
    check "the $language help is installed" [ -s "$prefix/share/kestrova/media_$language.hlp" ]
done
# the installed program finds them from its own place, as it does in the build tree
for program in kestrova-report kestrova-import; do
    check "the installed $program speaks German under LANGUAGE=de" bash -c \
        "LANGUAGE=de QT_QPA_PLATFORM=offscreen '$prefix/bin/$program' --no-such-option 2>&1 |
         grep -q 'Unbekannte Option'"
done

entry=$prefix/share/applications/kestrova.desktop
check "the desktop entry is installed" [ -f "$entry" ]
check "desktop-file-validate accepts it" desktop-file-validate "$entry"
check "it runs the launcher" grep -qx "Exec=kestrova-launcher" "$entry"
check "it names the icon" grep -qx "Icon=kestrova" "$entry"

icons=$prefix/share/icons/hicolor
check "the scalable icon is installed" [ -s "$icons/scalable/apps/kestrova.svg" ]
png_size() { # width and height from the PNG header
    od -An -tu1 -j16 -N8 "$1" | awk '{print $3*256+$4 "x" $7*256+$8}'
}
for size in 16 32 48 64 128 256; do
    png=$icons/${size}x${size}/apps/kestrova.png
    check "the ${size}px icon is installed" [ -f "$png" ]
    [ -f "$png" ] && check "the ${size}px icon is ${size}x${size}" \
        [ "$(png_size "$png")" = "${size}x${size}" ]
done

for program in kestrova kestrova-backup kestrova-help kestrova-import kestrova-launcher \
    kestrova-report kestrova-find; do
    man=$prefix/share/man/man1/$program.1.gz
    check "the manual page of $program is installed" [ -f "$man" ]
    title=$(tr '[:lower:]' '[:upper:]' <<<"$program")
    check "it is compressed and carries the project's version" \
        bash -c "gzip -dc '$man' | grep -q '^\.TH $title 1 .*\"Kestrova [0-9][0-9.]*\"'"
    if command -v man >/dev/null; then
        check "man formats it without warnings" \
            bash -c "[ -z \"\$(man --warnings -l '$man' 2>&1 >/dev/null)\" ]"
    fi
done

doc=$prefix/share/doc/kestrova
check "the copyright file is in Debian's machine-readable format" \
    grep -qx "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" \
    "$doc/copyright"
check "the changelog is compressed and names this version" \
    bash -c "gzip -dc '$doc/changelog.gz' | head -1 | grep -q '^kestrova (1\.[0-9.]*) '"

metainfo=$prefix/share/metainfo/org.example.kestrova.metainfo.xml
check "the AppStream entry is installed" [ -f "$metainfo" ]
if command -v appstreamcli >/dev/null; then
    # --no-net: the project's web addresses are not reached from a test
    check "appstreamcli validates it" appstreamcli validate --no-net --explain "$metainfo"
fi

finish
