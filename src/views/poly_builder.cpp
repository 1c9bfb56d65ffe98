// The build state machine of editing modes 8 to 15: which picks are accepted,
// when the line or poly is made or removed, and the markers and edges shown
// meanwhile. Picks are held as vertex slots (see poly_builder.h); every
// accepted pick that does not finish the build carries one inverted marker,
// which is drawn again to remove it when the build ends.
#include "views/poly_builder.h"

#include "model/core_settings.h"
#include "model/journal.h"
#include "model/lines.h"
#include "model/polys.h"
#include "views/build_search.h"
#include "views/editing_modes.h"
#include "views/editor_state.h"
#include "views/marks.h"
#include "views/mode_overlays.h"
#include "views/view_drawing.h"

build_record build;

void reset_build() { build = build_record{}; }

namespace {

object* current() { return object_list.current_object; }

// The vertex in a held slot, or nullptr when the slot is no longer in use.
vertex* slot_vertex(int slot) {
  object* obj = current();
  return obj && slot < obj->vertices ? &obj->vertex[slot] : nullptr;
}

vertex* picked(int i) { return slot_vertex(build.picked[i]); }
vertex* first() { return picked(0); }
vertex* last() { return picked(build.count - 1); }

bool deleting(int mode) { return mode >= mode_delete_line; }

void marker(int i) { draw_pick_marker(picked(i), deleting(build.build_mode)); }

// Removes the markers of picks [0, count) and empties the build.
void end_build(int count) {
  for (int i = 0; i < count; ++i) marker(i);
  build.count = 0;
}

void start(vertex* v, int mode) {
  build.picked[0] = static_cast<uint16_t>(vertex_slot(current(), v));
  build.count = 1;
  build.build_mode = static_cast<uint8_t>(mode);
  marker(0);
}

void append(vertex* v) { build.picked[build.count++] = static_cast<uint16_t>(vertex_slot(current(), v)); }

bool in_build(const vertex* v) {
  for (int i = 0; i < build.count; ++i)
    if (picked(i) == v) return true;
  return false;
}

// The picks (plus an optional extra one) as vertex pointers.
int gather(vertex** out, vertex* extra) {
  int n = 0;
  for (int i = 0; i < build.count; ++i) out[n++] = picked(i);
  if (extra) out[n++] = extra;
  return n;
}

// An accepted pick that does not finish the build: edge from the last pick,
// marker on the new one.
void extend(vertex* v) {
  draw_build_edge(last(), v);
  append(v);
  marker(build.count - 1);
}

// Makes the poly of every pick; `marked` of them carry a marker.
void make_poly(int marked) {
  object* obj = current();
  vertex* corners[build_max];
  int n = gather(corners, nullptr);
  end_build(marked);
  begin_operation(obj);
  poly* p = add_poly(obj, n, current_color(), corners, 0);
  if (p && view_settings.bothsides) p->flags |= pf_both_sides;
  end_operation(obj);
  if (p) draw_poly_outline(p, view_settings.poly_color);
}

void add_line_pick(vertex* v) {
  if (v == first()) return;
  if (line_between(first(), v)) {
    ui_console_print(editor.console,
                     "Did you have a brain tumor for breakfast?\n"
                     "Those 2 vertices are like, y'know, already connected by a line.\n");
    return;
  }
  object* obj = current();
  vertex* a = first();
  end_build(1);
  begin_operation(obj);
  line* l = add_line(obj, a, v, current_color(), 0);
  end_operation(obj);
  if (l) draw_line_element(l, view_settings.poly_color);
}

void add_fixed_pick(vertex* v, int n) {
  if (v == last() || v == first()) return;
  if (build.count + 1 == n) {
    vertex* corners[4];
    gather(corners, v);
    if (poly_with(corners, n, n)) {
      ui_console_printf(editor.console, "Yo! McFly! Those %s vertices are already connected by a poly.\n",
                        n == 3 ? "three" : "four");
      return;
    }
    append(v);  // the n-th pick never got a marker
    make_poly(n - 1);
    return;
  }
  extend(v);
}

void add_poly_pick(vertex* v) {
  if (v == last()) return;
  if (v == first()) {
    if (build.count > 2) make_poly(build.count);
    return;
  }
  if (build.count >= build_max) {
    ui_console_printf(editor.console, "No way man! I only support up to %d-vertex polys.\n", build_max);
    ui_console_print(editor.console, "Isn't it time you clicked on the first vertex to finish?\n");
    return;
  }
  extend(v);
}

void delete_line_pick(vertex* v) {
  if (v == first()) return;
  line* l = line_between(first(), v);
  if (!l) return;
  object* obj = current();
  end_build(1);
  draw_line_element(l, view_settings.bg_color);
  begin_operation(obj);
  remove_line(obj, l, 0);
  end_operation(obj);
}

void remove_built_poly(poly* p, int earlier_picks) {
  object* obj = current();
  end_build(earlier_picks);
  draw_poly_outline(p, view_settings.bg_color);
  begin_operation(obj);
  remove_poly(obj, p, 0);
  end_operation(obj);
}

void delete_fixed_pick(vertex* v, int n) {
  if (in_build(v)) return;
  vertex* corners[4];
  int k = gather(corners, v);
  poly* p = poly_with(corners, k, n);
  if (!p) return;
  if (k == n) {
    remove_built_poly(p, build.count);
    return;
  }
  append(v);
  marker(build.count - 1);
}

void delete_poly_pick(vertex* v) {
  vertex* corners[build_max + 1];
  if (v == first() && build.count >= 3) {
    int k = gather(corners, nullptr);
    poly* p = poly_along_run(corners, k);
    if (p && p->n == k) remove_built_poly(p, k);
    return;
  }
  if (build.count >= build_max) return;
  int k = gather(corners, v);
  if (!poly_along_run(corners, k)) return;
  append(v);
  marker(build.count - 1);
}

// A press with no build in progress: the first pick, when the mode accepts it.
void first_pick(vertex* v, int mode) {
  if (mode == mode_delete_triangle || mode == mode_delete_quad) {
    if (!poly_of_size_at(v, mode == mode_delete_triangle ? 3 : 4)) return;
  } else if (mode == mode_delete_poly) {
    if (!poly_of_size_at(v, 0)) return;
  }
  start(v, mode);
}

// Slots the model has since taken away (an undo, a deletion) end the build.
bool build_still_valid() {
  for (int i = 0; i < build.count; ++i)
    if (!picked(i)) return false;
  return true;
}

}  // namespace

