// The program's run flag, and the reset of every record the app keeps. The
// toolkit handles live in the views' `editor` record (views/editor_state.h).
#pragma once
#include <cstdint>

struct app_record {
  int16_t running = 1;  // 1 from start-up until request_quit clears it
};

extern app_record app;

// Every record of the app back to start-up values: the run flag, start-up's
// settings, the files used, the object list window's flag, the key prefix,
// the requesters' remembered choices and the colour requester's palette.
void reset_app_state();
