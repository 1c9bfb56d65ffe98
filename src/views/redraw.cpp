// The full redraw of the view area. Order matters: the grid and the axes are
// set on the cleared area beneath the scene, so edges over them keep their
// colour; the selection boxes and the other inverted overlays come after
// the scene, and the crosshair, which keeps the pixels it covers, last of
// all, so the editing modes can later take any of them off again.
#include <vector>

#include "model/core_settings.h"
#include "model/object.h"
#include "toolkit/platform.h"
#include "views/clipping.h"
#include "views/crosshair.h"
#include "views/distance_tool.h"
#include "views/editor_state.h"
#include "views/grid.h"
#include "views/marks.h"
#include "views/poly_builder.h"
#include "views/readouts.h"
#include "views/view_drawing.h"
#include "views/view_geometry.h"
#include "views/view_hooks.h"

namespace {

// Screen positions of the current object's vertices, slot by slot: a large
// object's edges then read 6 bytes per corner instead of a whole record.
std::vector<screen_point> screen_copy;
std::vector<uint8_t> mark_drawn;  // per slot: the vertex mark is drawn last

void draw_scene(ui_window* w, const object* o) {
  ui_set_color(w, view_settings.poly_color);
  screen_copy.resize(o->vertices);
  mark_drawn.resize(o->vertices);
  for (int i = 0; i < o->vertices; ++i) {
    screen_copy[i] = o->vertex[i].screen_position;
    mark_drawn[i] = !(o->vertex[i].flags & vf_hidden) && screen_copy[i].clip == 0;
  }
  for (const poly* p = o->poly; p; p = p->next)
    if (!(p->flags & pf_hidden) && (!view_state.hide_back || poly_visible(p)))
      draw_poly_edges(p, o->vertex, screen_copy.data(), mark_drawn.data());
  ui_set_color(w, view_settings.line_color);
  for (const line* l = o->line; l; l = l->next)
    if (!(l->flags & lf_hidden)) draw_clipped_line(vertex_clip_point(l->a), vertex_clip_point(l->b));
  ui_set_color(w, view_settings.vert_color);
  for (int i = 0; i < o->vertices; ++i) {
    vertex* v = &o->vertex[i];
    if (!(v->flags & vf_hidden) && v->screen_position.clip == 0) draw_mark_at(w, v->screen_position.x, v->screen_position.y);
  }
  // Boxes after every mark: a box is inverted once per position, and a mark
  // set after it would cover what the box inverted.
  for (int i = 0; i < o->vertices; ++i)
    if (o->vertex[i].flags & vf_selected) draw_selection_box(&o->vertex[i]);
}

// The other objects' polys and lines, dimmed, behind the current object, so
// every part of a many-object file is in sight. They are projected here: the
// projection cache holds the current object only.
constexpr ui_color dimmed = ui_rgb(80, 80, 80);

void draw_others(ui_window* w, const object* current) {
  ui_set_color(w, dimmed);
  std::vector<clip_point> at;
  for (const object* o = object_list.first_object; o; o = o->next) {
    if (o == current || o->vertices == 0) continue;
    at.resize(o->vertices);
    for (int i = 0; i < o->vertices; ++i) at[i] = project_point(o->vertex[i].position);
    auto slot = [&](const vertex* v) { return static_cast<size_t>(v - o->vertex); };
    for (const poly* p = o->poly; p; p = p->next) {
      if (p->flags & pf_hidden) continue;
      for (int i = 0; i < p->n; ++i)
        draw_clipped_line(at[slot(p->vertices[i])], at[slot(p->vertices[(i + 1) % p->n])]);
    }
    for (const line* l = o->line; l; l = l->next)
      if (!(l->flags & lf_hidden)) draw_clipped_line(at[slot(l->a)], at[slot(l->b)]);
  }
}

}  // namespace

void release_redraw_copy() {
  screen_copy = {};
  mark_drawn = {};
}

void draw_color_swatch() {
  ui_window* w = editor.main_window;
  if (!w) return;
  rgb c = current_color();
  ui_set_color(w, ui_rgb(c.red, c.green, c.blue));
  int top = ui_row_y(w->display, 25);
  ui_draw_rectangle(w, 2, top + 2, ui_column_x(w->display, 2), top + 14);
}

void redraw_view() {
  ui_window* w = editor.main_window;
  if (!w) return;
  ui_set_draw_mode(w, 1);
  forget_crosshair();
  forget_selection_boxes();
  ui_set_color(w, view_settings.bg_color);
  ui_draw_rectangle(w, view_state.left, view_state.top, view_state.right, view_state.bottom);
  if (view_settings.grid_on) draw_grid();
  if (view_state.show_axes) draw_axes();
  if (view_state.show_others) draw_others(w, object_list.current_object);
  if (const object* o = object_list.current_object) draw_scene(w, o);
  if (view_settings.display_dtool) draw_distance_tool();
  if (view_settings.show_coords) show_coordinates(false);
  draw_build();
  if (view_settings.crosshair) show_crosshair();
  view_hooks.current_counts_changed();
  draw_color_swatch();
  view_state.drawn = 1;
}
