// Editing modes and mouse input of the main window's view area: the mode
// (1..22), picking, and the press / move / release rules that turn mouse
// events into edits. Invariant: drag_kind is non-zero only from a press to
// the next release, and every overlay drawn by inversion during a drag is
// drawn an even number of times in total.
#pragma once
#include <cstdint>

#include "toolkit/toolkit.h"

struct vertex;

// Editing modes, as chosen by the main window's gadgets and keys.
enum : uint8_t {
  mode_add_vertex = 1,
  mode_delete_vertex = 2,
  mode_select_vertex = 3,
  mode_area_select = 4,
  mode_area_deselect = 5,
  mode_move_vertex = 6,
  mode_move_selection = 7,
  mode_add_line = 8,
  mode_add_triangle = 9,
  mode_add_quad = 10,
  mode_add_poly = 11,
  mode_delete_line = 12,
  mode_delete_triangle = 13,
  mode_delete_quad = 14,
  mode_delete_poly = 15,
  mode_rotate = 16,
  mode_scale = 17,
  mode_stretch = 18,
  mode_click_zoom = 19,
  mode_area_zoom = 20,
  mode_distance_tool = 21,
  mode_merge_nearest = 22,
};

// Switches the editing mode, cancelling a line or poly build in progress
// when the mode changes; entering 12..15 deselects every vertex.
void set_mode(int mode);
int current_mode();

// The main window's mouse events in the view area (buttons: 1 left,
// 2 right, 3 middle; +4 double click; +8 Shift). They do nothing while there
// is no current object.
void mode_button_down(const ui_event* e);
void mode_mouse_move(const ui_event* e);
void mode_button_up(const ui_event* e);

// The visible vertex of the current object whose screen position is nearest
// to (x, y), skipping `skip`; ties go to the lower index. nullptr when none.
vertex* pick_nearest_vertex(int x, int y, const vertex* skip);

// step x the integer part (toward zero) of value / step + step / 2.
double step_round(double value, double step);

// Restores the start-up state: mode 1, mouse outside the views, no drag, no
// build, no drag edge list.
void reset_interaction();
// Frees the drag edge list if one is held (shut-down).
void release_drag_edges();
