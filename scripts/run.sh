#!/usr/bin/env bash
# Starts the built program, or says how when there is no display.
set -euo pipefail
build=$1
exe="$build/Kavero"
if [ ! -x "$exe" ]; then
  echo "run: $exe was not built" >&2
  exit 1
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cat >&2 <<TXT
run: no display here (neither DISPLAY nor WAYLAND_DISPLAY is set), so Kavero cannot open its window.
Start it under a virtual X server instead:
  Xvfb :99 -screen 0 1280x1024x24 -nolisten tcp &
  DISPLAY=:99 $exe
TXT
  exit 1
fi
exec "$exe"
