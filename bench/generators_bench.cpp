// Each generator through its whole frame at the largest size one object can
// hold (761 vertices besides the spare slot), on a fresh object of the
// start-up capacity, so the array's growth is part of the time. Journalling
// is off: such solids are far beyond what an undo buffer holds.
#include <benchmark/benchmark.h>

#include <functional>

#include "app/settings.h"
#include "generators/globe.h"
#include "generators/parametric_solids.h"
#include "generators/polyhedra.h"
#include "model/journal.h"
#include "model/object.h"

namespace {

void run_fresh(benchmark::State& state, const std::function<status_code()>& generate) {
  reset_object_list();
  reset_settings();
  for (auto _ : state) {
    state.PauseTiming();
    reset_object_list();
    object* obj = new_object(500);
    set_current_object(obj);
    set_undo_active(obj, 0);
    state.ResumeTiming();
    if (generate() != st_ok) state.SkipWithError("the solid was not added");
  }
  state.counters["vertices"] = object_list.current_object->vertices;
  reset_object_list();
}

void BM_Polyhedra(benchmark::State& state) {
  run_fresh(state, [] {
    status_code st = st_ok;
    for (int type = 0; type < solid_type_count && st == st_ok; type++) st = generate_polyhedron(type, 1.0, size_edge);
    return st;
  });
}
BENCHMARK(BM_Polyhedra)->Unit(benchmark::kMicrosecond);

void BM_Globe(benchmark::State& state) {  // 27 rings of 28: 758 vertices
  run_fresh(state, [] { return generate_globe(1.0, 28, 28); });
}
BENCHMARK(BM_Globe)->Unit(benchmark::kMicrosecond);

void BM_Torus(benchmark::State& state) {  // 27 x 28: 756 vertices
  run_fresh(state, [] { return generate_torus(2.0, 0.5, 27, 28); });
}
BENCHMARK(BM_Torus)->Unit(benchmark::kMicrosecond);

void BM_CylinderFanCaps(benchmark::State& state) {  // 2 x 379 + 2: 760 vertices
  run_fresh(state, [] { return generate_cylinder(1.0, 2.0, 379, caps_fan); });
}
BENCHMARK(BM_CylinderFanCaps)->Unit(benchmark::kMicrosecond);

void BM_CylinderPolygonCaps(benchmark::State& state) {  // caps of the most corners a poly may have
  run_fresh(state, [] { return generate_cylinder(1.0, 2.0, 80, caps_polygon); });
}
BENCHMARK(BM_CylinderPolygonCaps)->Unit(benchmark::kMicrosecond);

void BM_ConeFanCap(benchmark::State& state) {  // 759 + 2: 761 vertices
  run_fresh(state, [] { return generate_cone(1.0, 2.0, 759, caps_fan); });
}
BENCHMARK(BM_ConeFanCap)->Unit(benchmark::kMicrosecond);

void BM_Box(benchmark::State& state) {
  run_fresh(state, [] { return generate_box(1.0, 2.0, 3.0); });
}
BENCHMARK(BM_Box)->Unit(benchmark::kMicrosecond);

}  // namespace
