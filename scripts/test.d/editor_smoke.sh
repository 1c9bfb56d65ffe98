#!/usr/bin/env bash
# Smoke test of the real editor: the Qt build under its own Xvfb server. It
# starts build/gimblet in a scratch directory, clicks once in the view (mode 1
# adds a vertex there), checks the vertex mark on a screenshot, undoes it and
# quits with "q", expecting exit code 0. Every wait is bounded.
# Usage: editor_smoke.sh TOP   (TOP = the project's top folder)
set -uo pipefail
top=$(cd "${1:?usage: editor_smoke.sh TOP}" && pwd)
editor="$top/build/gimblet"
[ -x "$editor" ] || { echo "editor_smoke: $editor not built" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=""
editor_pid=""
cleanup() {
  [ -n "$editor_pid" ] && kill "$editor_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "editor_smoke: $*" >&2; exit 1; }

# start_xvfb and the click-undo-quit session are shared with the Windows stage.
. "$top/scripts/smoke_lib.sh"
start_xvfb
# The test run selects Qt's offscreen platform for the unit tests; the real
# editor must talk to the X server.
export QT_QPA_PLATFORM=xcb

cp "$top/resources/gim_194.prf" "$work/"
# The user's own saved options must not change what the test sees, and its
# recovery files stay in the scratch folder.
(cd "$work" && XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state" exec "$editor") >"$work/editor.log" 2>&1 &
editor_pid=$!

smoke_session "$editor_pid" "$work/editor.log"
editor_pid=""
echo "editor_smoke: passed"
