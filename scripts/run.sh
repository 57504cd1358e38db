#!/usr/bin/env bash
# Installs what the program needs, builds the program alone (no tests, no benchmarks), prepares
# the working directory run/ with the data files and starts Kestrova there. The catalogue
# "Media.mdb" is created in run/ at the first start.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
# the program's own words, said before minutes of installing and building that could not end
# in a window; a platform chosen on purpose (QT_QPA_PLATFORM=offscreen) is taken as it is
if [ -z "${QT_QPA_PLATFORM:-}" ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "scripts/run.sh: needs a graphical session: DISPLAY or WAYLAND_DISPLAY is not set" >&2
  exit 1
fi
"$here/scripts/setup.sh" "$here/build"
mkdir -p "$here/run"
# never overwrite a report file the user has changed
cp -n "$here"/data/* "$here/run/" 2>/dev/null || true
cd "$here/run"
exec "$here/build/bin/kestrova"
