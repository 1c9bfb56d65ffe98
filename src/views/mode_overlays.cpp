// Overlays of the editing modes, all but the build edges drawn by inversion:
// drawing one twice leaves the picture as it was. Rubber edges are kept once
// each, since an edge shared by two polys inverted twice would vanish.
#include "views/mode_overlays.h"

#include <algorithm>

#include "model/object.h"
#include "toolkit/platform.h"
#include "views/clipping.h"
#include "views/distance_tool.h"
#include "views/editor_state.h"
#include "views/interaction_state.h"
#include "views/marks.h"
#include "views/mode_drags.h"
#include "views/rotation_dial.h"
#include "views/transform_box.h"

namespace {

object* current() { return object_list.current_object; }

bool is_selected(const vertex* v) { return (v->flags & vf_selected) != 0; }

// A rubber edge's end: where the drag puts a selected vertex, else where it is.
clip_point edge_end(const vertex* v) {
  // Unselected ends stay at their current screen position, so a rubber edge stretches between
  // fixed and moving vertices.
  return is_selected(v) ? project_point(drag_target(*v)) : vertex_clip_point(v);
}

void draw_rubber_edges() {
  for (const rubber_edge& e : interaction.edges) {
    const vertex* a = interaction_vertex(e.a);
    const vertex* b = interaction_vertex(e.b);
    // An edge is skipped when either slot no longer holds a vertex.
    if (a && b) draw_clipped_line(edge_end(a), edge_end(b));
  }
}

void add_edge(std::vector<rubber_edge>& edges, const object* obj, const vertex* a, const vertex* b) {
  if (!is_selected(a) && !is_selected(b)) return;
  // The ends are stored low slot first, so an edge listed as 3 to 7 in one poly and 7 to 3 in
  // another becomes the same pair {3, 7}.
  auto sa = static_cast<uint16_t>(vertex_slot(obj, a)), sb = static_cast<uint16_t>(vertex_slot(obj, b));
  edges.push_back({std::min(sa, sb), std::max(sa, sb)});
}

void draw_one_vertex_overlay(ui_window* w) {
  const vertex* v = interaction_vertex(interaction.dragged);
  // Drawn only when the drag position is inside the view.
  if (v && v->drag_position.clip == 0) draw_mark_at(w, v->drag_position.x, v->drag_position.y);
}

}  // namespace

void collect_rubber_edges() {
  const object* obj = current();
  std::vector<rubber_edge>& edges = interaction.edges;
  edges.clear();
  for (const poly* p = obj->poly; p; p = p->next)
    for (int i = 0; i < p->n; ++i) add_edge(edges, obj, p->vertices[i], p->vertices[(i + 1) % p->n]);
  for (const line* l = obj->line; l; l = l->next) add_edge(edges, obj, l->a, l->b);
  // The key packs slot a above slot b, so after sorting, unique drops each repeated pair.
  auto key = [](const rubber_edge& e) { return (uint32_t{e.a} << 16) | e.b; };
  std::sort(edges.begin(), edges.end(), [&](const rubber_edge& l, const rubber_edge& r) { return key(l) < key(r); });
  edges.erase(std::unique(edges.begin(), edges.end(),
                          [&](const rubber_edge& l, const rubber_edge& r) { return key(l) == key(r); }),
              edges.end());
}

void draw_drag_overlays() {
  // Bands are drawn by draw_band instead; calling this twice with the same state removes what the
  // first call drew.
  if (interaction.drag == drag_none || interaction.drag == drag_band || !current()) return;
  if (interaction.drag == drag_box) {
    draw_transform_box(interaction.box_screen);
    return;
  }
  if (interaction.drag == drag_dtool) {
    draw_distance_tool();
    return;
  }
  ui_window* w = begin_inversion();
  if (!w) return;
  if (interaction.drag == drag_vertex) {
    draw_one_vertex_overlay(w);
  } else if (interaction.rubber) {
    draw_rubber_edges();
  }
  end_inversion(w);
  // A one-vertex drag ends with its mark. Other drags add the drag marks in a separate inversion,
  // and a rotation adds its dial.
  if (interaction.drag == drag_vertex) return;
  draw_drag_marks(current());
  if (interaction.drag == drag_rotate)
    draw_rotation_dial(project_point(interaction.rotation_centre), interaction.rotation_angle);
}

void draw_band() {
  ui_window* w = begin_inversion();
  if (!w) return;
  const int x0 = interaction.band_x0, y0 = interaction.band_y0;
  const int x1 = interaction.band_x1, y1 = interaction.band_y1;
  // The outline starts and ends at (x0, y0), so each corner is touched once and a second call
  // restores the pixels.
  ui_move_to(w, x0, y0);
  ui_draw_to(w, x1, y0);
  ui_draw_to(w, x1, y1);
  ui_draw_to(w, x0, y1);
  ui_draw_to(w, x0, y0);
  end_inversion(w);
}

void draw_build_edge(const vertex* a, const vertex* b) {
  if (!editor.main_window || !a || !b) return;
  // Set in the poly colour and not inverted, so drawing the edge again does not remove it.
  ui_set_color(editor.main_window, view_settings.poly_color);
  draw_clipped_line(vertex_clip_point(a), vertex_clip_point(b));
}
