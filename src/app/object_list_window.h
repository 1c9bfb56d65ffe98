// The object list window: one row per object with its vertex and poly counts,
// the current object marked; buttons create, delete and rename objects and
// scroll the list. `object_list_open` is 1 exactly while the window is open.
#pragma once
#include <cstdint>

struct object_list_window_record {
  uint8_t object_list_open = 0;
  int16_t bar_grab = -1;  // while the scroll bar's thumb is dragged: pixels from its top to the pointer
};

// Text rows 0..2 hold the buttons and the heading; the list starts below.
constexpr int object_list_first_row = 3;

extern object_list_window_record object_list_window;

// Gadgets of "object_list".
enum object_list_gadget : int {
  list_new = 1,
  list_delete = 2,
  list_duplicate = 3,
  list_rename = 4,
  list_close = 5,
  list_scroll_down = 7,
  list_scroll_up = 8,
};

void reset_object_list_window();

// Opens the window when it is closed, closes it when open; the Display menu's
// Object List check mark follows.
void toggle_object_list();
// Redraws the rows; with current_only 1 only the current object's row.
// Nothing while the window is closed.
void refresh_object_list(int current_only);
// Scrolls the list, when open, so the current object's row shows.
void keep_current_row_visible();
// Number of list rows the window's client area holds.
int object_list_rows();
