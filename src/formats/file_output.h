// Text output for the mesh writers. A writer never touches the target until
// it has written everything: text goes to a temporary file beside the target,
// which replaces the target only when every write and the close succeeded.
#pragma once
#include <cstdio>
#include <string>

#include "model/status.h"

struct output_file {
  FILE* stream = nullptr;
  std::string target;     // the file the user asked for
  std::string temporary;  // where the text is written meanwhile
};

// Creates the temporary file for target. 0, or 1002 when it cannot be created.
status_code open_output(output_file& out, const char* target);
// Closes the stream; when every write and the close succeeded, moves the text
// over the target and returns 0. Otherwise removes the temporary file, leaves
// the target as it was and returns 1003.
status_code finish_output(output_file& out);

// Writes an object name as one token: as it is, or in double quotes when it
// is empty or holds a blank or tab, so that the readers (which split at
// blanks and understand quotes) read the same name back.
void write_name_token(FILE* f, const char* name);
