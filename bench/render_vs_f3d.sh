#!/usr/bin/env bash
# Whole-process time of `gimblet-tool render` of a 10,000-triangle OBJ to a
# 256 x 256 PNG against `f3d --output` of the same file at the same size
# (f3d under its own Xvfb), in one run, and their ratio.
# Usage: bash bench/render_vs_f3d.sh BUILD [RUNS]   (BUILD holds gimblet-tool)
set -euo pipefail
build=$(cd "${1:?usage: render_vs_f3d.sh BUILD [RUNS]}" && pwd)
runs=${2:-20}
tool="$build/gimblet-tool"
[ -x "$tool" ] || { echo "render_vs_f3d: $tool not built" >&2; exit 1; }
command -v f3d >/dev/null || { echo "render_vs_f3d: f3d is not installed" >&2; exit 1; }
work=$(mktemp -d)
xvfb_pid=""
trap '[ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "render_vs_f3d: $*" >&2; exit 1; }
. "$(dirname "$0")/../scripts/lib/xvfb.sh"

# A closed sphere of 50 rings by 100 segments: 5,002 vertices, 10,000 triangles.
awk 'BEGIN {
  r = 50; s = 100; pi = atan2(0, -1);
  print "v 0 1 0"; print "v 0 -1 0";
  for (i = 1; i <= r; i++) for (j = 0; j < s; j++) {
    t = pi * i / (r + 1); p = 2 * pi * j / s;
    printf "v %.6f %.6f %.6f\n", sin(t) * cos(p), cos(t), sin(t) * sin(p);
  }
  for (j = 0; j < s; j++) {
    a = 3 + j; b = 3 + (j + 1) % s; printf "f 1 %d %d\n", b, a;
    c = 3 + (r - 1) * s + j; d = 3 + (r - 1) * s + (j + 1) % s; printf "f 2 %d %d\n", c, d;
  }
  for (i = 0; i < r - 1; i++) for (j = 0; j < s; j++) {
    a = 3 + i * s + j; b = 3 + i * s + (j + 1) % s; c = a + s; d = b + s;
    printf "f %d %d %d\nf %d %d %d\n", a, b, d, a, d, c;
  }
}' >"$work/sphere.obj"
[ "$(grep -c '^f ' "$work/sphere.obj")" -eq 10000 ] || fail "the sphere does not have 10,000 triangles"

start_xvfb

# Milliseconds per run of a command, the mean over $runs runs after one warm-up.
time_runs() {
  "$@" >/dev/null 2>&1 || fail "failed: $*"
  local start end
  start=$(date +%s%N)
  for _ in $(seq "$runs"); do "$@" >/dev/null 2>&1; done
  end=$(date +%s%N)
  echo $(((end - start) / runs / 1000))
}

ours=$(time_runs "$tool" render "$work/sphere.obj" -o "$work/ours.png" --size 256x256)
theirs=$(time_runs f3d --output "$work/theirs.png" --resolution 256,256 "$work/sphere.obj")
[ -s "$work/ours.png" ] && [ -s "$work/theirs.png" ] || fail "a picture is missing"
echo "gimblet-tool render: $ours us per run"
echo "f3d --output:        $theirs us per run"
awk -v a="$ours" -v b="$theirs" 'BEGIN { printf "ratio: %.3f (bound 0.1)\n", a / b }'
