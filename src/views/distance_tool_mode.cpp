// Mode 21: a press grabs the distance tool's nearer end (a plain left click)
// or attaches it to the nearest vertex (a double click). The ends persist
// between uses of the mode.
#include <cmath>

#include "model/object.h"
#include "views/distance_tool.h"
#include "views/editing_modes.h"
#include "views/interaction_state.h"
#include "views/mode_drags.h"

namespace {

int pixel_distance(int x, int y, vec3 end) {
  clip_point p = project_point(end);
  int64_t dx = p.x - x, dy = p.y - y;
  return static_cast<int>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
}

}  // namespace

void distance_tool_press(int x, int y, int buttons) {
  const int nearer =
      pixel_distance(x, y, distance_tool_end(1)) < pixel_distance(x, y, distance_tool_end(0)) ? 1 : 0;
  if (buttons & 4) {
    if (vertex* v = pick_nearest_vertex(x, y, nullptr)) {
      draw_distance_tool();
      distance_tool_attach(nearer, object_list.current_object, v);
      draw_distance_tool();
      return;
    }
  } else if (buttons != 1) {
    return;
  }
  draw_distance_tool();
  interaction.dragged_end = static_cast<uint8_t>(nearer);
  distance_tool_detach(nearer);
  draw_distance_tool();
  interaction.drag = drag_dtool;
}
