// Vertex marks, selection boxes, pick markers, drag marks and single poly and
// line elements. Polylines are drawn point to point with the end pixel left
// out, so a closed outline touches each of its corners once and inverts
// cleanly.
#include "views/marks.h"

#include <algorithm>
#include <cstdlib>

#include "model/object.h"
#include "toolkit/platform.h"
#include "views/clipping.h"
#include "views/editor_state.h"
#include "views/view_drawing.h"

namespace {

struct offset {
  int dx, dy;
};

// A polyline through (x + dx, y + dy * ysign) for each offset.
void draw_offsets(ui_window* w, int x, int y, const offset* pts, int n, int ysign = 1) {
  ui_move_to(w, x + pts[0].dx, y + pts[0].dy * ysign);
  for (int i = 1; i < n; ++i) ui_draw_to(w, x + pts[i].dx, y + pts[i].dy * ysign);
}

constexpr offset box_outline[] = {{-2, -2}, {-2, 2}, {2, 2}, {2, -2}, {-2, -2}};
constexpr offset marker_outline[] = {{0, -4}, {-6, 2}, {6, 2}, {1, -3}};
constexpr offset marker_left[] = {{0, -3}, {-4, 1}};
constexpr offset marker_right[] = {{1, -2}, {4, 1}};

bool mark_visible(const vertex* v) { return !(v->flags & vf_hidden) && v->screen_position.clip == 0; }

// Whether the vertex marks of both ends (drawn later in a full redraw) cover
// every pixel the edge from a to b draws. A mark covers its pixel and the ones
// left of and above it; the line leaves b out, so one step draws a alone, and
// two steps straight along an axis add the pixel between, which is beside a
// (going left or up) or beside b (going right or down) on the covered side.
bool under_marks(int ax, int ay, int bx, int by, uint8_t a_marked, uint8_t b_marked) {
  if (!a_marked || !b_marked) return false;
  const int dx = std::abs(ax - bx), dy = std::abs(ay - by);
  return std::max(dx, dy) <= 1 || (std::max(dx, dy) == 2 && std::min(dx, dy) == 0);
}

}  // namespace

void draw_mark_at(ui_window* w, int x, int y) {
  ui_move_to(w, x, y - 1);
  ui_draw_to(w, x, y + 1);
  ui_move_to(w, x - 1, y);
  ui_draw_to(w, x + 1, y);
}

void draw_vertex_mark(vertex* v, ui_color color) {
  ui_window* w = editor.main_window;
  if (!w || !v) return;
  ui_set_color(w, color);
  if (mark_visible(v)) draw_mark_at(w, v->screen_position.x, v->screen_position.y);
}

void draw_selection_box(vertex* v) {
  if (!v || v->screen_position.clip != 0) return;
  ui_window* w = begin_inversion();
  if (!w) return;
  draw_offsets(w, v->screen_position.x, v->screen_position.y, box_outline, 5);
  end_inversion(w);
}

void draw_pick_marker(const vertex* v, bool down) {
  if (!v || v->screen_position.clip != 0) return;
  ui_window* w = begin_inversion();
  if (!w) return;
  int x = v->screen_position.x, y = v->screen_position.y, s = down ? -1 : 1;
  draw_offsets(w, x, y, marker_outline, 4, s);
  draw_offsets(w, x, y, marker_left, 2, s);
  draw_offsets(w, x, y, marker_right, 2, s);
  end_inversion(w);
}

void draw_drag_marks(const object* o) {
  if (!o) return;
  ui_window* w = begin_inversion();
  if (!w) return;
  for (int i = 0; i < o->vertices; ++i) {
    const vertex& v = o->vertex[i];
    if ((v.flags & vf_selected) && v.drag_position.clip == 0) draw_mark_at(w, v.drag_position.x, v.drag_position.y);
  }
  end_inversion(w);
}

bool poly_visible(const poly* p) {
  if (p->flags & pf_hidden) return false;
  return !(view_state.hide_back && world_coordinate(p->normal, view_state.d.axis) > 0.01);
}

void draw_poly_edges(const poly* p, const vertex* base, const screen_point* screen, const uint8_t* marked) {
  // Each corner's position is read once, from the compact copy when given. A
  // poly wholly beyond one side of the view draws nothing, nor does an edge
  // whose ends share a pixel (a line leaves its end pixel out), nor, in a full
  // redraw, one the vertex marks cover: on a large object most edges are a
  // pixel or two long.
  const int n = p->n;
  // Left uninitialised on purpose (no default member values): zeroing 80
  // corners per poly cost more than reading them.
  struct corner_point {
    int16_t x, y, clip;
  } corner[max_poly_corners];
  const bool cached = n <= max_poly_corners;
  int outside = cached ? 0xf : 0;
  for (int i = 0; i < n && cached; ++i) {
    const screen_point& s = screen ? screen[p->vertices[i] - base] : p->vertices[i]->screen_position;
    corner[i] = {s.x, s.y, s.clip};
    outside &= corner[i].clip;
  }
  ui_window* w = editor.main_window;
  for (int i = 0; i < n && !outside; ++i) {
    const int j = i + 1 < n ? i + 1 : 0;
    if (cached && corner[i].clip == 0 && corner[j].clip == 0) {
      if (corner[i].x == corner[j].x && corner[i].y == corner[j].y) continue;
      if (!w || (marked && under_marks(corner[i].x, corner[i].y, corner[j].x, corner[j].y, marked[p->vertices[i] - base],
                                  marked[p->vertices[j] - base])))
        continue;
      ui_move_to(w, corner[i].x, corner[i].y);
      ui_draw_to(w, corner[j].x, corner[j].y);
      continue;
    }
    draw_clipped_line(vertex_clip_point(p->vertices[i]), vertex_clip_point(p->vertices[j]));
  }
  if (view_settings.pnorm_show)
    draw_clipped_line(project_point(p->center), project_point(p->center + p->normal * view_settings.pnorm_length));
}

void draw_poly_outline(poly* p, ui_color color) {
  if (!editor.main_window || !p || !poly_visible(p)) return;
  ui_set_color(editor.main_window, color);
  draw_poly_edges(p);
}

void draw_line_element(line* l, ui_color color) {
  if (!editor.main_window || !l || (l->flags & lf_hidden)) return;
  ui_set_color(editor.main_window, color);
  draw_clipped_line(vertex_clip_point(l->a), vertex_clip_point(l->b));
}
