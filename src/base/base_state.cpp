// The base floor's reset: one call over the modules that keep state.
#include "base/base_state.h"

#include "base/file_access.h"
#include "base/os.h"
#include "base/word_reader.h"

void reset_base_state() {
  word_reset();
  clear_file_problem();
  os_reset_faults();
}
