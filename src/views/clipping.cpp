// Cohen-Sutherland clipping against the view area. Coordinates are 32-bit and
// the products 64-bit, so points far outside the view (as project_point keeps
// them) never wrap; for points within 16 bits the results are those of plain
// 16-bit differences with 32-bit products and quotients.
#include "views/clipping.h"

#include "toolkit/platform.h"
#include "views/editor_state.h"

void clip_step(clip_point& p, const clip_point& q) {
  // The differences are taken in the same order whichever end moves, so the
  // slope and its sign are the same for both.
  int64_t dx = static_cast<int64_t>(q.x) - p.x, dy = static_cast<int64_t>(q.y) - p.y;
  int64_t x = p.x, y = p.y;
  if (p.code & 8 || p.code & 4) {
    int64_t edge = p.code & 8 ? view_state.left : view_state.right;
    y += dy * (edge - x) / dx;  // dx != 0: q lies on the other side of this edge
    x = edge;
  } else {
    int64_t edge = p.code & 2 ? view_state.top : view_state.bottom;
    x += dx * (edge - y) / dy;
    y = edge;
  }
  p.x = static_cast<int32_t>(x);
  p.y = static_cast<int32_t>(y);
  p.code = clip_code(p.x, p.y);
}

bool clip_line(clip_point& a, clip_point& b) {
  while (a.code || b.code) {
    if (a.code & b.code) return false;
    if (a.code)
      clip_step(a, b);
    else
      clip_step(b, a);
  }
  return true;
}

void draw_clipped_line(clip_point a, clip_point b) {
  ui_window* w = editor.main_window;
  if (!w || !clip_line(a, b)) return;
  ui_move_to(w, a.x, a.y);
  ui_draw_to(w, b.x, b.y);
}
