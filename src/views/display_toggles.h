// Display and editing toggles reachable from several places (keys, menu
// items, gadgets). Each keeps its setting, its menu check mark and its gadget
// in step, and draws the matching overlay once (overlays are drawn by
// inversion, so a toggle draws only when the value really changes).
#pragma once
#include "views/main_window_ids.h"

// set_mode, then the mode's radio gadget on.
void select_mode_with_gadget(int mode, int gadget);
void select_view_with_gadget(int view, int gadget);

void set_show_coords(int on);
void set_crosshair(int on);
void set_show_axes(int on);
void set_show_others(int on);
void set_grid_on(int on);
void set_grid_snap(int on);
void set_depth_view(int on);
// Flips "display_dtool", draws the tool once and moves between mode 21 and
// mode 1 as the tool appears or goes.
void toggle_display_dtool();
