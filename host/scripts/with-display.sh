#!/usr/bin/env bash
# Runs a command that needs an X display: as it is when $DISPLAY is set, otherwise under a
# fresh Xvfb server (xvfb-run) large enough for the 1600 x 900 main window.
set -euo pipefail
if [[ -n "${DISPLAY:-}" ]]; then
  exec "$@"
fi
echo "no display: running under xvfb-run" >&2
exec xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" "$@"
