#!/usr/bin/env bash
# Every benchmark in one go (not part of the test command): the Google
# Benchmark program (redraw, generators, model, mesh formats per vertex), the
# time of every command on the largest object, the NFF round trip against
# `assimp info`, gimblet-tool render against f3d, start-up against a bare Qt window (needs Xvfb and xev) and
# the redraw through the Qt layer.
# Usage: bash bench/run.sh   (release trees build-bench and build-bench-qt)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$top/build-bench
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGIMBLET_BENCH=ON -DGIMBLET_QT=OFF \
  -DGIMBLET_TESTS=OFF >/dev/null
cmake --build "$build" --target gimblet_bench command_times nff_roundtrip gimblet-tool >/dev/null
echo "== Google Benchmark"
"$build/bench/gimblet_bench"
echo "== Every command on the largest object"
"$build/bench/command_times" 3 2>/dev/null | sed -n '/commands on/,$p' || true
echo "== Every command and gesture on a 65,002-vertex sphere (100 ms bound)"
"$build/bench/command_times" 1 --large 2>/dev/null | sed -n '/commands on/,$p' || true
echo "== NFF read and write against assimp"
bash "$top/bench/nff_roundtrip.sh" "$build"
echo "== glTF read and write against assimp"
bash "$top/bench/gltf_roundtrip.sh" "$build"
echo "== gimblet-tool render against f3d --output (10,000 triangles, 256 x 256)"
bash "$top/bench/render_vs_f3d.sh" "$build"
echo "== Start-up"
bash "$top/bench/startup.sh"
echo "== Idle memory by kind and mapping"
bash "$top/bench/idle_memory.sh"
echo "== Redraw through the Qt layer (offscreen)"
cmake --build "$top/build-bench-qt" --target gimblet_qt_bench >/dev/null
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$top/build-bench-qt/bench/gimblet_qt_bench"
