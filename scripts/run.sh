#!/usr/bin/env bash
# Installs what is missing, builds, and starts the editor.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/install-deps.sh"
bash "$top/scripts/build.sh" "$top/build"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "gimblet: no display found; set DISPLAY, or run it as: xvfb-run -a bash scripts/run.sh" >&2
  exit 1
fi
# The editor finds gim_194.prf beside itself and reads gim.opt from the
# current directory, else from ~/.config/gimblet; files named here are opened.
exec "$top/build/gimblet" "$@"
