// Fuzzes the classic NFF reader: any input must read or fail cleanly, and
// what it builds must hold together. Small tessellations keep each run quick.
#include <cstdlib>

#include "formats/nff_format.h"
#include "fuzz_checks.h"
#include "fuzz_support.h"
#include "model/core_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  core_settings.nff_rings = 3;
  core_settings.nff_segments = 4;
  object* obj = read_classic_nff_file(fuzz_input_file(data, size));
  check_objects(obj);
  fuzz_reset();
  return 0;
}
