// The main window's keys: single-key commands and the two-key mode commands
// ("v", "a", "l", "3", "4", "p" followed by a second key). `mode_prefix` is 0
// or the first key of a two-key command waiting for its second key.
#pragma once
#include <cstdint>

struct keyboard_record {
  int16_t mode_prefix = 0;
};

extern keyboard_record keyboard;

void reset_keyboard_state();

// One ev_key of the main window (a character code, or key_up ... key_right).
void run_key_command(int key);

// The "i" and "Y" dumps on the standard output.
void print_debug_summary();
void print_vertex_dump();
