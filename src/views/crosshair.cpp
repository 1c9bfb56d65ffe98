// The crosshair and the inversion mode beneath it. The crosshair is one row
// and one column of the view set in xhair_color; the pixels under each are
// kept while it shows (the column's after the row was set, so taking off the
// column, then the row, gives back the crossing pixel too). An inversion
// drawn while it shows first puts back the crosshair's pixels in the area it
// will touch and sets them again afterwards, keeping the kept pixels true:
// the crosshair stays on top and a coincident overlay never cancels it.
#include "views/crosshair.h"

#include <algorithm>
#include <vector>

#include "toolkit/platform.h"
#include "toolkit/raster.h"
#include "views/clipping.h"
#include "views/editor_state.h"

namespace {

struct area {
  int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom excluded
};

// One stroke of the crosshair: `length` pixels from (x, y) along x (a row)
// or along y (a column), with the pixels beneath it.
struct stroke {
  int x = 0, y = 0, length = 0;
  bool along_x = true;
  std::vector<ui_pixel> under;

  // The part of the stroke inside the area, as a range of its pixels.
  std::pair<int, int> part_in(const area& a) const {
    const int across = along_x ? y : x, lo = along_x ? a.top : a.left, hi = along_x ? a.bottom : a.right;
    if (length <= 0 || across < lo || across >= hi) return {0, 0};
    const int start = along_x ? x : y;
    const int from = std::max(along_x ? a.left : a.top, start) - start;
    const int to = std::min(along_x ? a.right : a.bottom, start + length) - start;
    return {from, std::max(from, to)};
  }
  int px(int i) const { return along_x ? x + i : x; }
  int py(int i) const { return along_x ? y : y + i; }

  void set_in(ui_window* w, const area& a) {
    const auto [from, to] = part_in(a);
    if (from >= to) return;
    for (int i = from; i < to; ++i) under[i] = raster_get(w->fb, px(i), py(i));
    ui_move_to(w, px(from), py(from));
    ui_draw_to(w, px(to), py(to));
  }
  void restore_in(ui_window* w, const area& a) const {
    const auto [from, to] = part_in(a);
    if (from >= to) return;
    const int n = to - from;
    ui_draw_image(w, px(from), py(from), along_x ? n : 1, along_x ? 1 : n, under.data() + from);
  }
};

struct crosshair_record {
  bool shown = false;
  stroke row, column;
  bool lifted = false;  // its pixels in `lifted_area` are put back for an inversion
  area lifted_area;
};
crosshair_record crosshair;

bool meets(const stroke& s, const area& a) {
  const auto [from, to] = s.part_in(a);
  return from < to;
}

area whole_view() { return {view_state.left, view_state.top, view_state.right, view_state.bottom}; }

// The caller's colour, pen position and mode are kept.
void set_in(ui_window* w, const area& a) {
  const ui_draw_state kept = w->draw;
  ui_set_draw_mode(w, 1);
  ui_set_color(w, view_settings.xhair_color);
  crosshair.row.set_in(w, a);
  crosshair.column.set_in(w, a);
  w->draw = kept;
}

void restore_in(ui_window* w, const area& a) {
  crosshair.column.restore_in(w, a);
  crosshair.row.restore_in(w, a);
}

// Each stroke only while it crosses the view area: nothing of the view is
// drawn over the gadget strip. The row runs from left to right - 2, the
// column from top + 1 to bottom - 2.
void place_strokes() {
  const clip_point c = project_point(view_state.cursor_point);
  stroke& row = crosshair.row;
  stroke& column = crosshair.column;
  row = {view_state.left, c.y, c.code & 3 ? 0 : view_state.right - 1 - view_state.left, true, {}};
  column = {c.x, view_state.top + 1, c.code & 12 ? 0 : view_state.bottom - 2 - view_state.top, false, {}};
  row.under.resize(std::max(row.length, 0));
  column.under.resize(std::max(column.length, 0));
}

}  // namespace

void show_crosshair() {
  ui_window* w = editor.main_window;
  if (!w || crosshair.shown) return;
  place_strokes();
  set_in(w, whole_view());
  crosshair.shown = true;
}

void hide_crosshair() {
  ui_window* w = editor.main_window;
  if (!w || !crosshair.shown) return;
  restore_in(w, whole_view());
  crosshair.shown = false;
}

void draw_crosshair() { crosshair.shown ? hide_crosshair() : show_crosshair(); }

bool crosshair_shown() { return crosshair.shown; }

void forget_crosshair() { crosshair = crosshair_record{}; }

ui_window* begin_inversion() {
  return begin_inversion_in(view_state.left, view_state.top, view_state.right, view_state.bottom);
}

ui_window* begin_inversion_in(int left, int top, int right, int bottom) {
  ui_window* w = editor.main_window;
  if (!w) return nullptr;
  const area a{left, top, right, bottom};
  if (crosshair.shown && !crosshair.lifted && (meets(crosshair.row, a) || meets(crosshair.column, a))) {
    crosshair.lifted_area = a;
    crosshair.lifted = true;
    restore_in(w, a);
  }
  ui_set_draw_mode(w, 2);
  return w;
}

void end_inversion(ui_window* w) {
  if (!w) return;
  ui_set_draw_mode(w, 1);
  if (!crosshair.lifted) return;
  crosshair.lifted = false;
  set_in(w, crosshair.lifted_area);
}
