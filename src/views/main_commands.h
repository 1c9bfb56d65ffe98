// The main window's own program-wide choices: the colour given to new and
// recoloured polys and lines, and whether polys built with the mouse are
// two-sided; plus the two small commands that act on them or on visibility.
#pragma once
#include <cstdint>

#include "model/mesh.h"

struct main_commands_record {
  rgb current_colour{255, 255, 255};
  uint8_t bothsides = 0;
};

extern main_commands_record main_commands;

void reset_main_commands();

// The colour given to new polys and lines (white at start-up).
rgb current_color();

// Asks for a colour; on a choice it becomes the current colour and the swatch
// is drawn again. Cancelling changes nothing.
void choose_color();

// Clears the hidden flag of every vertex, poly and line of the current object.
void unhide_all();
