// Fuzzes the resource file parser: any input must parse or fail cleanly,
// leaving a display that closes without leaks.
#include "fuzz_support.h"
#include "toolkit/headless/headless.h"
#include "toolkit/resource_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const char* path = fuzz_input_file(data, size);
  ui_display* d = ui_open_display();
  if (!d) return 0;
  load_resource_file(d, path);
  ui_close_display(d);
  hl_reset();
  fuzz_reset();
  return 0;
}
