# Sourced by the whole-process benchmarks: `best COMMAND...` runs the
# command three times and prints its best wall-clock and CPU (user +
# system) milliseconds; on a shared machine the CPU time is the steadier.
best() {
  local best_wall=0 best_cpu=0 t wall cpu user sys
  for _ in 1 2 3; do
    t=$( { TIMEFORMAT='%R %U %S'; time "$@" >/dev/null 2>&1 </dev/null; } 2>&1 )
    read -r wall user sys <<<"$t"
    wall=$(awk -v w="$wall" 'BEGIN { printf "%d", w * 1000 }')
    cpu=$(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%d", (u + s) * 1000 }')
    if [ "$best_wall" -eq 0 ] || [ "$wall" -lt "$best_wall" ]; then best_wall=$wall; fi
    if [ "$best_cpu" -eq 0 ] || [ "$cpu" -lt "$best_cpu" ]; then best_cpu=$cpu; fi
  done
  echo "$best_wall $best_cpu"
}
