#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole test suite twice:
# a normal build and an AddressSanitizer + UndefinedBehaviorSanitizer build.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/install-deps.sh"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen

echo "== normal build"
bash "$top/scripts/build.sh" "$top/build"
(cd "$top/build" && ctest --output-on-failure -j "$(nproc)" --timeout 600)

echo "== sanitizer build"
bash "$top/scripts/build.sh" "$top/build-asan" -DGIMBLET_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
(cd "$top/build-asan" && ctest --output-on-failure -j "$(nproc)" --timeout 900)

for extra in "$top"/scripts/test.d/*.sh; do
  [ -e "$extra" ] || continue
  echo "== $(basename "$extra")"
  bash "$extra" "$top"
done
echo "all test stages passed"
