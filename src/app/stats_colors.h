// Object statistics, the display colours requester and recolouring the
// selection. The display palette is the six colour settings (vert_color,
// poly_color, line_color, bg_color, grid_color, xhair_color); the requester
// edits a copy and hands it over only on Apply.
#pragma once
// Recolouring the selection (color_selection) is the core's.
#include "operations/selection_ops.h"

// Writes counts, the poly-size histogram, centre distances, extents and edge
// lengths of the current object into the "object_stats" window.
void show_object_stats();
// Opens "set_colors" without waiting, its swatches showing the palette.
void open_set_colors();
