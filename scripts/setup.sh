#!/usr/bin/env bash
# Installs the Debian packages a task needs (only those missing) and builds for it.
# Usage: scripts/setup.sh [--program | --tests | --package | --bench | --fuzz] [build-dir]
#   --program  (the default) the program alone: kestrova, kestrova-help, kestrova-report,
#              kestrova-import and the collation extension, without the tests, the benchmarks or
#              their tools
#   --tests    everything (the program, the tests and the benchmarks), with the tools the test
#              suite drives (Xvfb, a print server, ...)
#   --package  what the Debian package holds, configured for /usr (see the README's Installing)
#   --bench    the program and the benchmarks (scripts/bench.sh)
#   --fuzz     the libFuzzer targets, with clang and the sanitizers (scripts/fuzz.sh)
# JOBS limits the compilers run at once (default: one per core).
# Installing packages needs root: as root it runs apt-get itself, as another user through sudo;
# with neither it names the packages and stops, so that someone who can may install them.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
task=program
case ${1:-} in
--program | --tests | --package | --bench | --fuzz)
  task=${1#--}
  shift
  ;;
--*)
  echo "usage: scripts/setup.sh [--program | --tests | --package | --bench | --fuzz] [build-dir]" >&2
  exit 2
  ;;
esac
build=${1:-$here/build}
[ "$task" = fuzz ] && build=${1:-$here/build-fuzz}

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
  libcups2-dev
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
# AppStream validator, the fonts beyond the program's own that the PDF writer must embed (a
# variable face, a colour-emoji face, a name-keyed CFF face), and a private AT-SPI bus with
# pyatspi and xclip for the screen reader test.
test_packages=(
  appstream
  at-spi2-core
  cups
  cups-client
  cups-daemon
  cups-filters
  dbus
  fonts-inter-variable
  fonts-noto-color-emoji
  fonts-urw-base35
  ghostscript
  libxcb1-dev
  openbox
  poppler-utils
  python3
  python3-pyatspi
  sqlite3
  x11-utils
  xdotool
  xauth
  xclip
  xdotool
  xvfb
)
# What the benchmarks compare the program with, and GNU time and zip for the import's.
bench_packages=(
  sqlite3
  time
  zip
)
# Clang for the fuzzers (scripts/fuzz.sh), with the run-time libraries of libFuzzer and the
# sanitizers, which --no-install-recommends would leave out.
fuzz_packages=(
  clang-14
  libclang-rt-14-dev
)

# The packages of the task, each with what it is for; the sentences below name only the groups
# that have something missing.
groups=(program)
case $task in
tests) groups+=(package test) ;;
package) groups+=(package) ;;
bench) groups+=(bench) ;;
fuzz) groups+=(fuzz) ;;
esac
declare -A why_of=(
  [program]="the compiler, CMake and the Qt 6 and SQLite development files to build the program"
  [package]="the icon converter and dpkg's tools to make the package"
  [test]="the tools its tests drive: a display (Xvfb) with a window manager (openbox, xprop), a print server (CUPS), the sqlite3 shell and PDF tools"
  [bench]="the sqlite3 shell the benchmarks compare with (GNU time and zip for the import's)"
  [fuzz]="clang with libFuzzer and the sanitizers for the fuzzers"
)

# Installed means dpkg has unpacked and configured it; "triggers-pending" and
# "triggers-awaited" are installed packages whose triggers (man-db, fontconfig, ...) have not run
# yet, which apt finishes by itself.
installed() {
  local status
  status=$(dpkg-query -W -f='${Status}\n' "$1" 2>/dev/null) || return 1
  grep -qE ' (installed|triggers-pending|triggers-awaited)$' <<<"$status"
}

missing=()
whys=()
for g in "${groups[@]}"; do
  declare -n list="${g}_packages"
  found=0
  for p in "${list[@]}"; do
    [[ " ${missing[*]} " == *" $p "* ]] && continue
    installed "$p" || { missing+=("$p"); found=1; }
  done
  unset -n list
  ((found)) && whys+=("${why_of[$g]}")
done
why=${whys[0]:-}
for ((i = 1; i < ${#whys[@]}; i++)); do
  if ((i == ${#whys[@]} - 1)); then why="$why, and ${whys[$i]}"; else why="$why, ${whys[$i]}"; fi
done

# Root is needed; without it (no sudo, or sudo refusing this user) the packages are named with
# the line root can run, and nothing is changed.
no_root() {
  fold -s -w 96 >&2 <<MESSAGE
scripts/setup.sh: these Debian packages are missing: ${missing[*]}

Kestrova needs ${why}. Installing packages changes the whole system, so only root may do it; you are $(id -un), and $1. As root (for example after "su -"), run:

    apt-get update && apt-get install --no-install-recommends ${missing[*]}

then run this command again. Root may also let you use sudo from now on: apt-get install sudo && adduser $(id -un) sudo (it takes effect at your next login).
MESSAGE
  exit 1
}

if ((${#missing[@]})); then
  as_root=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || no_root "sudo is not installed"
    # asks for the password once, here, where the user sees why
    sudo -v || no_root "sudo did not let you install them"
    as_root=(sudo)
  fi
  echo "Installing ${why}: ${missing[*]}"
  # apt and dpkg talk a lot even with -qq: their lines go to a log, shown when something fails.
  # Another package manager running (an upgrade, a second setup) is waited for, not an error.
  log=$(mktemp "${TMPDIR:-/tmp}/kestrova-setup.XXXXXX.log")
  apt=(apt-get -q -o DPkg::Lock::Timeout=600)
  # DPkg::Lock::Timeout covers dpkg's lock, not the lock of the package lists that another
  # "apt-get update" holds: that one is tried again, for as long
  update() {
    local tries=0 status=0
    while :; do
      "${as_root[@]}" "${apt[@]}" update >"$log.try" 2>&1 || status=$?
      cat "$log.try"
      ((status)) && grep -q "Could not get lock /var/lib/apt/lists/lock" "$log.try" &&
        ((tries++ < 300)) || break
      status=0
      sleep 2
    done
    rm -f "$log.try"
    return $status
  }
  if ! { update &&
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
      "${apt[@]}" install -y --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
    echo "scripts/setup.sh: installing the packages failed; the end of apt's log ($log):" >&2
    tail -n 30 "$log" >&2
    exit 1
  fi
  rm -f "$log"
fi

options=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo)
targets=()
case $task in
program) targets=(--target kestrova kestrova-help kestrova-report kestrova-import kestrova-backup
  kestrova-find kestrova_collation) ;;
tests) options+=(-DBUILD_TESTING=ON -DKESTROVA_BENCHMARKS=ON) ;;
package) options+=(-DCMAKE_INSTALL_PREFIX=/usr -DBUILD_TESTING=OFF) ;;
bench) options+=(-DKESTROVA_BENCHMARKS=ON) ;;
fuzz)
  # coverage for libFuzzer, AddressSanitizer and UBSan in every library the targets link
  flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g"
  options+=(-DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14
    -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags"
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined")
  targets=(--target fuzz_formula fuzz_reportfile fuzz_criteria fuzz_currency fuzz_names
    fuzz_tracktime fuzz_dates fuzz_prices)
  ;;
esac
cmake -S "$here" -B "$build" "${options[@]}" >/dev/null
cmake --build "$build" -j"${JOBS:-$(nproc)}" "${targets[@]}"
