#!/usr/bin/env bash
# Start-up bench: time from launch to the first window mapped on the X server
# and the resident memory once idle, for the editor and for a bare Qt window,
# each run alternately, on a private Xvfb without a window manager (so each
# top-level window maps once). Prints the medians and their ratio.
# Usage: bench/startup.sh [RUNS] [BUILD_DIR]   (BUILD_DIR needs the Qt layer)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-15}
build=${2:-$top/build-bench-qt}
source "$top/bench/x_session.sh"

# One run: milliseconds from launch to the first MapNotify under the root
# window, then the idle RSS in MB after a second; the program is then ended.
run_once() {
  python3 - "$@" <<'PY'
import os, subprocess, sys, time
watch = subprocess.Popen(["xev", "-root", "-event", "substructure"], stdout=subprocess.PIPE, text=True)
time.sleep(0.3)  # let xev select its events before the program starts
start = time.monotonic()
prog = subprocess.Popen(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
mapped = None
deadline = start + 20
for line in watch.stdout:
    if line.startswith("MapNotify"):
        mapped = time.monotonic()
        break
    if time.monotonic() > deadline:
        break
time.sleep(1.0)
rss = 0
with open(f"/proc/{prog.pid}/status") as f:
    for l in f:
        if l.startswith("VmRSS:"):
            rss = int(l.split()[1]) / 1024
prog.terminate(); prog.wait(timeout=10)
watch.terminate(); watch.wait(timeout=10)
print(f"{(mapped - start) * 1000 if mapped else -1:.1f} {rss:.1f}")
PY
}

median() { sort -n | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }
: >editor.txt; : >bare.txt
for _ in $(seq "$runs"); do
  run_once "$build/gimblet" >>editor.txt
  run_once "$build/bench/bare_qt_window" >>bare.txt
done
e_ms=$(cut -d' ' -f1 editor.txt | median); e_rss=$(cut -d' ' -f2 editor.txt | median)
b_ms=$(cut -d' ' -f1 bare.txt | median); b_rss=$(cut -d' ' -f2 bare.txt | median)
echo "editor:         first window ${e_ms} ms, idle RSS ${e_rss} MB (median of $runs)"
echo "bare Qt window: first window ${b_ms} ms, idle RSS ${b_rss} MB"
awk -v a="$e_ms" -v b="$b_ms" 'BEGIN { printf "ratio editor/bare: %.2f\n", a / b }'
