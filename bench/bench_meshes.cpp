// The benchmark meshes of bench_meshes.h.
#include "bench_meshes.h"

#include <cmath>

#include "app/app_state.h"
#include "app/settings.h"
#include "model/object.h"
#include "model/polys.h"
#include "model/vertices.h"
#include "toolkit/headless/headless.h"
#include "views/editor_state.h"
#include "views/view_geometry.h"
#include "views/view_state.h"

// Vertex slot 0 is the north pole, slots 1 to rings * segments are the rings in order and the last
// slot is the south pole. Each segment gets one triangle at each cap and two per band between
// neighbouring rings. With 23 rings of 33 segments that is 23 * 33 + 2 = 761 vertices and 33 * (2
// + 2 * 22) = 1518 triangles.
void build_sphere(object* o, double radius, int rings, int segments) {
  constexpr double pi = 3.14159265358979323846;
  // Vertex slot of ring r (0-based), segment s.
  auto slot = [segments](int r, int s) { return 1 + r * segments + s % segments; };
  add_vertex(o, {0, radius, 0}, nullptr, nullptr, 0, 1);
  for (int r = 0; r < rings; ++r) {
    // Dividing by rings + 1 keeps every ring strictly between the poles, so no ring lands on a
    // pole.
    double lat = pi * (r + 1) / (rings + 1);
    for (int s = 0; s < segments; ++s) {
      double lon = 2 * pi * s / segments;
      add_vertex(o, {radius * std::sin(lat) * std::cos(lon), radius * std::cos(lat), radius * std::sin(lat) * std::sin(lon)},
                 nullptr, nullptr, 0, 1);
    }
  }
  add_vertex(o, {0, -radius, 0}, nullptr, nullptr, 0, 1);
  vertex* v = o->vertex;
  // These slot numbers assume o held no vertices before the call.
  int south = o->vertices - 1;
  rgb white{255, 255, 255};
  for (int s = 0; s < segments; ++s) {
    // The corners run in opposite orders at the two caps, so both caps face outwards.
    add_triangle(o, &v[0], &v[slot(0, s + 1)], &v[slot(0, s)], white, 1);
    add_triangle(o, &v[south], &v[slot(rings - 1, s)], &v[slot(rings - 1, s + 1)], white, 1);
    for (int r = 0; r + 1 < rings; ++r) {
      add_triangle(o, &v[slot(r, s)], &v[slot(r, s + 1)], &v[slot(r + 1, s + 1)], white, 1);
      add_triangle(o, &v[slot(r, s)], &v[slot(r + 1, s + 1)], &v[slot(r + 1, s)], white, 1);
    }
  }
}

// The records are reset before the display opens, so each benchmark starts from the same defaults.
void open_bench_display() {
  reset_app_state();
  reset_editor_handles();
  reset_settings();
  reset_view_settings();
  reset_view_state();
  editor.display = ui_open_display();
  editor.screen = ui_open_default_screen(editor.display, "");
  editor.main_window = ui_build_window(editor.display, "gim", "gim", 0, 0, hl_screen_width, hl_screen_height, wf_pixel);
  ui_open_window(editor.main_window, editor.screen);
  layout_view();
}

// Objects are deleted while the display is still open.
void close_bench_display() {
  reset_object_list();
  ui_close_display(editor.display);
  reset_app_state();
  reset_editor_handles();
}
