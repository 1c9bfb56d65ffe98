// The program's spine: the main routine called by the platform's entry point,
// the request to quit and the main window's title. `app.running` is 1 from
// start-up until request_quit clears it; the main loop then ends after the
// event being handled.
#pragma once

#include <string>
#include <vector>

#include "toolkit/toolkit.h"

// Runs the whole program: start-up, loading the files named on the command
// line (each as the File menu would; a failure shows its problem box and the
// next file is tried), the main loop, shut-down. Returns the process's exit
// code (0 after a normal quit; a start-up failure's status).
int gim_main(const std::vector<std::string>& files = {});

// Shows the formatted message (160 characters at most) in a pop-up without
// owner unless it comes out empty, then clears `app.running`.
void request_quit(const char* fmt, ...) UI_PRINTF(1, 2);

// "Gimblet V1.94 - " followed by the current object's name.
void update_title();

// Quitting from the File menu, the key "q" or closing the main window: asks
// through "warn_unsaved" when the current object has unsaved changes and
// quits unless the user declines.
void quit_command();
