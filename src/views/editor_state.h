// The views' records besides the view, interaction and build records: the
// toolkit handles the views draw into and print to (`editor`), and the
// settings they read (`view_settings`: colours, grids, display toggles, drag
// steps), which the options file and the requesters set. Drawing and printing
// do nothing while a handle is null.
#pragma once
#include <cstdint>

#include "toolkit/color.h"
#include "toolkit/toolkit.h"

struct editor_record {
  ui_display* display = nullptr;
  ui_screen* screen = nullptr;
  ui_window* main_window = nullptr;
  ui_console* console = nullptr;  // console text is dropped while null
};

extern editor_record editor;

struct view_settings_record {
  // Options-file settings, in the order the file is written.
  uint8_t crosshair = 0;
  uint8_t debug = 0;
  uint8_t display_dtool = 0;
  uint8_t show_coords = 0;
  uint8_t grid_on = 1;
  uint8_t grid_lines = 0;
  uint8_t grid_snap = 1;
  double vgrid_x = 25.0;
  double vgrid_y = 25.0;
  double sgrid_x = 5.0;
  double sgrid_y = 5.0;
  uint8_t pnorm_show = 0;
  double pnorm_length = 10.0;
  uint8_t vnorm_show = 0;
  double vnorm_length = 10.0;
  int16_t axes = 1;
  int32_t lt_verts = 50;
  int16_t rot_degrees = 5;
  uint8_t rot_free = 0;
  uint8_t show_move_as = 3;
  // Colours start at pen 0; start-up fills them from the display's default
  // colours unless the options file gave bg_color.
  ui_color bg_color = ui_pen(0);
  ui_color vert_color = ui_pen(0);
  ui_color poly_color = ui_pen(0);
  ui_color line_color = ui_pen(0);
  ui_color grid_color = ui_pen(0);
  ui_color xhair_color = ui_pen(0);
  double aspect = 1.0;

  // Settings without a key, lost at exit: the scale step of "more_options"
  // and the main window's both-sides choice for polys built with the mouse.
  uint8_t scale_free = 0;
  int16_t scale_step = 5;
  uint8_t bothsides = 0;
};

extern view_settings_record view_settings;

// Forget the handles (nothing is closed) and restore the settings' start-up
// values.
void reset_editor_handles();
void reset_view_settings();

// Every record of the views back to start-up values: the handles, the
// settings, the view, the interaction and the build, the hooks (do-nothing
// defaults) and the search caches.
void reset_views_state();
