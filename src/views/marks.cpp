// Vertex marks, selection boxes, pick markers, drag marks and single poly and
// line elements. Polylines are drawn point to point with the end pixel left
// out, so a closed outline touches each of its corners once and inverts
// cleanly. Boxes and drag marks are inverted once per screen position, not
// once per vertex: two coinciding ones would cancel, and in a view along an
// axis a symmetric object has a vertex behind every front one. The boxes
// shown are counted by position, and a box is drawn (or taken off) only as
// its count goes from 0 to 1 (or back), so the same pixels as one inverted
// box per vertex show wherever no two coincide.
#include "views/marks.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_map>
#include <vector>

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

uint32_t position_key(int x, int y) { return (uint32_t{static_cast<uint16_t>(x)} << 16) | static_cast<uint16_t>(y); }

// Selection boxes on the screen by position; emptied when the view is painted
// over. A cache of what is drawn, not program state.
std::unordered_map<uint32_t, uint32_t> boxes_shown;

void invert_box(int x, int y) {
  ui_window* w = begin_inversion_in(x - 2, y - 2, x + 3, y + 3);
  if (!w) return;
  draw_offsets(w, x, y, box_outline, 5);
  end_inversion(w);
}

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
  if (!v || v->screen_position.clip != 0 || !editor.main_window) return;
  const int x = v->screen_position.x, y = v->screen_position.y;
  const uint32_t key = position_key(x, y);
  if (v->flags & vf_selected) {
    if (boxes_shown[key]++ == 0) invert_box(x, y);
    return;
  }
  // A box never shown here (its vertex was projected anew since) is left.
  auto at = boxes_shown.find(key);
  if (at == boxes_shown.end()) return;
  if (--at->second == 0) {
    boxes_shown.erase(at);
    invert_box(x, y);
  }
}

void forget_selection_boxes() { boxes_shown.clear(); }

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
  std::vector<uint32_t> at;
  for (int i = 0; i < o->vertices; ++i) {
    const vertex& v = o->vertex[i];
    if ((v.flags & vf_selected) && v.drag_position.clip == 0)
      at.push_back(position_key(v.drag_position.x, v.drag_position.y));
  }
  std::sort(at.begin(), at.end());
  at.erase(std::unique(at.begin(), at.end()), at.end());
  ui_window* w = begin_inversion();
  if (!w) return;
  for (uint32_t key : at)
    draw_mark_at(w, static_cast<int16_t>(key >> 16), static_cast<int16_t>(key & 0xffff));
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
