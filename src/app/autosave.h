// When recovery files are written: at most every `autosave` seconds and after
// every 25 journalled operations, whichever comes first, when the program
// goes back to wait; at once on a termination request or a fatal error,
// whatever the setting. The main loop asks autosave_before_wait() how long
// it may wait and calls autosave_interval_passed() when the wait ran out.
#pragma once
#include <cstdint>

#include "formats/format_3d.h"

struct object;

inline constexpr int default_autosave_seconds = 30;
inline constexpr uint32_t autosave_operations = 25;
inline constexpr int max_autosave_seconds = 86400;
// A typed or read interval within 0 .. a day.
inline int32_t clamp_autosave_seconds(int64_t seconds) {
  return static_cast<int32_t>(seconds < 0 ? 0 : seconds > max_autosave_seconds ? max_autosave_seconds : seconds);
}

// Milliseconds of a steady clock (recovery.clock, when a test sets one).
int64_t autosave_now();

// Starts the interval (start-up; reset_program_state via reset_recovery).
void restart_autosave_interval();
// Writes what is due and removes files no longer wanted. Returns how long
// the wait may last before the next autosave is due, in milliseconds, or
// -1 when nothing waits to be written.
int autosave_before_wait();
// The wait ran out: writes every object with edits not in its file.
void autosave_interval_passed();
// Both in one, for a loop: writes when the last timed wait ran out (and no
// termination is requested), then returns autosave_before_wait().
int autosave_wait(bool timed_out);
// A termination request or a fatal path: writes every changed object
// whatever the setting and leaves the files for the next start.
void save_work_before_exit();
// Whether save_work_before_exit ran, so shut-down keeps the files.
bool work_left_for_recovery();

// The file an object came from or was saved to: recovery files carry it.
void note_object_origin(const object* obj, int type, const char* path);
object_origin object_origin_of(const object* obj);
