// The options-file lines the program keeps by itself, outside Save Options:
// the recent files ("recent PATH") and the windows' places
// ("objlist_window X Y W H", "console_window X Y W H"). They are read with
// the other options; update_remembered_options rewrites just these lines,
// every other line of the file kept byte for byte.
#pragma once
#include "base/status.h"
#include <string>

struct remembered_options_record {
  // Set once start-up has read the options: until then (tests, a failed
  // start) nothing is written.
  bool writing = false;
  bool warned = false;  // a failed update has said so on the console
};

extern remembered_options_record remembered_options;

void reset_remembered_options();

// Whether key is one of the remembered lines' keys; if so, its values are
// read from the word reader's current line and kept. A bad value gets a
// message box naming the line and is ignored.
bool read_remembered_option(const char* key);
// The remembered lines, each ending in "\n" (Save Options writes them after
// the settings). A path that cannot be read back as one word is left out.
std::string remembered_lines();
// Puts the remembered lines into the options file Save Options writes (made
// when missing): the old remembered lines go, the new ones follow the rest.
// Nothing is written when nothing would change. A file that cannot be read
// or written is left as it was, with one console line per session.
status_code update_remembered_options();
