// The button Return presses in each requester of the resource file.
#pragma once
#include "toolkit/toolkit.h"

// Gives every requester the display knows its default button (its create,
// apply or OK gadget); requesters without one keep none.
void set_requester_defaults(ui_display* d);