// The button Return presses in each requester of the resource file.
#pragma once
#include "toolkit/toolkit.h"

// Gives every requester the display knows its default button (its create,
// apply or OK gadget); requesters without one keep none.
void set_requester_defaults(ui_display* d);
// Return typed in a field of a requester's chain of fields (in Return order):
// the next field takes the keys, and the last one answers true, on which the
// caller applies as its default button would.
bool return_applies(ui_window* w, const int* chain, int length, int field);
