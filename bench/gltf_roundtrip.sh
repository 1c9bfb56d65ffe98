#!/usr/bin/env bash
# glTF reading and writing against assimp on a sphere of 64,770 vertices and
# 129,536 triangles (a globe of 254 rings and 256 segments, its quads split):
#   reading:  `gimblet-tool info F`                against `assimp info F`
#   writing:  `gimblet-tool convert sphere.glb F`  against `assimp export sphere.glb F`
# (both read the same .glb first), for F a .glb and a .gltf, best of three.
# Usage: bench/gltf_roundtrip.sh [BUILD_DIR]   (a release tree, built here)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build-bench}
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGIMBLET_BENCH=ON -DGIMBLET_QT=OFF \
  -DGIMBLET_TESTS=OFF >/dev/null
cmake --build "$build" --target gimblet-tool >/dev/null
tool=$build/gimblet-tool
command -v assimp >/dev/null || { echo "assimp is not installed: no comparison"; exit 0; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$tool" generate globe 1 254 256 -o "$work/globe.3d"
"$tool" apply split-quads "$work/globe.3d" -o "$work/sphere.glb"
"$tool" convert "$work/sphere.glb" "$work/sphere.gltf"
"$tool" info "$work/sphere.glb" | sed -n 2,3p

. "$top/bench/best_of_three.sh"
compare() {  # LABEL -- OURS... -- THEIRS...
  local label=$1 ours=() theirs=()
  shift 2
  while [ "$1" != -- ]; do ours+=("$1"); shift; done
  shift
  theirs=("$@")
  read -r ow oc <<<"$(best "${ours[@]}")"
  read -r tw tc <<<"$(best "${theirs[@]}")"
  awk -v l="$label" -v a="$ow" -v b="$tw" -v c="$oc" -v d="$tc" 'BEGIN {
    printf "%-14s gimblet wall %5d ms cpu %5d ms | assimp wall %5d ms cpu %5d ms | ratio wall %.2f cpu %.2f\n",
           l, a, c, b, d, a / (b > 0 ? b : 1), c / (d > 0 ? d : 1) }'
}
for ext in glb gltf; do
  format=$([ "$ext" = glb ] && echo glb2 || echo gltf2)
  compare "read .$ext" -- "$tool" info "$work/sphere.$ext" -- assimp info "$work/sphere.$ext"
  compare "write .$ext" -- "$tool" convert "$work/sphere.glb" "$work/ours.$ext" -- \
    assimp export "$work/sphere.glb" "$work/theirs.$ext" "-f$format"
done
