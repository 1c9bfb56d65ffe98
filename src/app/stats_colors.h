// Object statistics and the display colours requester. The display palette
// is the views' six colour settings (bg_color, vert_color, poly_color,
// line_color, grid_color, xhair_color); "set_colors" edits a copy of them,
// `set_colors_palette`, and hands it over only on Apply.
#pragma once
#include "toolkit/color.h"

// Gadget of "object_stats".
enum : int { stats_close = 1 };

// Writes counts, the poly-size histogram, centre distances, extents and edge
// lengths of the current object into the "object_stats" window.
void show_object_stats();

// The swatches of "set_colors", in button order: background, vertex, poly,
// line, grid, crosshair. Filled from the settings at every opening.
constexpr int set_colors_swatches = 6;

// Gadgets of "set_colors": one choice button per swatch, then Apply and
// Cancel.
enum : int { sc_first_choice = 1, sc_last_choice = 6, sc_apply = 7, sc_cancel = 8 };

struct set_colors_record {
  ui_color color[set_colors_swatches] = {};
};

extern set_colors_record set_colors_palette;

void reset_set_colors();
// Opens "set_colors" without waiting, its swatches showing the palette.
void open_set_colors();
