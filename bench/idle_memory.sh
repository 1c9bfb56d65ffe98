#!/usr/bin/env bash
# Idle memory bench: where the editor's resident memory goes once idle,
# beside a bare Qt window, both on a private Xvfb without a window manager.
# Prints each one's RSS by kind (anonymous, shared memory = Qt's backing
# stores, file pages), the mappings that differ by more than 30 kB, and the
# bytes a single 32-bit copy of each program's visible windows takes.
# Usage: bench/idle_memory.sh [BUILD_DIR]   (BUILD_DIR needs the Qt layer)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build-bench-qt}
source "$top/bench/x_session.sh"

# Writes NAME.txt: the status lines, then "kB mapping" per mapping, then the
# pixel bytes of the program's mapped top-level windows (a window of 3 x 3
# or less is Qt's helper, not shown).
sample() {
  local name=$1; shift
  "$@" >/dev/null 2>&1 &
  local pid=$!
  sleep 1.5
  python3 - "$pid" >"$name.txt" <<'PY'
import re, sys
pid = sys.argv[1]
for line in open(f"/proc/{pid}/status"):
    if line.startswith(("VmRSS", "RssAnon", "RssFile", "RssShmem")):
        print("#", " ".join(line.split()))
rss, cur = {}, None
for line in open(f"/proc/{pid}/smaps"):
    if re.match(r"^[0-9a-f]+-[0-9a-f]+ ", line):
        parts = line.split()
        cur = parts[5] if len(parts) > 5 else "[anon]"
    elif line.startswith("Rss:"):
        rss[cur] = rss.get(cur, 0) + int(line.split()[1])
for k, v in rss.items():
    print(v, k)
PY
  xwininfo -root -children | awk '/^ +0x/ && / [0-9]+x[0-9]+\+/ {
      match($0, / [0-9]+x[0-9]+\+/); split(substr($0, RSTART + 1, RLENGTH - 2), s, "x")
      if (s[1] > 3 && s[2] > 3) px += s[1] * s[2] * 4 }
    END { printf "# one copy of the windows'"'"' pixels: %d kB\n", px / 1024 }' >>"$name.txt"
  kill "$pid"; wait "$pid" 2>/dev/null || true
}
sample editor "$build/gimblet"
sample bare "$build/bench/bare_qt_window"
for n in editor bare; do echo "$n:"; grep '^#' "$n.txt" | sed 's/^# /  /'; done
echo "mappings differing by more than 30 kB (editor - bare, kB):"
python3 - <<'PY'
def load(name):
    d = {}
    for line in open(f"{name}.txt"):
        if not line.startswith("#"):
            v, k = line.rstrip("\n").split(" ", 1)
            d[k] = int(v)
    return d
e, b = load("editor"), load("bare")
for k in sorted(set(e) | set(b), key=lambda k: b.get(k, 0) - e.get(k, 0)):
    d = e.get(k, 0) - b.get(k, 0)
    if abs(d) > 30:
        print(f"  {d:7d}  {k}")
PY
