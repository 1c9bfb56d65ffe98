// The main window's small commands: the colour chooser (the colour of new
// polys is the core's current_colour), unhiding everything and emptying the
// current object.
#pragma once

#include "model/core_settings.h"

// The current object emptied, after "warn_unsaved" when it has unsaved
// changes; the add-vertex mode follows. 1 when emptied, 0 when declined.
int empty_current_object();

// Asks for a colour; on a choice it becomes the current colour and the swatch
// is drawn again. Cancelling changes nothing.
void choose_color();

// Clears the hidden flag of every vertex, poly and line of the current object.
void unhide_all();
