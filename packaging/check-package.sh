#!/usr/bin/env bash
# Builds the Debian package and checks it as a user meets it, on this machine:
#   1. the package builds with CPack and declares its runtime dependencies;
#   1b. lintian reports no error and no warning;
#   2. desktop-file-validate accepts its desktop entry;
#   3. it installs with apt-get;
#   4. the desktop entry's command, started under Xvfb with a fresh HOME, shows the main window
#      (with the icon) and leaves "Media.mdb", the report files and media.hlp in
#      ~/.local/share/Kestrova;
#   5. a second start keeps the catalogue's data and a report file the user edited;
#   6. removing the package removes its files and leaves the user's data directory alone.
# Run as root (it installs and removes the package). Screenshots of both starts are left in
# BUILD_DIR/check-screens.
# Usage: packaging/check-package.sh [BUILD_DIR]     (default: build-deb in the repository)
set -euo pipefail
entry=/usr/share/applications/kestrova.desktop

step() { echo "== $*"; }
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# --- inside Xvfb: start the entry's command once, wait for the main window, capture it -------
if [ "${1:-}" = --start-once ]; then
    shot=$2
    command=$(sed -n 's/^Exec=//p' "$entry")
    $command >"$shot.log" 2>&1 &
    pid=$!
    window=
    for _ in $(seq 300); do
        # The main window, not Qt's unmapped client-leader window of the same name.
        window=$(xwininfo -root -tree | awk '/"Kestrova": \("kestrova"/ {print $1; exit}')
        [ -n "$window" ] && [[ $(xwininfo -id "$window") == *IsViewable* ]] && break
        window=
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    [ -n "$window" ] || fail "no window \"Kestrova\" appeared (see $shot.log)"
    sleep 1 # let the list of media types paint
    import -window "$window" "$shot.png"
    [[ $(xprop -id "$window" _NET_WM_ICON) == *"Icon ("* ]] || fail "the main window has no icon"
    # The program keeps nothing unsaved at rest, so ending it from outside loses nothing.
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    exit 0
fi

here=$(cd "$(dirname "$0")/.." && pwd)
build=$(mkdir -p "${1:-$here/build-deb}" && cd "${1:-$here/build-deb}" && pwd)
shots=$build/check-screens

[ "$(id -u)" -eq 0 ] || fail "run this as root: it installs and removes the package"
if dpkg-query -W -f='${Status}' kestrova 2>/dev/null | grep -q "ok installed"; then
    fail "kestrova is installed already; remove it first (apt-get remove kestrova)"
fi

step "Build (prefix /usr as the package has it; the package needs no tests)"
configure() {
    cmake -S "$here" -B "$build" -G Ninja -DCMAKE_INSTALL_PREFIX=/usr -DBUILD_TESTING=OFF
}
# scripts/setup.sh installs what the build needs, where configuring shows something missing.
if ! command -v cmake >/dev/null || ! configure >"$build/configure.log" 2>&1; then
    "$here/scripts/setup.sh" --package "$build"
    configure >/dev/null
fi
for tool in x11-utils imagemagick xvfb xauth sqlite3 desktop-file-utils librsvg2-bin lintian; do
    dpkg-query -W -f='${Status}' "$tool" 2>/dev/null | grep -q "ok installed" ||
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$tool"
done
cmake --build "$build" -j"$(nproc)"

step "1. Package"
rm -f "$build"/kestrova_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/kestrova_*.deb)
echo "$deb"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for dependency in qt6-qpa-plugins libqt6svg6 libqt6widgets6 libqt6printsupport6 libsqlite3-0 \
        fonts-liberation2 fonts-noto-core fonts-noto-cjk; do
    grep -q "\b$dependency\b" <<<"$depends" || fail "the package does not depend on $dependency"
done
version=$(sed -n 's/^project(Kestrova VERSION \([0-9.]*\).*/\1/p' "$here/CMakeLists.txt")
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version is not $version"

step "1b. lintian: no error, no warning"
# --fail-on error,warning; informational tags are shown but pass.
lintian --fail-on error,warning "$deb" || fail "lintian reports errors or warnings"
echo "clean"

step "2. Desktop entry"
unpacked=$(mktemp -d)
dpkg-deb -x "$deb" "$unpacked"
desktop-file-validate "$unpacked$entry" || fail "desktop-file-validate refuses the entry"
rm -rf "$unpacked"
echo "accepted"

