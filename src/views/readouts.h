// Text read-outs in rows 0 and 1 of the main window's text grid, printed in
// the fixed-pitch font over the background colour.
#pragma once
#include "toolkit/color.h"

// Prints text at a text cell of the main window in the given colour on
// "bg_color". Nothing while there is no main window.
void print_readout(int column, int row, const char* text, ui_color color);
// The cursor point at column 42 of row 0; with hide set the same text in the
// background colour, which wipes it.
void show_coordinates(bool hide);
