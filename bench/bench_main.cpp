// The benchmark program's entry point; each bench/*.cpp registers its own.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
