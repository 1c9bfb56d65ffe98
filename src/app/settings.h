// Program-wide settings of the editor: the options-file keys (kept in the
// widths the file format implies) plus the few requester-only settings.
// Those the core reads live in its own record (model/core_settings.h), which
// the options file and requesters set the same way. `settings` is the one
// live record; reset_settings() restores every start-up default.
#pragma once
#include <cstdint>

#include "toolkit/color.h"

struct settings_record {
  // Options-file settings, in the order the file is written.
  uint8_t crosshair = 0;
  uint8_t debug = 0;
  uint8_t display_dtool = 0;
  uint8_t show_coords = 0;
  uint8_t grid_on = 1;
  uint8_t grid_lines = 0;
  uint8_t grid_snap = 1;
  int16_t display_depth = 3;
  uint8_t custom_display = 1;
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

  // True once the options file gave bg_color: the display's default colours
  // are then not applied at start-up.
  bool bg_color_given = false;

  // Settings without a key, edited in "more_options", lost at exit.
  uint8_t scale_free = 0;
  int16_t scale_step = 5;
};

extern settings_record settings;

void reset_settings();
