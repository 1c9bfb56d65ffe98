// The redraw benchmarks' scene (see sphere_scene.h).
#include "sphere_scene.h"

#include <cmath>

#include "app/app_state.h"
#include "app/settings.h"
#include "model/object.h"
#include "model/polys.h"
#include "model/vertices.h"
#include "views/view_drawing.h"
#include "views/view_geometry.h"
#include "views/view_state.h"

namespace {

constexpr int rings = 23, segments = 33;  // rings * segments + 2 poles = 761
constexpr int screen_w = 1024, screen_h = 703;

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

// The smallest spacing at which the grid is still drawn: one dot per pixel
// across the view (a little more, so rounding never refuses it).
double densest_spacing(bool horizontal) {
  view_coords a = to_view_coords(screen_to_world(view_state.left, view_state.bottom, false));
  view_coords b = to_view_coords(screen_to_world(view_state.right, view_state.top, false));
  double extent = horizontal ? std::fabs(b.h - a.h) : std::fabs(b.v - a.v);
  int pixels = horizontal ? view_state.right - view_state.left : view_state.bottom - view_state.top;
  return extent / (pixels - 2);
}

}  // namespace

sphere_scene::sphere_scene() {
  reset_app_state();
  reset_settings();
  reset_view_state();
  app.display = ui_open_display();
  app.screen = ui_open_default_screen(app.display, "");
  app.main_window = ui_build_window(app.display, "gim", "gim", 0, 0, screen_w, screen_h, wf_pixel);
  ui_open_window(app.main_window, app.screen);
  object* o = new_object(max_object_vertices);
  set_current_object(o);
  build_sphere(o, 250.0);
  for (int i = 0; i < o->vertices; i += 3) o->vertex[i].flags |= vf_selected;
  layout_view();
}

sphere_scene::~sphere_scene() {
  reset_object_list();
  ui_close_display(app.display);
  reset_app_state();
}

bool sphere_scene::ok() const {
  const object* o = object_list.current_object;
  return o && o->vertices == 761 && o->triangles == 2 * rings * segments;
}

void set_scene_overlays(scene_overlays which) {
  reset_settings();
  settings.vgrid_x = settings.vgrid_y = 25.0;
  view_state.depth_view = 0;
  view_state.show_axes = 1;
  switch (which) {
    case scene_overlays::standard: break;
    case scene_overlays::everything:
      settings.grid_lines = settings.crosshair = settings.show_coords = settings.display_dtool = 1;
      settings.pnorm_show = 1;
      view_state.depth_view = 1;
      break;
    case scene_overlays::densest_dots:
      settings.grid_on = 1;
      settings.grid_lines = 0;
      settings.vgrid_x = densest_spacing(true);
      settings.vgrid_y = densest_spacing(false);
      break;
    case scene_overlays::no_grid: settings.grid_on = 0; break;
  }
}

void redraw_scene() {
  project_object(object_list.current_object);
  redraw_view();
}
