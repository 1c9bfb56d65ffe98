// The scene of the redraw benchmarks: the largest object the model holds
// (761 vertices, 1518 triangles: a closed latitude/longitude sphere, every
// third vertex selected) as the current object of a main window of
// hl_screen_width x hl_screen_height pixels, on whichever platform layer
// the benchmark program links.
#pragma once

struct object;

// Opens the bench display (bench_meshes.h) and builds the sphere; the
// destructor frees it all again.
struct sphere_scene {
  sphere_scene();
  ~sphere_scene();
  sphere_scene(const sphere_scene&) = delete;
  sphere_scene& operator=(const sphere_scene&) = delete;
  bool ok() const;  // the sphere has its 761 vertices and 1518 triangles
};

// The largest object max_vertices allows: 250 rings of 260 segments, 65,002
// vertices and 130,000 triangles, journalled, with max_vertices at 65535,
// projected with the start-up view (nothing selected).
struct large_sphere_scene {
  static constexpr int rings = 250, segments = 260;
  large_sphere_scene();
  ~large_sphere_scene();
  large_sphere_scene(const large_sphere_scene&) = delete;
  large_sphere_scene& operator=(const large_sphere_scene&) = delete;
  bool ok() const;
  object* obj = nullptr;
};

enum class scene_overlays {
  standard,     // the start-up defaults: axes and the default dot grid
  everything,   // grid lines, crosshair, coordinates, distance tool, normals, depth
  densest_dots, // the default overlays with the densest dot grid still drawn
  no_grid,      // the default overlays without any grid
};
void set_scene_overlays(scene_overlays which);
// One full redraw of the view, projection included.
void redraw_scene();
