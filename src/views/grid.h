// The view's guides beneath the scene: the grid (lines or dots) in the grid
// colour and the world axes in the inverse of the background, both set, not
// inverted, so edges drawn over them keep their colour. Switching either on
// or off redraws the view. The crosshair is in views/crosshair.h.
#pragma once
#include "toolkit/color.h"

// Under this many pixels between neighbouring lines or dots the grid is not
// drawn: it would read as a tint of the whole view, not as a grid.
constexpr double min_grid_pixels = 4.0;

void draw_grid();
void draw_axes();
// The colour the axes are set in: the background's inverse, the pixels an
// inverted line leaves on the background.
ui_color axes_color();
