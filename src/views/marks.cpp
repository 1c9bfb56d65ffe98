// Vertex marks, selection boxes, pick markers, drag marks and single poly and
// line elements. Polylines are drawn point to point with the end pixel left
// out, so a closed outline touches each of its corners once and inverts
// cleanly.
#include "views/marks.h"

#include "app/app_state.h"
#include "app/settings.h"
#include "model/object.h"
#include "toolkit/platform.h"
#include "views/clipping.h"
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

// Corners all in the view: the outline needs no clipping (most polys of a
// redraw, and clipping each edge was a third of drawing it).
bool poly_inside_view(const poly* p) {
  for (int i = 0; i < p->n; ++i)
    if (p->vertices[i]->screen_position.clip != 0) return false;
  return p->n > 0;
}

}  // namespace

void draw_mark_at(ui_window* w, int x, int y) {
  ui_move_to(w, x, y - 1);
  ui_draw_to(w, x, y + 1);
  ui_move_to(w, x - 1, y);
  ui_draw_to(w, x + 1, y);
}

void draw_vertex_mark(vertex* v, ui_color color) {
  ui_window* w = app.main_window;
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

void draw_poly_edges(const poly* p) {
  ui_window* w = app.main_window;
  if (w && poly_inside_view(p)) {
    // Point to point: the same lines corner to corner as the clipped path.
    const screen_point& first = p->vertices[0]->screen_position;
    ui_move_to(w, first.x, first.y);
    for (int i = 1; i < p->n; ++i) ui_draw_to(w, p->vertices[i]->screen_position.x, p->vertices[i]->screen_position.y);
    ui_draw_to(w, first.x, first.y);
  } else {
    for (int i = 0; i < p->n; ++i) {
      const vertex* a = p->vertices[i];
      const vertex* b = p->vertices[i + 1 < p->n ? i + 1 : 0];
      draw_clipped_line(vertex_clip_point(a), vertex_clip_point(b));
    }
  }
  if (settings.pnorm_show)
    draw_clipped_line(project_point(p->center), project_point(p->center + p->normal * settings.pnorm_length));
}

void draw_poly_outline(poly* p, ui_color color) {
  if (!app.main_window || !p || !poly_visible(p)) return;
  ui_set_color(app.main_window, color);
  draw_poly_edges(p);
}

void draw_line_element(line* l, ui_color color) {
  if (!app.main_window || !l || (l->flags & lf_hidden)) return;
  ui_set_color(app.main_window, color);
  draw_clipped_line(vertex_clip_point(l->a), vertex_clip_point(l->b));
}
