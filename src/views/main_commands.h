// The main window's own program-wide choice, whether polys built with the
// mouse are two-sided (the colour of new polys is the core's current_colour),
// plus the small commands on the current colour, visibility and emptying.
#pragma once
#include <cstdint>

#include "model/core_settings.h"

struct main_commands_record {
  uint8_t bothsides = 0;
};

extern main_commands_record main_commands;

void reset_main_commands();

// The current object emptied, after "warn_unsaved" when it has unsaved
// changes; the add-vertex mode follows. 1 when emptied, 0 when declined.
int empty_current_object();

// Asks for a colour; on a choice it becomes the current colour and the swatch
// is drawn again. Cancelling changes nothing.
void choose_color();

// Clears the hidden flag of every vertex, poly and line of the current object.
void unhide_all();