void build_pick(vertex* v, int mode) {
  if (!v || !current()) return;
  if (!build_still_valid()) build.count = 0;
  if (build.count == 0) {
    first_pick(v, mode);
    return;
  }
  switch (mode) {
    case mode_add_line: add_line_pick(v); break;
    case mode_add_triangle: add_fixed_pick(v, 3); break;
    case mode_add_quad: add_fixed_pick(v, 4); break;
    case mode_add_poly: add_poly_pick(v); break;
    case mode_delete_line: delete_line_pick(v); break;
    case mode_delete_triangle: delete_fixed_pick(v, 3); break;
    case mode_delete_quad: delete_fixed_pick(v, 4); break;
    case mode_delete_poly: delete_poly_pick(v); break;
    default: break;
  }
}

void cancel_build(int old_mode, int new_mode) {
  if (build.count == 0 || new_mode == old_mode) return;
  if (old_mode >= mode_add_line && old_mode <= mode_add_poly) {
    if (build.count == 1) {
      end_build(1);
    } else {
      build.count = 0;  // emptied first: the redraw must not show it again
      redraw_view();
    }
  } else if (old_mode >= mode_delete_line && old_mode <= mode_delete_poly) {
    end_build(build.count);
  }
}

void draw_build() {
  if (build.count == 0 || !current() || !build_still_valid()) return;
  if (build.build_mode != mode_add_line && build.build_mode != mode_delete_line)
    for (int i = 1; i < build.count; ++i) draw_build_edge(picked(i - 1), picked(i));
  for (int i = 0; i < build.count; ++i) marker(i);
}
