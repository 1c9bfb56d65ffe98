#!/usr/bin/env bash
# Installs what is missing, then builds and tests Gimblet in stages.
#   bash scripts/test.sh         everything, as CI runs it: the normal build
#                                and its tests, the sanitizer build and its
#                                tests, then every stage of scripts/test.d
#   bash scripts/test.sh quick   the normal build and its tests only
# Each stage writes its own log in build-logs/ and prints one line when it
# ends; the log of a stage that failed is printed once everything has ended.
# The full run has two lanes side by side: the normal and sanitizer builds
# with their tests, the editor's smoke test and the install check in one; the
# Windows and fuzz stages (a build each, then mostly waiting on Wine, or one
# fuzzer at a time) in the other, so waiting in one lane overlaps building in
# the other.
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
mode=${1:-full}
case $mode in
  full | quick) ;;
  *) echo "usage: test.sh [quick]" >&2; exit 2 ;;
esac
bash "$top/scripts/install-deps.sh" || exit 1

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen

logs=$top/build-logs
rm -rf "$logs"
mkdir -p "$logs"

# stage NAME COMMAND...: runs the command with its output in NAME.log; one
# line on the terminal when it ends; false when it failed.
stage() {
  local name=$1 start=$SECONDS
  shift
  if "$@" >"$logs/$name.log" 2>&1; then
    echo "== $name passed ($((SECONDS - start)) s)"
  else
    echo "== $name FAILED ($((SECONDS - start)) s), log: build-logs/$name.log"
    touch "$logs/$name.failed"
    return 1
  fi
}

normal_build() { bash "$top/scripts/build.sh" "$top/build"; }
normal_tests() { (cd "$top/build" && ctest --output-on-failure -j "$(nproc)" --timeout 600); }
sanitizer() {
  bash "$top/scripts/build.sh" "$top/build-asan" -DGIMBLET_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug &&
    (cd "$top/build-asan" && ctest --output-on-failure -j "$(nproc)" --timeout 900)
}
extra() { bash "$top/scripts/test.d/$1.sh" "$top"; }

# The stages of scripts/test.d that the second lane runs; the first runs the rest.
beside=(windows fuzz)

main_lane() {
  stage build normal_build && stage tests normal_tests || return 1
  [ "$mode" = quick ] && return 0
  stage sanitizer sanitizer || return 1
  local script name
  for script in "$top"/scripts/test.d/*.sh; do
    name=$(basename "$script" .sh)
    [[ " ${beside[*]} " == *" $name "* ]] && continue
    stage "$name" extra "$name" || return 1
  done
}

side_lane() {
  local name
  for name in "${beside[@]}"; do
    [ -e "$top/scripts/test.d/$name.sh" ] || continue
    stage "$name" extra "$name" || return 1
  done
}

start=$SECONDS
if [ "$mode" = quick ]; then
  main_lane
else
  main_lane &
  main_pid=$!
  side_lane &
  side_pid=$!
  wait "$main_pid"
  wait "$side_pid"
fi

failed=$(cd "$logs" && ls -- *.failed 2>/dev/null)
if [ -n "$failed" ]; then
  for mark in $failed; do
    name=${mark%.failed}
    echo
    echo "==== log of $name ===="
    cat "$logs/$name.log"
    echo "==== end of the log of $name ===="
  done
  echo "test stages failed: $(echo $failed | sed 's/\.failed//g') ($((SECONDS - start)) s)"
  exit 1
fi
echo "all test stages passed ($mode, $((SECONDS - start)) s)"
