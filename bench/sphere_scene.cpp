// The redraw benchmarks' scene (see sphere_scene.h).
#include "model/vertex_limit.h"
#include "sphere_scene.h"

#include "app/settings.h"
#include "bench_meshes.h"
#include "model/journal.h"
#include "model/object.h"
#include "views/editor_state.h"
#include "views/grid.h"
#include "views/view_drawing.h"
#include "views/view_geometry.h"
#include "views/view_state.h"

namespace {

// The smallest spacing at which the grid is still drawn: min_grid_pixels
// between dots (a little more, so rounding never refuses it).
double densest_spacing(bool horizontal) {
  // Reads view_state's scale for the chosen axis as it stands, so the spacing is right only once
  // the scene's constructor has laid out the view.
  return min_grid_pixels * (horizontal ? view_state.scale_x : view_state.scale_y) * 1.001;
}

}  // namespace

sphere_scene::sphere_scene() {
  open_bench_display();
  object* o = new_object(max_vertices());
  set_current_object(o);
  build_sphere(o, 250.0);
  // Marks indices 0, 3, 6 and so on: of 761 vertices that selects 254, the last being index 759.
  for (int i = 0; i < o->vertices; i += 3) o->vertex[i].flags |= vf_selected;
  layout_view();
}

sphere_scene::~sphere_scene() { close_bench_display(); }

// Looks at the current object rather than a kept pointer, so it fails if anything replaced or
// cleared the current object after construction.
bool sphere_scene::ok() const {
  const object* o = object_list.current_object;
  return o && o->vertices == 761 && o->triangles == 2 * largest_rings * largest_segments;
}

large_sphere_scene::large_sphere_scene() {
  open_bench_display();
  // Raised before new_object so the object can take rings * segments + 3 = 65,003 slots, one more
  // than the 65,002 vertices ok() expects.
  set_max_vertices(max_max_vertices);
  obj = new_object(rings * segments + 3);
  set_current_object(obj);
  build_sphere(obj, 250.0, rings, segments);
  set_undo_active(obj, 1);
  reset_journal(obj);
  layout_view();
  project_object(obj);
}

large_sphere_scene::~large_sphere_scene() { close_bench_display(); }

bool large_sphere_scene::ok() const {
  return obj && obj->vertices == rings * segments + 2 && obj->triangles == 2 * rings * segments;
}

// Starts from reset settings each time, so a case changes only what it names; each starts with a
// 25-unit spacing, axes shown and no depth view.
void set_scene_overlays(scene_overlays which) {
  reset_settings();
  reset_view_settings();
  view_settings.vgrid_x = view_settings.vgrid_y = 25.0;
  view_state.depth_view = 0;
  view_state.show_axes = 1;
  switch (which) {
    case scene_overlays::standard: break;
    case scene_overlays::everything:
      view_settings.grid_lines = view_settings.crosshair = view_settings.show_coords = view_settings.display_dtool = 1;
      view_settings.pnorm_show = 1;
      view_state.depth_view = 1;
      break;
    case scene_overlays::densest_dots:
      view_settings.grid_on = 1;
      view_settings.grid_lines = 0;
      view_settings.vgrid_x = densest_spacing(true);
      view_settings.vgrid_y = densest_spacing(false);
      break;
    case scene_overlays::no_grid: view_settings.grid_on = 0; break;
  }
}

// Projecting first puts the projection of every vertex inside each timed redraw.
void redraw_scene() {
  project_object(object_list.current_object);
  redraw_view();
}
