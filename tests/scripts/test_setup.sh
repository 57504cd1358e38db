#!/usr/bin/env bash
# scripts/setup.sh against stand-ins for dpkg-query, apt-get, sudo, id and cmake, on a PATH
# that holds nothing else, so that every way to (not) get root can be tried as any user.
# Usage: test_setup.sh SOURCE_DIR
set -uo pipefail
src=$1

tmp=$(mktemp -d)
trap "rm -rf \"$tmp\"" EXIT
# shellcheck source=../packaging/check.sh
. "$(dirname "${BASH_SOURCE[0]}")/../packaging/check.sh"

# A copy of the scripts, so the script's idea of the source tree is a throw-away one.
mkdir -p "$tmp/tree/scripts"
cp "$src/scripts/setup.sh" "$tmp/tree/scripts/"
setup="$tmp/tree/scripts/setup.sh"

bin="$tmp/bin"
mkdir -p "$bin"
for tool in bash cat dirname env fold grep mktemp nproc rm sleep tail; do
    ln -s "$(command -v "$tool")" "$bin/$tool"
done
# dpkg-query: a package's status is in $STATES/<name>; no file is a package dpkg never saw
cat >"$bin/dpkg-query" <<'EOF'
#!/bin/bash
p=${!#}
if [ -f "$STATES/$p" ]; then cat "$STATES/$p"; echo; exit 0; fi
echo "dpkg-query: no packages found matching $p" >&2
exit 1
EOF
# apt-get: notes its arguments and talks as apt and dpkg do; APT_FAILS makes the install fail
cat >"$bin/apt-get" <<'EOF'
#!/bin/bash
echo "apt-get $*" >>"$CALLS"
# LISTS_LOCKED=N: the first N updates find the package lists locked by another apt-get update
if [ "${!#}" = update ] && [ "$(grep -c ' update$' "$CALLS")" -le "${LISTS_LOCKED:-0}" ]; then
  echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 4242 (apt-get)" >&2
  echo "E: Unable to lock directory /var/lib/apt/lists/" >&2
  exit 100
fi
echo "Get:1 http://deb.debian.org/debian bookworm InRelease [151 kB]"
if [[ " $* " == *" install "* ]]; then
  echo "Selecting previously unselected package xvfb."
  echo "Unpacking xvfb (2:21.1.7-3+deb12u10) ..."
  if [ -n "${APT_FAILS:-}" ]; then
    echo "E: Sub-process /usr/bin/dpkg returned an error code (1)" >&2
    exit 100
  fi
  echo "Setting up xvfb (2:21.1.7-3+deb12u10) ..."
fi
EOF
# sudo: SUDO=refuses answers as sudo does to a user who is not in the sudoers file
cat >"$bin/sudo" <<'EOF'
#!/bin/bash
echo "sudo $*" >>"$CALLS"
if [ "${SUDO:-}" = refuses ]; then
  echo "bob is not in the sudoers file." >&2
  exit 1
fi
[ "$1" = -v ] && exit 0
exec "$@"
EOF
cat >"$bin/id" <<'EOF'
#!/bin/bash
if [ "$1" = -un ]; then echo "${USER_NAME:-bob}"; else echo "${USER_ID:-1000}"; fi
EOF
cat >"$bin/cmake" <<'EOF'
#!/bin/bash
echo "cmake $*" >>"$CALLS"
EOF
chmod +x "$bin"/*
export CALLS="$tmp/calls" STATES="$tmp/states" TMPDIR="$tmp/logs"
mkdir -p "$STATES" "$TMPDIR"

# The packages of one list of setup.sh, read from the script itself.
list() { sed -n "/^$1_packages=(/,/^)/p" "$setup" | sed '1d;$d' | tr -d ' '; }
program=$(list program)
tests=$(list test)
# Every package of the lists in the given state ("install ok installed" and so on).
all_in_state() {
    rm -f "$STATES"/*
    local p
    for p in $(list program) $(list package) $(list test) $(list bench) $(list fuzz); do
        echo "$1" >"$STATES/$p"
    done
}
run() { # runs setup.sh with the environment given before "--" and the arguments after it
    local vars=()
    while [ "$1" != -- ]; do vars+=("$1"); shift; done
    shift
    rm -f "$CALLS"
    touch "$CALLS"
    env -i PATH="$bin" CALLS="$CALLS" STATES="$STATES" TMPDIR="$TMPDIR" "${vars[@]}" \
        bash "$setup" "$@" >"$tmp/out" 2>"$tmp/err"
    status=$?
}
not() { ! "$@"; }
said() { grep -qF -- "$1" "$tmp/$2"; }
all_said() { tr '\n' ' ' <"$tmp/$2" | tr -s ' ' | grep -qF -- "$1"; }
called() { grep -qF -- "$1" "$CALLS"; }
no_apt() { ! grep -q "apt-get" "$CALLS"; }

# --- without root: the same message whether sudo is missing or refuses ----------------------
all_in_state "install ok installed"
rm -f "$STATES/xvfb" "$STATES/cups"
mv "$bin/sudo" "$tmp/sudo"
run USER_NAME=bob -- --tests "$tmp/build"
check "without sudo setup stops" [ "$status" -eq 1 ]
check "it names the missing packages" said "these Debian packages are missing: cups xvfb" err
check "it says why root is needed and that sudo is not installed" \
    all_said "you are bob, and sudo is not installed" err
check "it gives root's apt-get line" \
    said "apt-get update && apt-get install --no-install-recommends cups xvfb" err
check "it installs and builds nothing" [ ! -s "$CALLS" ]
narrow() { ! awk 'length > 96 { bad = 1 } END { exit !bad }' "$tmp/err"; }
check "its lines fit a terminal of 96 columns" narrow
cp "$tmp/err" "$tmp/no-sudo"
mv "$tmp/sudo" "$bin/sudo"

run USER_NAME=bob SUDO=refuses -- --tests "$tmp/build"
check "when sudo refuses setup stops" [ "$status" -eq 1 ]
check "sudo's own reason stays visible" said "bob is not in the sudoers file." err
check "then the message without sudo follows" \
    said "apt-get update && apt-get install --no-install-recommends cups xvfb" err
check "which names the refusal" all_said "you are bob, and sudo did not let you install them" err
# the two messages, unwrapped, with sudo's own line and the reason left out
reasonless() {
    grep -v sudoers "$1" | tr '\n' ' ' | tr -s ' ' |
        sed -e 's/sudo is not installed/REASON/' -e 's/sudo did not let you install them/REASON/'
}
check "and says the rest as without sudo" \
    [ "$(reasonless "$tmp/err")" = "$(reasonless "$tmp/no-sudo")" ]
check "nothing was installed" no_apt

# --- the sentence names what is missing ------------------------------------------------------
run USER_ID=0 -- --tests "$tmp/build"
check "only test tools missing: named as such" \
    said "Installing the tools its tests drive: a display (Xvfb)" out
check "and not as the compiler" not said "compiler" out
rm -f "$STATES/g++"
run USER_ID=0 -- --tests "$tmp/build"
check "the compiler and test tools missing: both named" \
    said "Installing the compiler, CMake and the Qt 6 and SQLite development files to build the program, and the tools its tests drive" out
all_in_state "install ok installed"
rm -f "$STATES/clang-14" "$STATES/libclang-rt-14-dev"
run USER_ID=0 -- --fuzz "$tmp/build"
check "the fuzzing task installs clang and its run-time libraries" \
    called "install -y --no-install-recommends clang-14 libclang-rt-14-dev"
check "and names them" said "Installing clang with libFuzzer and the sanitizers for the fuzzers" out
check "and builds the fuzz targets with clang" called "-DCMAKE_CXX_COMPILER=clang++-14"
run USER_ID=0 -- "$tmp/build"
check "the program alone does not need clang" no_apt

# --- what counts as installed -----------------------------------------------------------------
all_in_state "install ok installed"
for p in $program; do echo "install ok triggers-pending" >"$STATES/$p"; done
echo "hold ok installed" >"$STATES/g++"
echo "install ok triggers-awaited" >"$STATES/cmake"
run USER_ID=0 -- "$tmp/build"
check "packages with pending or awaited triggers, or held, count as installed" no_apt
check "and the build goes on" called "cmake --build $tmp/build"
check "quietly" [ ! -s "$tmp/out" ]
for state in "deinstall ok config-files" "install ok half-configured" "install ok unpacked" \
    "install reinstreq half-installed"; do
    echo "$state" >"$STATES/g++"
    run USER_ID=0 -- "$tmp/build"
    check "a package in \"$state\" counts as missing" called "--no-install-recommends g++"
done

# --- a quiet install that waits for the lock and shows its log when it fails -----------------
all_in_state "install ok installed"
rm -f "$STATES/xvfb"
run USER_ID=1000 -- --tests "$tmp/build"
check "with sudo the install goes through sudo" called "sudo env DEBIAN_FRONTEND=noninteractive apt-get"
check "after sudo asked for the password where it can be seen" \
    [ "$(grep -m1 sudo "$CALLS")" = "sudo -v" ]
check "update and install wait for another package manager's lock" \
    [ "$(grep -c -- "^apt-get -q -o DPkg::Lock::Timeout=600 " "$CALLS")" -eq 2 ]
check "the install prints one line" [ "$(wc -l <"$tmp/out")" -eq 1 ]
check "no dpkg line reaches the terminal" not grep -q -e Unpacking -e "Setting up" "$tmp/out" "$tmp/err"
check "and no log is left behind" [ -z "$(ls -A "$TMPDIR")" ]
check "then it builds" called "cmake --build $tmp/build"

run USER_ID=0 LISTS_LOCKED=2 -- --tests "$tmp/build"
updated_thrice() { [ "$status" -eq 0 ] && [ "$(grep -c '^apt-get .* update$' "$CALLS")" -eq 3 ]; }
check "package lists locked by another update: tried again until free" updated_thrice
check "then installed" called "install -y --no-install-recommends xvfb"

run USER_ID=0 APT_FAILS=1 -- --tests "$tmp/build"
check "a failed install stops setup" [ "$status" -eq 1 ]
check "and shows apt's log" said "E: Sub-process /usr/bin/dpkg returned an error code (1)" err
check "with the dpkg lines that led there" said "Unpacking xvfb" err
check "and names the log, which is kept" [ -s "$(ls "$TMPDIR"/kestrova-setup.*.log)" ]
check "nothing is built" not called "cmake"

finish
