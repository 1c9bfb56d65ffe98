// Toolkit handles and the run flag kept program-wide. Everything that prints
// to the console uses app.console (messages are dropped while it is null).
#pragma once
#include <cstdint>

#include "toolkit/toolkit.h"

struct app_record {
  ui_display* display = nullptr;
  ui_screen* screen = nullptr;
  ui_window* main_window = nullptr;
  ui_console* console = nullptr;
  int16_t running = 1;
};

extern app_record app;

// Forgets the handles (does not close anything) and sets running to 1.
void reset_app_state();
