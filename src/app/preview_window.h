// The preview window: the current object (or every object) as a lit solid in
// perspective, drawn by scene/scene_render.h, the picture gimblet-tool render
// makes. Dragging turns the eye about the objects' centre, keys zoom and
// reset; the picture follows every command when the program goes back to
// wait. `open` is 1 exactly while the window is open.
#pragma once
#include <cstdint>

#include "raster/depth_raster.h"
#include "scene/scene_view.h"

struct preview_window_record {
  uint8_t open = 0;
  uint8_t all_objects = 0;
  scene_view view;
  // A drag in progress: where it started and the eye's angles then.
  uint8_t dragging = 0;
  int16_t drag_x = 0, drag_y = 0;
  double drag_azimuth = 0.0, drag_elevation = 0.0;
  uint64_t drawn = 0;  // the signature of what the picture shows (0: nothing yet)
  depth_picture picture;
};

extern preview_window_record preview_window;

// Gadgets of "preview".
enum preview_gadget : int { preview_all_objects = 1, preview_wireframe = 2, preview_reset = 3, preview_close = 4 };

void reset_preview_window();

// Opens the window when it is closed, closes it when open; the Display menu's
// Preview check mark follows.
void toggle_preview();
// Draws the picture again when what it shows changed since it was drawn
// (objects, vertices, polys, colours, selection, the view). Nothing while
// the window is closed.
void refresh_preview();
// The picture's place in the window's client area: below the buttons' row.
int preview_picture_top();