step "3. Install with apt-get"
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >/dev/null
# A failed check leaves the machine as it found it.
trap 'DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq kestrova >/dev/null' EXIT
for file in /usr/bin/kestrova /usr/bin/kestrova-launcher /usr/bin/kestrova-report \
    /usr/bin/kestrova-import /usr/share/man/man1/kestrova-import.1.gz \
    /usr/bin/kestrova-backup /usr/share/man/man1/kestrova-backup.1.gz \
    /usr/bin/kestrova-help /usr/lib/kestrova/kestrova_collation.so \
    /usr/share/kestrova/media.hlp /usr/share/kestrova/media_de.hlp \
    /usr/share/kestrova/media_fr.hlp /usr/share/kestrova/rptBook1.rpt "$entry" \
    /usr/share/icons/hicolor/scalable/apps/kestrova.svg \
    /usr/share/icons/hicolor/48x48/apps/kestrova.png \
    /usr/share/man/man1/kestrova-report.1.gz /usr/bin/kestrova-find \
    /usr/share/man/man1/kestrova-find.1.gz; do
    [ -e "$file" ] || fail "$file is not installed"
done
echo "installed $(dpkg -L kestrova | wc -l) paths"

home=$(mktemp -d /tmp/kestrova-home.XXXXXX)
data=$home/.local/share/Kestrova
mkdir -p "$shots"
start() { # $1: screenshot name
    env -u XDG_DATA_HOME HOME="$home" xvfb-run -a -s "-screen 0 1280x1024x24" \
        "$0" --start-once "$shots/$1"
}
catalogue() { # runs SQL on the user's catalogue with the name collation loaded
    sqlite3 "$data/Media.mdb" ".load /usr/lib/kestrova/kestrova_collation" "$@"
}

step "4. First start from the desktop entry ($home)"
start first-start
[ -s "$data/Media.mdb" ] || fail "the program did not create Media.mdb in $data"
[ "$(catalogue "PRAGMA integrity_check;")" = ok ] || fail "Media.mdb fails its integrity check"
for file in /usr/share/kestrova/*; do
    [ -f "$file" ] || continue
    cmp -s "$file" "$data/${file##*/}" || fail "${file##*/} was not copied into $data"
done
echo "main window shown; $(ls "$data" | wc -l) files in $data"

step "5. Second start keeps the data and an edited report"
catalogue "INSERT INTO MediaType (TypeID, MediaType)
    SELECT TypeID, 'Paperbacks' FROM TableType WHERE TypeName = 'Book';
  INSERT INTO MediaType (TypeID, MediaType)
    SELECT TypeID, 'Compact Discs' FROM TableType WHERE TypeName = 'Music';
  INSERT INTO MediaType (TypeID, MediaType)
    SELECT TypeID, 'Videos' FROM TableType WHERE TypeName = 'Movie';"
echo "# a line of the user's own" >>"$data/rptBook1.rpt"
cp "$data/rptBook1.rpt" "$home/edited.rpt"
rm "$data/rptMus3.rpt"
start second-start
cmp -s "$home/edited.rpt" "$data/rptBook1.rpt" || fail "the edited rptBook1.rpt was replaced"
[ -f "$data/rptMus3.rpt" ] || fail "the missing rptMus3.rpt was not copied again"
types=$(catalogue "SELECT group_concat(MediaType, ', ') FROM
    (SELECT MediaType FROM MediaType ORDER BY MediaType);")
[ "$types" = "Compact Discs, Paperbacks, Videos" ] || fail "the catalogue lost data: $types"
echo "media types kept: $types"

step "6. Remove the package"
before=$(cd "$data" && sha256sum -- * | sha256sum)
DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq kestrova >/dev/null
trap - EXIT
for file in /usr/bin/kestrova /usr/bin/kestrova-launcher /usr/share/kestrova "$entry" \
    /usr/lib/kestrova; do
    [ ! -e "$file" ] || fail "$file is still there after removing the package"
done
[ "$(cd "$data" && sha256sum -- * | sha256sum)" = "$before" ] ||
    fail "removing the package changed the user's data directory"
echo "package gone; $data untouched ($(ls "$data" | wc -l) files)"
rm -rf "$home"

echo "Package check passed; screenshots in $shots"
