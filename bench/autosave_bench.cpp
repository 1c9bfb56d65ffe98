// Writing a recovery file: the largest classic object (761 vertices, 1,518
// triangles), which must take at most 5 ms, and the largest object the
// model holds (65,002 vertices, 130,000 triangles), each written whole
// through the atomic writer (temporary, sync, rename) into the system's
// temporary directory.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench_meshes.h"
#include "formats/format_3d.h"
#include "formats/load_save.h"
#include "model/object.h"
#include "model/vertex_limit.h"

namespace {

std::string recovery_path() {
  return (std::filesystem::temp_directory_path() / "gimblet_autosave_bench.3d").string();
}

void write_recovery_of_sphere(benchmark::State& state, int rings, int segments) {
  reset_object_list();
  if (rings * segments + 2 > 762) set_max_vertices(65535);
  object* obj = new_object(rings * segments + 2 + 1);  // the array keeps one free slot
  if (!obj) {
    state.SkipWithError("object not made");
    return;
  }
  set_current_object(obj);
  build_sphere(obj, 100.0, rings, segments);
  const object_origin origin{ft_3d, "/home/me/models/sphere.3d", 1700000000};
  const std::string path = recovery_path();
  for (auto _ : state)
    if (write_3d_recovery(obj, path.c_str(), origin) != st_ok) state.SkipWithError("write failed");
  state.counters["vertices"] = obj->vertices;
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
  std::filesystem::remove(path);
  reset_object_list();
  set_max_vertices(default_max_vertices);
}

void BM_autosave_largest_classic_object(benchmark::State& state) {
  write_recovery_of_sphere(state, largest_rings, largest_segments);
}
BENCHMARK(BM_autosave_largest_classic_object)->Unit(benchmark::kMillisecond);

void BM_autosave_65002_vertex_object(benchmark::State& state) { write_recovery_of_sphere(state, 250, 260); }
BENCHMARK(BM_autosave_65002_vertex_object)->Unit(benchmark::kMillisecond);

}  // namespace
