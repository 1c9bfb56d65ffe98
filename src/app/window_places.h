// Where the user left the object list window and the console: taken when the
// object list closes and at quit, kept in the options file
// ("objlist_window X Y W H S", "console_window X Y W H S": frame pixels from
// the screen's top left at the editor's scale S, 1 when left out) and used when they open next, pulled onto the screen.
#pragma once
#include "toolkit/toolkit.h"

struct window_places_record {
  ui_rect object_list, console;
  bool object_list_known = false, console_known = false;
  // The factor the editor was shown at when each place was taken: a place
  // from another factor is left unused (its units and sizes differ).
  int16_t object_list_scale = 1, console_scale = 1;
};

extern window_places_record window_places;

void reset_window_places();

// The factor the display shows at now (1 without a display).
int16_t shown_scale();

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
