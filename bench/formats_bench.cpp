// Reading and writing one large object in each mesh format, counted per
// vertex so the formats can be compared: 700 vertices (the model holds at
// most 762 per object) and 1,300 triangles, as each object of the
// whole-process NFF bench, written to and read from a file in the system's
// temporary directory. No display is open.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "formats/load_save.h"
#include "model/object.h"
#include "model/polys.h"
#include "model/vertices.h"

namespace {

constexpr int vertex_count = 700, poly_count = 1300;

object* large_object() {
  reset_object_list();
  object* obj = new_object(vertex_count + 20);
  set_current_object(obj);
  for (int i = 0; i < vertex_count; ++i) {
    double a = i * 0.37;
    add_vertex(obj, vec3{100 * std::cos(a), 100 * std::sin(a), i * 0.25}, nullptr, nullptr, 0, 1);
  }
  for (int i = 0; i < poly_count; ++i) {
    int k = i % (vertex_count - 2);
    vertex* corners[3] = {&obj->vertex[k], &obj->vertex[k + 1], &obj->vertex[k + 2]};
    add_poly(obj, 3, rgb{static_cast<uint8_t>(i), 128, 7}, corners, 1);
  }
  return obj;
}

std::string bench_path(int type) {
  static const char* const names[] = {"", "nff", "3d", "geo", "plg", "pov"};
  return (std::filesystem::temp_directory_path() / ("gimblet_formats_bench." + std::string(names[type]))).string();
}

void BM_Write(benchmark::State& state) {
  int type = static_cast<int>(state.range(0));
  large_object();
  std::string path = bench_path(type);
  for (auto _ : state) {
    if (write_mesh_file(type, 0, path.c_str()) != st_ok) state.SkipWithError("write failed");
  }
  state.SetItemsProcessed(state.iterations() * vertex_count);
  std::remove(path.c_str());
  reset_object_list();
}
BENCHMARK(BM_Write)->ArgName("type")->DenseRange(ft_nff, ft_pov)->Unit(benchmark::kMicrosecond);

void BM_Read(benchmark::State& state) {
  int type = static_cast<int>(state.range(0));
  large_object();
  std::string path = bench_path(type);
  if (write_mesh_file(type, 0, path.c_str()) != st_ok) state.SkipWithError("write failed");
  reset_object_list();
  for (auto _ : state) {
    if (!read_mesh_file(type, path.c_str())) state.SkipWithError("read failed");
    state.PauseTiming();
    reset_object_list();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * vertex_count);
  std::remove(path.c_str());
}
BENCHMARK(BM_Read)->ArgName("type")->DenseRange(ft_nff, ft_plg)->Unit(benchmark::kMicrosecond);

}  // namespace
