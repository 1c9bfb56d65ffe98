// Start-up and shut-down of the program around its main loop, and the one
// reset that returns every program-wide record to its start-up defaults.
#pragma once
#include <cstdint>

// start_up's result when the process is to end at once with exit code 0
// (the main window or the first object could not be made).
constexpr int startup_exit_zero = -1;

// Every program-wide record back to its start-up defaults. Frees objects
// silently; closes nothing (the toolkit handles are only forgotten).
void reset_program_state();

// Start-up on the display already in editor.display: 0 when the program is ready
// for its main loop; otherwise the display has been closed after a pop-up and
// the result is the failure's status (1, or the resource file's status) or
// startup_exit_zero. The display's scale is set after the options are read,
// before the screen opens: scale_override when it is 0 (auto) to 3 (the
// command line's --scale), else the options file's "scale".
int start_up(int16_t scale_override = -1);

// Deletes every object, frees the drag edge list, destroys the console and
// closes the display.
void shut_down();
