// Fuzzes the stl reader: any input must read or fail cleanly, and what
// it builds must hold together.
#include <cstdlib>

#include "formats/stl_format.h"
#include "fuzz_checks.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  object* obj = read_stl_file(fuzz_input_file(data, size));
  check_objects(obj);
  fuzz_reset();
  return 0;
}
