#!/usr/bin/env bash
# Installs the Debian packages a task needs (only those missing) and builds for it.
# Usage: scripts/setup.sh [--program | --tests | --package | --bench] [build-dir]
#   --program  (the default) the program alone: kestrova, kestrova-help, kestrova-report,
#              kestrova-import and the collation extension, without the tests, the benchmarks or
#              their tools
#   --tests    everything (the program, the tests and the benchmarks), with the tools the test
#              suite drives (Xvfb, a print server, ...)
#   --package  what the Debian package holds, configured for /usr (see the README's Installing)
#   --bench    the program and the benchmarks (scripts/bench.sh)
# Installing packages needs root: as root it runs apt-get itself, as another user through sudo;
# with neither it names the packages and stops, so that someone who can may install them.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
task=program
case ${1:-} in
--program | --tests | --package | --bench)
  task=${1#--}
  shift
  ;;
--*)
  echo "usage: scripts/setup.sh [--program | --tests | --package | --bench] [build-dir]" >&2
  exit 2
  ;;
esac
build=${1:-$here/build}

# One package a line, so that lists changed on two branches merge cleanly.
# To build and run the program. libxkbcommon-dev only answers a question Qt's CMake files ask,
# so that configuring does not print "Could NOT find XKB".
program_packages=(
  ccache
  cmake
  fonts-dejavu-core
  fonts-liberation2
  fonts-noto-cjk
  fonts-noto-core
  g++
  libgl-dev
  libharfbuzz-dev
  libqt6svg6
  libsqlite3-dev
  libzip-dev
  libxkbcommon-dev
  ninja-build
  pkg-config
  qt6-base-dev
  qt6-base-dev-tools
  qt6-l10n-tools
  qt6-qpa-plugins
  qt6-translations-l10n
)
# To draw the PNG icons and make and check the Debian package.
package_packages=(
  desktop-file-utils
  dpkg-dev
  file
  librsvg2-bin
)
# What the tests drive beside the program: a display and its key presses, a print server, the
# sqlite3 shell and the PDF readers and Python, which read back what the program writes, the
# AppStream validator, and the fonts beyond the program's own that the PDF writer must embed
# (a variable face, a colour-emoji face, a name-keyed CFF face).
test_packages=(
  appstream
  cups
  cups-client
  cups-daemon
  cups-filters
  fonts-inter-variable
  fonts-noto-color-emoji
  fonts-urw-base35
  ghostscript
  libxcb1-dev
  openbox
  poppler-utils
  python3
  sqlite3
  x11-utils
  xdotool
  xauth
  xdotool
  xvfb
)
packages=("${program_packages[@]}")
why="the compiler, CMake and the Qt 6 and SQLite development files to build the program"
case $task in
tests)
  packages+=("${package_packages[@]}" "${test_packages[@]}")
  why="$why, and for its tests a display (Xvfb) with a window manager (openbox, xprop), a print server (CUPS), the sqlite3 shell, PDF tools and the package tools"
  ;;
package)
  packages+=("${package_packages[@]}")
  why="$why, and the icon converter and dpkg's tools to make the package"
  ;;
bench)
  packages+=(sqlite3 time zip)
  why="$why, and the sqlite3 shell the benchmarks compare with (GNU time and zip for the import's)"
  ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  as_root=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      cat >&2 <<MESSAGE | fold -s -w 96
scripts/setup.sh: these Debian packages are missing: ${missing[*]}

Kestrova needs ${why}. Installing packages changes the whole system, so only root may do it; you are $(id -un), and sudo is not installed. As root (for example after "su -"), run:

    apt-get update && apt-get install --no-install-recommends ${missing[*]}

then run this command again. Root may also let you use sudo from now on: apt-get install sudo && adduser $(id -un) sudo (it takes effect at your next login).
MESSAGE
      exit 1
    fi
    as_root=(sudo)
  fi
  echo "Installing ${why}: ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

options=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo)
targets=()
case $task in
program) targets=(--target kestrova kestrova-help kestrova-report kestrova-import kestrova-backup
  kestrova-find kestrova_collation) ;;
tests) options+=(-DBUILD_TESTING=ON -DKESTROVA_BENCHMARKS=ON) ;;
package) options+=(-DCMAKE_INSTALL_PREFIX=/usr -DBUILD_TESTING=OFF) ;;
bench) options+=(-DKESTROVA_BENCHMARKS=ON) ;;
esac
cmake -S "$here" -B "$build" "${options[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)" "${targets[@]}"
