#!/usr/bin/env bash
# Builds the libFuzzer targets in their own tree (clang, sanitizers on) and
# runs each for a short while from its seed corpus: scripts/test.d/fuzz.sh TOP
# FUZZ_SECONDS overrides the time per target (default 30).
set -euo pipefail
top=$(cd "${1:?usage: fuzz.sh TOP}" && pwd)
out=$top/build-fuzz
seconds=${FUZZ_SECONDS:-30}

launcher=()
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR=$top CCACHE_NOHASHDIR=1
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
CC=clang CXX=clang++ cmake -S "$top" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" \
  -DGIMBLET_FUZZ=ON -DGIMBLET_QT=OFF -DGIMBLET_TESTS=OFF -DGIMBLET_SANITIZE=ON >/dev/null
cmake --build "$out" -j "$(nproc)"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for fuzzer in "$out"/fuzz/fuzz_*; do
  [ -x "$fuzzer" ] || continue
  name=$(basename "$fuzzer"); name=${name#fuzz_}
  # New inputs go to a scratch corpus; the seeds in the repository stay as they are.
  work=$out/corpus/$name
  mkdir -p "$work"
  echo "== fuzz $name for ${seconds}s"
  log=$out/fuzz_$name.log
  # A fixed seed keeps CI repeatable; set FUZZ_SEED to explore elsewhere.
  if ! (cd "$out" && "$fuzzer" -seed="${FUZZ_SEED:-1}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 "$work" "$top/fuzz/corpus/$name" >"$log" 2>&1); then
    tail -n 80 "$log"
    echo "fuzz $name failed (crash input saved in $out)"
    exit 1
  fi
  grep -E "^stat::(number_of_executed_units|new_units_added)" "$log" || true
done
echo "fuzzing passed"
