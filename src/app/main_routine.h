// The program's spine: the main routine called by the platform's entry point,
// the request to quit and the main window's title. `app.running` is 1 from
// start-up until request_quit clears it; the main loop then ends after the
// event being handled.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/toolkit.h"

// Runs the whole program: start-up, loading the files named on the command
// line (each as the File menu would; a failure shows its problem box and the
// next file is tried), the main loop, shut-down. Returns the process's exit
// code (0 after a normal quit; a start-up failure's status). scale is the
// command line's (-1 when it gave none; see start_up).
int gim_main(const std::vector<std::string>& files = {}, int16_t scale = -1);

// Shows the formatted message (160 characters at most) in a pop-up without
// owner unless it comes out empty, then clears `app.running`.
void request_quit(const char* fmt, ...) UI_PRINTF(1, 2);

// "Gimblet V1.94 - " followed by the current object's name.
void update_title();

// The main loop, until the run flag is cleared: waits (timed while
// autosave has changes to write), delivers input, and on a termination
// request writes the recovery files and quits.
void run_main_loop();

// Quitting from the File menu, the key "q" or closing the main window: asks
// when any object has unsaved changes ("warn_unsaved" for the current one
// alone, else "warn_unsaved_objects" naming them) and quits unless the user
// declines.
void quit_command();
