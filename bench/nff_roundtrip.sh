#!/usr/bin/env bash
# NFF read-and-write-back benchmark: 200 objects of 700 vertices and 1,300
# polys, read with our reader and written back, against `assimp info` on the
# same file. Usage: bench/nff_roundtrip.sh [BUILD_DIR]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build-bench}
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGIMBLET_BENCH=ON -DGIMBLET_QT=OFF \
  -DGIMBLET_TESTS=OFF >/dev/null
cmake --build "$build" --target nff_roundtrip >/dev/null
driver=$build/bench/nff_roundtrip
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$driver" make "$work/in.nff" >/dev/null
echo "input: $(du -h "$work/in.nff" | cut -f1)"

# Best of three whole-process runs, in milliseconds.
best() {
  local best_ms=0 start end ms
  for _ in 1 2 3; do
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1 </dev/null
    end=$(date +%s%N)
    ms=$(( (end - start) / 1000000 ))
    if [ "$best_ms" -eq 0 ] || [ "$ms" -lt "$best_ms" ]; then best_ms=$ms; fi
  done
  echo "$best_ms"
}
ours=$(best "$driver" copy "$work/in.nff" "$work/out.nff")
"$driver" copy "$work/in.nff" "$work/out.nff"
cmp -s "$work/in.nff" "$work/out.nff" || echo "note: the copy differs from the input (polys come back reversed)"
echo "gimblet read + write: ${ours} ms"
if command -v assimp >/dev/null; then
  theirs=$(best assimp info "$work/in.nff")
  echo "assimp info:          ${theirs} ms"
  awk -v a="$ours" -v b="$theirs" 'BEGIN { printf "ratio gimblet/assimp: %.2f\n", a / (b > 0 ? b : 1) }'
else
  echo "assimp is not installed: no comparison"
fi
