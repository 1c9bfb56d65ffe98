// Grid, axes and crosshair. The grid is laid on the plane through
// view_origin at multiples of vgrid_x / vgrid_y along the view's horizontal
// and vertical axes; a grid denser than one line per pixel (or with a spacing
// that is not a positive number) is not drawn, as it would show nothing but
// noise and could take minutes.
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

// Counts and first point of the grid; false when no grid can be drawn.
bool plan_grid(grid_plan& g) {
  double gx = view_settings.vgrid_x, gy = view_settings.vgrid_y;
  if (!usable_spacing(gx) || !usable_spacing(gy)) return false;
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
void draw_grid_lines(const grid_plan& g) {
  clip_point origin = project_point({0.0, 0.0, 0.0});
  ui_window* w = begin_inversion();
  for (int i = 0; i <= g.nh; ++i) {
    clip_point p = grid_point(g, i, 0);
    if (p.code & 12 || (view_state.show_axes && p.x == origin.x)) continue;  // the axis would cancel
    ui_move_to(w, p.x, view_state.top);
    ui_draw_to(w, p.x, view_state.bottom);
  }
  for (int j = 0; j <= g.nv; ++j) {
    clip_point p = grid_point(g, 0, j);
    if (p.code & 3 || (view_state.show_axes && p.y == origin.y)) continue;
    ui_move_to(w, view_state.left, p.y);
    ui_draw_to(w, view_state.right, p.y);
  }
  end_inversion(w);
}

// Dots are set in the last pen selected, not inverted, so the order they are
// set in does not show; row by row keeps a dense grid cheap on the memory.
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
  if (view_settings.grid_lines)
    draw_grid_lines(g);
  else
    draw_grid_dots(w, g);
}

void draw_axes() {
  ui_window* w = begin_inversion();
  if (!w) return;
  for (int axis : {view_state.h.axis, view_state.v.axis}) {
    vec3 lo, hi;
    world_coordinate(lo, axis) = -1000.0;
    world_coordinate(hi, axis) = 1000.0;
    draw_clipped_line(project_point(lo), project_point(hi));
  }
  end_inversion(w);
}

void draw_crosshair() {
  ui_window* w = begin_inversion();
  if (!w) return;
  clip_point c = project_point(view_state.cursor_point);
  // Each line only while it crosses the view area: nothing of the view is
  // drawn over the gadget strip.
  if (!(c.code & 3)) {
    ui_move_to(w, view_state.left, c.y);
    ui_draw_to(w, view_state.right - 1, c.y);
  }
  if (!(c.code & 12)) {
    ui_move_to(w, c.x, view_state.top + 1);
    ui_draw_to(w, c.x, view_state.bottom - 1);
  }
  end_inversion(w);
}
