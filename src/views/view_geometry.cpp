// Projection between world space and main-window pixels, snapping and the
// view-axes tables. Pixel positions are truncated toward zero; points too far
// off to fit are pulled in along the ray from the view centre, so their
// direction (and thus every clipped line toward them) stays right.
#include "views/view_geometry.h"

#include <algorithm>
#include <cmath>

#include "model/object.h"
#include "views/editor_state.h"

namespace {

// Far enough outside any window to clip, small enough that clipping
// differences and products never overflow 64-bit arithmetic.
constexpr double far_limit = 536870912.0;  // 2^29

// (axis, mirror) of the horizontal, vertical and depth direction, by axes
// convention (rows) and view (columns).
constexpr view_axis axes_table[3][3][3] = {
    {{{0, 0}, {1, 0}, {2, 0}}, {{0, 0}, {2, 0}, {1, 0}}, {{2, 0}, {1, 0}, {0, 0}}},
    {{{0, 0}, {1, 1}, {2, 0}}, {{0, 0}, {2, 0}, {1, 1}}, {{2, 0}, {1, 1}, {0, 0}}},
    {{{0, 0}, {2, 0}, {1, 0}}, {{0, 0}, {1, 0}, {2, 0}}, {{1, 0}, {2, 0}, {0, 0}}},
};

int valid_axes() { return view_settings.axes >= 1 && view_settings.axes <= 3 ? view_settings.axes : 1; }
int valid_view() { return view_state.view >= 1 && view_state.view <= 3 ? view_state.view : 2; }

clip_point to_pixels(double xp, double yp) {
  clip_point s;
  if (!std::isfinite(xp) || !std::isfinite(yp)) {
    s.x = s.y = static_cast<int32_t>(-far_limit);
  } else {
    double m = std::max(std::fabs(xp), std::fabs(yp));
    if (m > far_limit) {
      xp *= far_limit / m;
      yp *= far_limit / m;
    }
    s.x = static_cast<int32_t>(std::trunc(xp)) + view_state.center_x;
    s.y = static_cast<int32_t>(std::trunc(yp)) + view_state.center_y;
  }
  s.code = clip_code(s.x, s.y);
  return s;
}

}  // namespace

int16_t clip_code(int32_t x, int32_t y) {
  int16_t code = 0;
  if (x < view_state.left) code |= 8;
  if (x > view_state.right) code |= 4;
  if (y < view_state.top) code |= 2;
  if (y > view_state.bottom) code |= 1;
  return code;
}

view_coords to_view_coords(vec3 p) {
  double a = p.x, b = p.y, c = p.z;
  if (valid_axes() == 2) b = -p.y;
  if (valid_axes() == 3) b = p.z, c = p.y;
  switch (valid_view()) {
    case 1: return {a, b, c};
    case 3: return {c, b, -a};
    default: return {a, c, -b};
  }
}

vec3 from_view_coords(const view_coords& vc) {
  double a = vc.h, b = vc.v, c = 0.0;
  if (valid_view() == 2) b = 0.0, c = vc.v;
  if (valid_view() == 3) a = 0.0, c = vc.h;
  switch (valid_axes()) {
    case 2: return {a, -b, c};
    case 3: return {a, c, b};
    default: return {a, b, c};
  }
}

clip_point project_view_coords(const view_coords& c) {
  double xp = c.h, yp = c.v;
  if (view_state.depth_view) {
    xp += c.d / 4.0;
    yp += c.d / 5.0;
  }
  return to_pixels(xp / view_state.scale_x, -yp / view_state.scale_y);
}

clip_point project_point(vec3 p) {
  return project_view_coords(to_view_coords(p - view_state.view_origin));
}

int16_t saturate16(int32_t v) { return static_cast<int16_t>(std::clamp<int32_t>(v, INT16_MIN, INT16_MAX)); }

clip_point vertex_clip_point(const vertex* v) {
  if (v->screen_position.clip == 0) return {v->screen_position.x, v->screen_position.y, 0};
  return project_point(v->position);
}

namespace {
// Never reset: search caches are stamped with it, and a value seen again
// could pass a stale cache as fresh.
uint32_t projections = 0;
}

uint32_t projection_count() { return projections; }

void project_vertex(vertex* v) {
  if (!v) return;
  ++projections;
  clip_point s = project_point(v->position);
  v->screen_position = {saturate16(s.x), saturate16(s.y), static_cast<int16_t>(s.code)};
}

void project_object(object* o) {
  if (!o) return;
  for (int i = 0; i < o->vertices; ++i) project_vertex(&o->vertex[i]);
}

vec3 screen_to_world(int x, int y, bool snap) {
  view_coords c;
  c.h = (x - view_state.center_x) * view_state.scale_x;
  c.v = (view_state.center_y - y) * view_state.scale_y;
  vec3 p = from_view_coords(c) + view_state.view_origin;
  return snap && view_settings.grid_snap ? snap_point(p) : p;
}

double snap_coordinate(double value, double spacing) {
  // A zero or broken spacing (possible from the options file) would turn the
  // point into NaN or infinity; such an axis is left unsnapped.
  if (spacing == 0.0 || !std::isfinite(spacing)) return value;
  return std::ceil(value / spacing - 0.5) * spacing;
}

view_axes current_view_axes() { return {view_state.h, view_state.v, view_state.d}; }

vec3 snap_point(vec3 p) {
  vec3 s = p;
  double& h = world_coordinate(s, view_state.h.axis);
  h = snap_coordinate(h, view_settings.sgrid_x);
  double& v = world_coordinate(s, view_state.v.axis);
  v = snap_coordinate(v, view_settings.sgrid_y);
  return s;
}

void update_view_axes() {
  const view_axis* row = axes_table[valid_axes() - 1][valid_view() - 1];
  view_state.h = row[0];
  view_state.v = row[1];
  view_state.d = row[2];
}

void set_axes(int axes) {
  view_settings.axes = static_cast<int16_t>(axes >= 1 && axes <= 3 ? axes : 1);
  update_view_axes();
}
