// Full redraws of the largest object the model holds (761 vertices, 1518
// triangles: a closed latitude/longitude sphere) into a headless 1024 x 703
// main window, with the default overlays and with everything switched on.
#include <benchmark/benchmark.h>

#include "app/app_state.h"
#include "app/settings.h"
#include "bench_meshes.h"
#include "model/object.h"
#include "toolkit/headless/headless.h"
#include "views/view_drawing.h"
#include "views/view_geometry.h"

namespace {

struct bench_program {
  bench_program() {
    open_bench_display();
    object* o = new_object(max_object_vertices);
    set_current_object(o);
    build_sphere(o, 250.0);
    for (int i = 0; i < o->vertices; i += 3) o->vertex[i].flags |= vf_selected;
    layout_view();
  }
  ~bench_program() { close_bench_display(); }
};

void BM_redraw_largest_object(benchmark::State& state, bool everything) {
  bench_program program;
  object* o = object_list.current_object;
  if (o->vertices != 761 || o->triangles != 2 * largest_rings * largest_segments) state.SkipWithError("sphere not built");
  if (everything) {
    settings.grid_lines = settings.crosshair = settings.show_coords = settings.display_dtool = 1;
    settings.pnorm_show = 1;
    view_state.depth_view = 1;
  }
  for (auto _ : state) {
    project_object(o);
    redraw_view();
    benchmark::DoNotOptimize(app.main_window->fb.pixels.data());
  }
  state.counters["vertices"] = o->vertices;
  state.counters["triangles"] = o->triangles;
}

BENCHMARK_CAPTURE(BM_redraw_largest_object, default_overlays, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_redraw_largest_object, everything_on, true)->Unit(benchmark::kMicrosecond);

}  // namespace
