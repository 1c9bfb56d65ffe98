// The program-wide view record: which view is shown, zoom and pan, the view
// area in main-window pixels, the cursor point and the display toggles of the
// drawing code. Invariant: scale_y == scale_x * view_settings.aspect and the view
// axes always match `view` and view_settings.axes.
#pragma once
#include <cstdint>

#include "model/vec3.h"

struct object;

struct view_state_record {
  uint8_t view = 2;  // 1, 2 or 3
  // Horizontal, vertical and depth direction of the current view.
  view_axis h{0, 0}, v{2, 0}, d{1, 0};
  double scale_x = 1.0;  // world units per pixel
  double scale_y = 1.0;
  vec3 view_origin;  // world point shown at the view centre
  // View area in client pixels; the strip left of `left` holds the gadgets.
  int16_t left = 120, top = 0, right = 120, bottom = 0;
  int16_t center_x = 120, center_y = 0;
  uint8_t depth_view = 0;  // oblique display
  vec3 cursor_point;
  int16_t mouse_x = 0, mouse_y = 0;  // last mouse position over the main window

  // Display toggles without options-file keys.
  uint8_t show_axes = 1;
  uint8_t show_others = 1;  // the other objects drawn dimmed behind the current one
  uint8_t hide_back = 0;
  // Set while a "Working(" read-out is on screen.
  uint8_t working = 0;
  // Set once the view has been drawn whole. Every platform keeps the main
  // window's pixels in its framebuffer and shows them again when the window
  // is uncovered, so an expose needs no redraw after that (a size change
  // redraws on its own).
  uint8_t drawn = 0;

  // The distance tool's two ends. An end attached to a vertex follows it by
  // slot index (pointers die when the array grows) while its object is the
  // current one; `position` keeps the last place it was drawn at.
  struct distance_end {
    vec3 position;
    object* owner = nullptr;
    int32_t slot = -1;  // -1: not attached (slots reach 65,534)
  };
  distance_end dtool[2] = {{{-80.0, -80.0, -80.0}}, {{80.0, 80.0, 80.0}}};
};

extern view_state_record view_state;

// Start-up values; the view axes and scale_y follow the current settings.
void reset_view_state();
