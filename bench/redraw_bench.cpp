// Full redraws of the largest object the model holds (761 vertices, 1518
// triangles: a closed latitude/longitude sphere) into a headless 1024 x 703
// main window, with the default overlays and with everything switched on.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "app/app_state.h"
#include "app/settings.h"
#include "model/object.h"
#include "model/polys.h"
#include "model/vertices.h"
#include "toolkit/headless/headless.h"
#include "views/view_drawing.h"
#include "views/view_geometry.h"

namespace {

constexpr int rings = 23, segments = 33;  // rings * segments + 2 poles = 761

// Vertex slot of ring r (0-based), segment s.
int slot(int r, int s) { return 1 + r * segments + s % segments; }

void build_sphere(object* o, double radius) {
  constexpr double pi = 3.14159265358979323846;
  add_vertex(o, {0, radius, 0}, nullptr, nullptr, 0, 1);
  for (int r = 0; r < rings; ++r) {
    double lat = pi * (r + 1) / (rings + 1);
    for (int s = 0; s < segments; ++s) {
      double lon = 2 * pi * s / segments;
      add_vertex(o, {radius * std::sin(lat) * std::cos(lon), radius * std::cos(lat), radius * std::sin(lat) * std::sin(lon)},
                 nullptr, nullptr, 0, 1);
    }
  }
  add_vertex(o, {0, -radius, 0}, nullptr, nullptr, 0, 1);
  vertex* v = o->vertex;
  int south = o->vertices - 1;
  rgb white{255, 255, 255};
  for (int s = 0; s < segments; ++s) {
    add_triangle(o, &v[0], &v[slot(0, s + 1)], &v[slot(0, s)], white, 1);
    add_triangle(o, &v[south], &v[slot(rings - 1, s)], &v[slot(rings - 1, s + 1)], white, 1);
    for (int r = 0; r + 1 < rings; ++r) {
      add_triangle(o, &v[slot(r, s)], &v[slot(r, s + 1)], &v[slot(r + 1, s + 1)], white, 1);
      add_triangle(o, &v[slot(r, s)], &v[slot(r + 1, s + 1)], &v[slot(r + 1, s)], white, 1);
    }
  }
}

struct bench_program {
  bench_program() {
    reset_app_state();
    reset_settings();
    reset_view_state();
    app.display = ui_open_display();
    app.screen = ui_open_default_screen(app.display, "");
    app.main_window = ui_build_window(app.display, "gim", "gim", 0, 0, hl_screen_width, hl_screen_height, wf_pixel);
    ui_open_window(app.main_window, app.screen);
    object* o = new_object(max_object_vertices);
    set_current_object(o);
    build_sphere(o, 250.0);
    for (int i = 0; i < o->vertices; i += 3) o->vertex[i].flags |= vf_selected;
    layout_view();
  }
  ~bench_program() {
    reset_object_list();
    ui_close_display(app.display);
    reset_app_state();
  }
};

void BM_redraw_largest_object(benchmark::State& state, bool everything) {
  bench_program program;
  object* o = object_list.current_object;
  if (o->vertices != 761 || o->triangles != 2 * rings * segments) state.SkipWithError("sphere not built");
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
