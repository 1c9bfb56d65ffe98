// Lines clipped to the view area (Cohen-Sutherland, edges inside) and drawn
// into the main window in its current colour and draw mode.
#pragma once
#include "toolkit/toolkit.h"
#include "views/view_geometry.h"

// The main window switched to invert mode (none while there is no main
// window); end_inversion goes back to replace mode. Everything drawn in
// between vanishes when drawn a second time. Drawn beneath the crosshair
// (views/crosshair.cpp): with the area given, only what lies inside it may
// be drawn; without, the whole view area.
ui_window* begin_inversion();
ui_window* begin_inversion_in(int left, int top, int right, int bottom);
void end_inversion(ui_window* w);

// Moves p onto the first view-area boundary its code names (left, right, top,
// bottom) along the line toward q, and recomputes its code. The boundary
// coordinate is found with integer arithmetic, the quotient truncated toward
// zero.
void clip_step(clip_point& p, const clip_point& q);
// Cuts a and b to the view area; false when nothing of the line is inside.
bool clip_line(clip_point& a, clip_point& b);
void draw_clipped_line(clip_point a, clip_point b);
