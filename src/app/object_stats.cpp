// The "object_stats" window: totals, a histogram of poly sizes (3 to 19
// corners; larger polys are left out), distances of the vertices from the
// object's centre, the extents and the poly edge lengths. Rows are written
// from the top; an edge shared by two polys counts once for each.
#include "app/stats_colors.h"
#include "model/object.h"
#include "operations/object_statistics.h"
#include "toolkit/toolkit.h"
#include "views/editor_state.h"

namespace {

int write_histogram(ui_window* w, const object_statistics& s, int row) {
  for (int n = 0; n < histogram_sizes; ++n) {
    if (s.sides[n] == 0) continue;
    ui_move_cursor(w, 1, row++);
    ui_printf(w, " (%ld polys of %d sides)", s.sides[n], n);
  }
  return row;
}

int write_distances(ui_window* w, const object_statistics& s, int row) {
  ui_move_cursor(w, 1, row);
  ui_print(w, "Distances:");
  ui_move_cursor(w, 2, row + 1);
  ui_printf(w, "center to nearest vert: %f", s.nearest);
  ui_move_cursor(w, 2, row + 2);
  ui_printf(w, "center to farthest vert: %f", s.farthest);
  ui_move_cursor(w, 2, row + 3);
  ui_printf(w, "center to average vert: %f", s.average_distance);
  return row + 4;
}

int write_extents(ui_window* w, const object_statistics& s, int row) {
  ui_move_cursor(w, 1, row);
  ui_print(w, "Extents:");
  ui_move_cursor(w, 2, row + 1);
  ui_printf(w, "X: %f, %f", s.min.x, s.max.x);
  ui_move_cursor(w, 2, row + 2);
  ui_printf(w, "Y: %f, %f", s.min.y, s.max.y);
  ui_move_cursor(w, 2, row + 3);
  ui_printf(w, "Z: %f, %f", s.min.z, s.max.z);
  return row + 4;
}

void write_edge_lengths(ui_window* w, const object_statistics& s, int row) {
  ui_move_cursor(w, 1, row);
  ui_printf(w, "Shortest poly edge length: %f", s.shortest);
  ui_move_cursor(w, 1, row + 1);
  ui_printf(w, "Longest poly edge length: %f", s.longest);
  ui_move_cursor(w, 1, row + 2);
  ui_printf(w, "Average poly edge length: %f", s.average_edge);
}

int16_t stats_callback(ui_event* e) {
  if (e->kind == ev_gadget || e->kind == ev_close) ui_close_window(e->window);
  return 0;
}

// The window, opened (or, when already open, cleared) with its callback.
ui_window* stats_window() {
  ui_window* w = ui_find_window(editor.display, "object_stats");
  if (!w) return nullptr;
  ui_set_callback(w, stats_callback);
  if (ui_window_is_open(w)) {
    ui_clear_rows(w, 0, 31);
    ui_draw_labels(w);
  } else if (ui_open_window(w, editor.screen) != ui_done) {
    return nullptr;
  }
  return w;
}

}  // namespace

void show_object_stats() {
  const object* obj = object_list.current_object;
  ui_window* w = obj ? stats_window() : nullptr;
  if (!w) return;
  const object_statistics s = measure_object(obj);
  ui_move_cursor(w, 1, 0);
  ui_printf(w, "Totals: %d verts, %d polys, %d lines", s.vertices, s.polys, s.lines);
  int row = 1;
  if (s.has_edges) row = write_histogram(w, s, row);
  if (s.has_distances) row = write_distances(w, s, row);
  if (s.has_extents) row = write_extents(w, s, row);
  if (s.has_edges) write_edge_lengths(w, s, row);
}
