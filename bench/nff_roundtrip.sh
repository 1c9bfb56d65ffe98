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

. "$top/bench/best_of_three.sh"
read -r ours_wall ours_cpu <<<"$(best "$driver" copy "$work/in.nff" "$work/out.nff")"
"$driver" copy "$work/in.nff" "$work/out.nff"
echo "gimblet read + write: wall ${ours_wall} ms, cpu ${ours_cpu} ms"
if command -v assimp >/dev/null; then
  read -r theirs_wall theirs_cpu <<<"$(best assimp info "$work/in.nff")"
  echo "assimp info:          wall ${theirs_wall} ms, cpu ${theirs_cpu} ms"
  awk -v a="$ours_wall" -v b="$theirs_wall" -v c="$ours_cpu" -v d="$theirs_cpu" \
    'BEGIN { printf "ratio gimblet/assimp: wall %.2f, cpu %.2f\n", a / (b > 0 ? b : 1), c / (d > 0 ? d : 1) }'
else
  echo "assimp is not installed: no comparison"
fi
