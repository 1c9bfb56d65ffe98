// Fuzzes the options-file reader: it reads "gim.opt" from the current
// directory, so every run happens in a scratch directory of its own.
#include <unistd.h>

#include <cstdlib>

#include "app/options_file.h"
#include "app/settings.h"
#include "fuzz_support.h"
#include "toolkit/headless/headless.h"
#include "views/editor_state.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  char dir[] = "/tmp/gimblet_options_XXXXXX";
  if (!mkdtemp(dir) || chdir(dir) != 0) std::abort();
  editor.display = ui_open_display();  // unknown keys are shown in message boxes
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_write("gim.opt", data, size);
  read_options();
  reset_settings();
  reset_view_settings();
  hl_reset();
  fuzz_reset();
  return 0;
}
