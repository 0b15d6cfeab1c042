#!/usr/bin/env bash
# Builds Zadeduza and runs it on the user's X display. Arguments are passed to the program
# (for example --folder DIR to run it on another program folder).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-packages.sh" --program
"$top/scripts/build.sh" "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZADEDUZA_TESTS=OFF -DZADEDUZA_BENCH=OFF

if [[ -z "${DISPLAY:-}" ]]; then
    cat >&2 <<'MSG'
Zadeduza needs an X display, and DISPLAY is not set: there is no desktop to watch and type into.
Run it from a terminal of your X desktop session, or, to try it without one, under a virtual X server:

    Xvfb :99 -screen 0 1280x1024x24 &  DISPLAY=:99 openbox &  DISPLAY=:99 scripts/run.sh

MSG
    exit 1
fi
exec "$top/build/src/core/zadeduza" "$@"
