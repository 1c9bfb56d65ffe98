// Distance tool state lives in view_state.dtool; ends follow vertices by
// slot index, re-pointed when the last vertex moves into a removed one's slot.
#include "views/distance_tool.h"

#include <cmath>
#include <cstdio>

#include "model/object.h"
#include "views/clipping.h"
#include "views/editor_state.h"
#include "views/readouts.h"
#include "views/view_drawing.h"

namespace {

view_state_record::distance_end& end_record(int end) { return view_state.dtool[end ? 1 : 0]; }

}  // namespace

vec3 distance_tool_end(int end) {
  auto& e = end_record(end);
  object* cur = object_list.current_object;
  if (e.slot >= 0 && e.owner == cur && cur && e.slot < cur->vertices) e.position = cur->vertex[e.slot].position;
  return e.position;
}

void distance_tool_place(int end, vec3 position) { end_record(end).position = position; }

void distance_tool_attach(int end, object* o, const vertex* v) {
  auto& e = end_record(end);
  if (!o || !v || v < o->vertex || v >= o->vertex + o->vertices) return;
  e.owner = o;
  e.slot = vertex_slot(o, v);
  e.position = v->position;
}

void distance_tool_detach(int end) {
  auto& e = end_record(end);
  e.owner = nullptr;
  e.slot = -1;
}

void distance_tool_release_vertex(const vertex* v) {
  // Only the current object's vertices are looked at: another owner may
  // have been deleted since.
  object* cur = object_list.current_object;
  if (!v || !cur || v < cur->vertex || v >= cur->vertex + cur->vertices) return;
  int slot = vertex_slot(cur, v), last = cur->vertices - 1;
  for (auto& e : view_state.dtool) {
    if (e.owner != cur || e.slot < 0) continue;
    if (e.slot == slot) {
      e.position = v->position;
      e.owner = nullptr;
      e.slot = -1;
    } else if (e.slot == last) {
      e.slot = slot;  // the last vertex fills the hole
    }
  }
}

void draw_distance_tool() {
  vec3 a = distance_tool_end(0), b = distance_tool_end(1);
  ui_window* w = begin_inversion();
  if (!w) return;
  draw_clipped_line(project_point(a), project_point(b));
  end_inversion(w);
  vec3 d = b - a;
  char text[400];
  std::snprintf(text, sizeof text, "%4.3f   ", std::sqrt(dot(d, d)));
  // Drawn once more as the tool is switched off, the same text in the
  // background colour erases the read-out as the inversion erases the line.
  print_readout(70, 1, text, view_settings.display_dtool ? editor.display->default_colors[3] : view_settings.bg_color);
}
