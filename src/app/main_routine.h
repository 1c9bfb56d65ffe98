// The program's main routine, the request to quit and the main window title.
#pragma once
#include "toolkit/toolkit.h"

// The program's main routine, called by each platform's entry point once the
// window system is ready. Returns the process exit status.
int gim_main();
// Shows the formatted message in a pop-up (when the format is not empty) and
// ends the main loop after the current event.
void request_quit(const char* fmt, ...) UI_PRINTF(1, 2);
// "Gimblet V1.94 - " followed by the current object's name.
void update_title();
