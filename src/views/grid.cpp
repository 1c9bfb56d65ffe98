// Grid and axes, set beneath the scene. The grid is laid on the plane
// through view_origin at multiples of vgrid_x / vgrid_y along the view's
// horizontal and vertical axes; a grid whose lines or dots would come closer
// than min_grid_pixels (or with a spacing that is not a positive number) is
// not drawn, as it would show nothing but a tint and could take minutes.
#include "views/grid.h"

#include <cmath>
#include <vector>

#include "toolkit/platform.h"
#include "views/clipping.h"
#include "views/editor_state.h"
#include "views/view_geometry.h"

namespace {

struct grid_plan {
  view_coords first;  // first grid point, relative to view_origin
  int nh = 0, nv = 0;  // spacings to the last line along h and v
};

bool usable_spacing(double s) { return std::isfinite(s) && s > 0.0; }

// Pixels between neighbouring grid lines: the spacing over world units per
// pixel, along each of the view's axes.
bool readable_spacing(double gx, double gy) {
  return gx / view_state.scale_x >= min_grid_pixels && gy / view_state.scale_y >= min_grid_pixels;
}

// Counts and first point of the grid; false when no grid can be drawn.
bool plan_grid(grid_plan& g) {
  double gx = view_settings.vgrid_x, gy = view_settings.vgrid_y;
  if (!usable_spacing(gx) || !usable_spacing(gy) || !readable_spacing(gx, gy)) return false;
  view_coords bl = to_view_coords(screen_to_world(view_state.left, view_state.bottom, false));
  view_coords tr = to_view_coords(screen_to_world(view_state.right, view_state.top, false));
  view_coords o = to_view_coords(view_state.view_origin);
  double first_h = std::ceil(bl.h / gx), last_h = std::floor(tr.h / gx);
  double first_v = std::ceil(bl.v / gy), last_v = std::floor(tr.v / gy);
  double nh = std::trunc(std::fabs(last_h - first_h)), nv = std::trunc(std::fabs(last_v - first_v));
  if (!(nh <= view_state.right - view_state.left) || !(nv <= view_state.bottom - view_state.top)) return false;
  g.nh = static_cast<int>(nh);
  g.nv = static_cast<int>(nv);
  g.first = {first_h * gx - o.h, first_v * gy - o.v, bl.d - o.d};
  return true;
}

clip_point grid_point(const grid_plan& g, int i, int j) {
  return project_view_coords(
      {g.first.h + i * view_settings.vgrid_x, g.first.v + j * view_settings.vgrid_y, g.first.d});
}

// Lines (and dots) outside the view area are left out: there is at most the
// one beyond the last multiple when no multiple falls inside at all.
void draw_grid_lines(ui_window* w, const grid_plan& g) {
  for (int i = 0; i <= g.nh; ++i) {
    clip_point p = grid_point(g, i, 0);
    if (p.code & 12) continue;
    ui_move_to(w, p.x, view_state.top);
    ui_draw_to(w, p.x, view_state.bottom);
  }
  for (int j = 0; j <= g.nv; ++j) {
    clip_point p = grid_point(g, 0, j);
    if (p.code & 3) continue;
    ui_move_to(w, view_state.left, p.y);
    ui_draw_to(w, view_state.right, p.y);
  }
}

// Row by row keeps a dense grid cheap on the memory.
void draw_grid_dots(ui_window* w, const grid_plan& g) {
  std::vector<int32_t> xs, ys;
  for (int j = 0; j <= g.nv; ++j) {
    clip_point p = grid_point(g, 0, j);
    if (!(p.code & 3)) ys.push_back(p.y);
  }
  for (int i = 0; i <= g.nh; ++i) {
    clip_point p = grid_point(g, i, 0);
    if (!(p.code & 12)) xs.push_back(p.x);
  }
  for (int32_t y : ys) ui_draw_pixel_row(w, y, xs.data(), static_cast<int>(xs.size()));
}

}  // namespace

void draw_grid() {
  ui_window* w = editor.main_window;
  grid_plan g;
  if (!w || !plan_grid(g)) return;
  ui_set_draw_mode(w, 1);
  ui_set_color(w, view_settings.grid_color);
  if (view_settings.grid_lines)
    draw_grid_lines(w, g);
  else
    draw_grid_dots(w, g);
}

ui_color axes_color() {
  const ui_pixel inverse = ui_color_pixel(view_settings.bg_color) ^ 0x00ffffffu;
  return ui_rgb((inverse >> 16) & 255, (inverse >> 8) & 255, inverse & 255);
}

void draw_axes() {
  ui_window* w = editor.main_window;
  if (!w) return;
  ui_set_draw_mode(w, 1);
  ui_set_color(w, axes_color());
  for (int axis : {view_state.h.axis, view_state.v.axis}) {
    vec3 lo, hi;
    world_coordinate(lo, axis) = -1000.0;
    world_coordinate(hi, axis) = 1000.0;
    draw_clipped_line(project_point(lo), project_point(hi));
  }
}
