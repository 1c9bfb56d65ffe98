// The "object_stats" window: totals, a histogram of poly sizes (3 to 19
// corners; larger polys are left out), distances of the vertices from the
// object's centre, the extents and the poly edge lengths. Rows are written
// from the top; an edge shared by two polys counts once for each.
#include <cmath>

#include "app/app_state.h"
#include "model/object.h"
#include "app/stats_colors.h"
#include "operations/transforms.h"
#include "toolkit/toolkit.h"

namespace {

constexpr int histogram_sizes = 20;

double distance(vec3 a, vec3 b) {
  const vec3 d = a - b;
  return std::sqrt(dot(d, d));
}

int write_histogram(ui_window* w, const object* obj, int row) {
  int count[histogram_sizes] = {};
  for (const poly* p = obj->poly; p; p = p->next)
    if (p->n < histogram_sizes) ++count[p->n];
  for (int n = 0; n < histogram_sizes; ++n) {
    if (count[n] == 0) continue;
    ui_move_cursor(w, 1, row++);
    ui_printf(w, " (%d polys of %d sides)", count[n], n);
  }
  return row;
}

int write_distances(ui_window* w, const object* obj, int row) {
  const vec3 c = object_center(obj);
  double nearest = 100000.0, farthest = 0.0, sum = 0.0;
  for (int i = 0; i < obj->vertices; ++i) {
    const double d = distance(obj->vertex[i].position, c);
    if (d < nearest) nearest = d;
    if (d > farthest) farthest = d;
    sum += d;
  }
  ui_move_cursor(w, 1, row);
  ui_print(w, "Distances:");
  ui_move_cursor(w, 2, row + 1);
  ui_printf(w, "center to nearest vert: %f", nearest);
  ui_move_cursor(w, 2, row + 2);
  ui_printf(w, "center to farthest vert: %f", farthest);
  ui_move_cursor(w, 2, row + 3);
  ui_printf(w, "center to average vert: %f", sum / obj->vertices);
  return row + 4;
}

int write_extents(ui_window* w, const object* obj, int row) {
  vec3 min, max;
  object_extents(obj, 0, &min, &max);
  ui_move_cursor(w, 1, row);
  ui_print(w, "Extents:");
  ui_move_cursor(w, 2, row + 1);
  ui_printf(w, "X: %f, %f", min.x, max.x);
  ui_move_cursor(w, 2, row + 2);
  ui_printf(w, "Y: %f, %f", min.y, max.y);
  ui_move_cursor(w, 2, row + 3);
  ui_printf(w, "Z: %f, %f", min.z, max.z);
  return row + 4;
}

void write_edge_lengths(ui_window* w, const object* obj, int row) {
  double shortest = 10000000.0, longest = 0.0, sum = 0.0;
  long edges = 0;
  for (const poly* p = obj->poly; p; p = p->next)
    for (int i = 0; i < p->n; ++i) {
      const double l = distance(p->vertices[i]->position, p->vertices[(i + 1) % p->n]->position);
      if (l < shortest) shortest = l;
      if (l > longest) longest = l;
      sum += l;
      ++edges;
    }
  ui_move_cursor(w, 1, row);
  ui_printf(w, "Shortest poly edge length: %f", shortest);
  ui_move_cursor(w, 1, row + 1);
  ui_printf(w, "Longest poly edge length: %f", longest);
  ui_move_cursor(w, 1, row + 2);
  ui_printf(w, "Average poly edge length: %f", edges ? sum / static_cast<double>(edges) : 0.0);
}

int16_t stats_callback(ui_event* e) {
  if (e->kind == ev_gadget || e->kind == ev_close) ui_close_window(e->window);
  return 0;
}

// The window, opened (or, when already open, cleared) with its callback.
ui_window* stats_window() {
  ui_window* w = ui_find_window(app.display, "object_stats");
  if (!w) return nullptr;
  ui_set_callback(w, stats_callback);
  if (ui_window_is_open(w)) {
    ui_clear_rows(w, 0, 31);
    ui_draw_labels(w);
  } else if (ui_open_window(w, app.screen) != ui_done) {
    return nullptr;
  }
  return w;
}

}  // namespace

void show_object_stats() {
  const object* obj = object_list.current_object;
  ui_window* w = obj ? stats_window() : nullptr;
  if (!w) return;
  ui_move_cursor(w, 1, 0);
  ui_printf(w, "Totals: %d verts, %d polys, %d lines", obj->vertices, obj->polys, obj->lines);
  int row = 1;
  if (obj->poly) row = write_histogram(w, obj, row);
  if (obj->vertices > 0) row = write_distances(w, obj, row);
  if (obj->vertices > 1) row = write_extents(w, obj, row);
  if (obj->poly) write_edge_lengths(w, obj, row);
}
