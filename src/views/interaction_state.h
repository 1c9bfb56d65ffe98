// The program-wide interaction record behind the editing modes: the mode, the
// drag in progress and its overlays' state. Vertices are held by slot index,
// so nothing here dangles when the vertex array grows; a slot no longer in use
// is skipped.
#pragma once
#include <cstdint>
#include <vector>

#include "model/vec3.h"
#include "views/view_geometry.h"

enum drag_kind : uint8_t {
  drag_none = 0,
  drag_band = 1,       // area band of modes 4, 5 and 20
  drag_vertex = 2,     // one vertex moving (mode 6)
  drag_selection = 3,  // the selection moving (mode 7)
  drag_rotate = 4,
  drag_box = 5,        // scale or stretch
  drag_dtool = 6,      // a distance tool end following the cursor
};

struct rubber_edge {
  uint16_t a = 0, b = 0;  // vertex slots
};

struct interaction_record {
  uint8_t mode = 1;
  uint8_t pick = 0;      // presses in this mode need a picked vertex
  uint8_t drag = drag_none;
  uint8_t inside = 0;    // the mouse is over the view area
  int16_t band_x0 = 0, band_y0 = 0, band_x1 = 0, band_y1 = 0;
  uint8_t shift_at_press = 0;
  vec3 drag_start, drag_offset;
  int32_t dragged = -1;  // slot of the one-vertex drag
  uint16_t selected_count = 0;
  uint8_t rubber = 0;    // rubber edges shown during this drag
  std::vector<rubber_edge> edges;
  vec3 rotation_centre;
  double rotation_angle = 0.0;  // radians
  vec3 box_start[8], box_corner[8], box_centre;  // corner i: bit 0 x, 1 y, 2 z high
  clip_point box_screen[8];                      // slot 4*d + 2*v + h
  double scale_factor = 1.0;
  vec3 stretch_factors{1.0, 1.0, 1.0};  // per world axis
  uint8_t dragged_end = 0;              // distance tool end of a kind-6 drag
};

extern interaction_record interaction;

// The vertex in a held slot of the current object, or nullptr.
vertex* interaction_vertex(int slot);
