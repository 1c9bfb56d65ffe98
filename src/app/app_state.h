// The program's run flag: 1 from start-up until request_quit clears it. The
// toolkit handles live in the views' `editor` record (views/editor_state.h).
#pragma once
#include <cstdint>

struct app_record {
  int16_t running = 1;
};

extern app_record app;

// Sets running to 1.
void reset_app_state();
