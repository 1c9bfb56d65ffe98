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

. "$top/scripts/lib/xvfb.sh"
start_xvfb
# The test run selects Qt's offscreen platform for the unit tests; the real
# editor must talk to the X server.
export QT_QPA_PLATFORM=xcb

cp "$top/resources/gim_194.prf" "$work/"
# The user's own saved options must not change what the test sees.
(cd "$work" && XDG_CONFIG_HOME="$work/config" exec "$editor") >"$work/editor.log" 2>&1 &
editor_pid=$!

wait_for_window '^Gimblet V1\.94 - newobject$' "$editor_pid" "$work/editor.log"
sleep 1

# The vertex mark is drawn in white: a pixel with its upper and left
# neighbours set. Prints how many such pixels lie within 6 pixels of (x, y).
marks_near() {  # image x y
  convert "$1" -crop 13x13+$(($2 - 6))+$(($3 - 6)) +repage txt:- 2>/dev/null | awk '
    /^#/ { next }
    { split($1, p, /[,:]/); white[p[1] "," p[2]] = ($3 == "#FFFFFF") }
    END {
      n = 0
      for (k in white) if (white[k]) {
        split(k, q, ",")
        if (white[q[1] "," (q[2] - 1)] && white[(q[1] - 1) "," q[2]]) n++
      }
      print n
    }'
}

x=400; y=250
import -window "$window" "$work/before.png" || fail "no screenshot"
[ "$(marks_near "$work/before.png" $x $y)" -eq 0 ] || fail "a mark is there before the click"
xdotool mousemove --window "$window" $x $y click 1
sleep 1
import -window "$window" "$work/after.png" || fail "no screenshot"
[ "$(marks_near "$work/after.png" $x $y)" -ge 1 ] || fail "no vertex mark near ($x, $y) after the click"

# Undo the vertex (so nothing is unsaved), then quit with "q".
xdotool windowfocus "$window" 2>/dev/null
xdotool key u
sleep 0.5
xdotool key q
wait_for_exit "$editor_pid"
rc=$?
editor_pid=""
[ "$rc" -eq 0 ] || fail "the editor ended with exit code $rc"
echo "editor_smoke: passed"
