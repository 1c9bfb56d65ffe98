// Where the user left the object list window and the console: taken when the
// object list closes and at quit, kept in the options file
// ("objlist_window X Y W H", "console_window X Y W H": frame pixels from the
// screen's top left) and used when they open next, pulled onto the screen.
#pragma once
#include "toolkit/toolkit.h"

struct window_places_record {
  ui_rect object_list, console;
  bool object_list_known = false, console_known = false;
};

extern window_places_record window_places;

void reset_window_places();

// r made to fit a screen of the given size: no larger than it, and moved so
// that it lies wholly on it.
ui_rect fit_on_screen(ui_rect r, int screen_w, int screen_h);
// Before the object list window opens: puts it at its remembered place, if
// any, fitted to the screen.
void place_object_list_window(ui_window* w);
// The console at its remembered place (fitted to the screen), else at its
// start-up place; not yet opened.
ui_console* create_placed_console(ui_display* d, const ui_screen* s);
// Takes the places of the object list window (when open) and the console
// (when open) as they are now.
void note_window_places();
