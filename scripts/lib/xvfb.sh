# Shell functions for the checks that run the real editor on their own X
# server; sourced, not run. Every wait is bounded. The caller defines
# fail MESSAGE (exits) and keeps a scratch folder in $work.

# Starts Xvfb on a display number it picks itself (so parallel runs never
# race for one), exports DISPLAY and sets xvfb_pid; the caller kills it.
# -noreset: by default the server resets when its last client leaves, and a
# client connecting during that reset (the editor, right after xdpyinfo) is
# refused.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.2; done
  [ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=":$(head -1 "$work/display")"
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.2; done
  xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not answer on $DISPLAY"
}

# wait_for_window TITLE_REGEX PID LOG: sets window to the first window whose
# title matches within 20 s; fails when the process PID ends first.
wait_for_window() {
  window=""
  for _ in $(seq 100); do
    window=$(xdotool search --name "$1" 2>/dev/null | head -1)
    [ -n "$window" ] && return 0
    kill -0 "$2" 2>/dev/null || fail "the editor ended early: $(cat "$3")"
    sleep 0.2
  done
  fail "no window titled '$1' within 20 s"
}

# wait_for_exit PID: the process's exit code once it ends within 10 s.
wait_for_exit() {
  for _ in $(seq 50); do kill -0 "$1" 2>/dev/null || break; sleep 0.2; done
  kill -0 "$1" 2>/dev/null && fail "the editor did not end within 10 s"
  wait "$1"
}
