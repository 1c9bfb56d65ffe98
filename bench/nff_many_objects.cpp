// Reading one NFF file of many tiny objects (a triangle each): the time per
// object must not grow with the number already in the list, and each object
// takes only the vertex slots its count asks for. Reports the peak resident
// memory of the process as a counter.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "formats/load_save.h"
#include "formats/nff_format.h"
#include "model/object.h"

namespace {

std::string write_many(int objects) {
  char path[] = "/tmp/gimbench_nffXXXXXX";
  int fd = ::mkstemp(path);
  FILE* f = ::fdopen(fd, "w");
  std::fprintf(f, "nff\nversion 2.1\n");
  for (int i = 0; i < objects; ++i) std::fprintf(f, "o%d\n3\n0 0 0\n1 0 0\n0 1 0\n1\n3 0 1 2 0xfff\n", i);
  std::fclose(f);
  return path;
}

void BM_ReadManyTinyNffObjects(benchmark::State& state) {
  int objects = static_cast<int>(state.range(0));
  std::string path = write_many(objects);
  for (auto _ : state) {
    reset_object_list();
    if (!read_nff_file(path.c_str())) state.SkipWithError("read failed");
  }
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
  state.SetItemsProcessed(state.iterations() * objects);
  reset_object_list();
  std::remove(path.c_str());
}
BENCHMARK(BM_ReadManyTinyNffObjects)->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
