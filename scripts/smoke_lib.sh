# Sourced by the editor smoke tests (editor_smoke.sh, windows.sh): the smoke session
# The caller defines fail MESSAGE and a scratch folder $work; start_xvfb sets
# xvfb_pid, which the caller's clean-up must kill. Every wait is bounded.

# start_xvfb and the bounded waits are shared with the other editor checks.
source "$(dirname "${BASH_SOURCE[0]}")/lib/xvfb.sh"

# The vertex mark is drawn in white: a pixel with its upper and left
# neighbours set. marks_near IMAGE X Y prints how many such pixels lie within
# 6 pixels of (X, Y).
marks_near() {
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

# smoke_session PID LOG: with the editor started as PID (output in LOG), waits
# for its main window, clicks once in the view (mode 1 adds a vertex there),
# checks the vertex mark on a screenshot, undoes it and quits with "q",
# expecting exit code 0 within 10 s. Screenshots land in $work.
smoke_session() {
  local pid=$1 log=$2 window="" x=400 y=250 rc
  for _ in $(seq 150); do
    window=$(xdotool search --name '^Gimblet V1\.94 - newobject$' 2>/dev/null | head -1)
    [ -n "$window" ] && break
    kill -0 "$pid" 2>/dev/null || fail "the editor ended early: $(cat "$log")"
    sleep 0.2
  done
  [ -n "$window" ] || fail "no window titled 'Gimblet V1.94 - newobject' within 30 s"
  sleep 1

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
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
  kill -0 "$pid" 2>/dev/null && fail "the editor did not end within 10 s of 'q'"
  wait "$pid"
  rc=$?
  [ "$rc" -eq 0 ] || fail "the editor ended with exit code $rc"
}
