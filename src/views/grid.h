// The view's guides, all drawn by inversion so that drawing one twice
// removes it: the grid (lines, or dots that are set and stay), the world axes
// through the origin and the crosshair through the cursor point.
#pragma once

void draw_grid();
void draw_axes();
void draw_crosshair();
