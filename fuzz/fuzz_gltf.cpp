// Fuzzes the glTF reader (built twice: fuzz_gltf on .gltf seeds, fuzz_glb
// on .glb seeds): any input must read or fail cleanly, and what it builds
// must hold together. The input's length picks whether triangles pair into
// quads, so both ways are run.
#include <cstdlib>

#include "formats/gltf_format.h"
#include "fuzz_checks.h"
#include "fuzz_support.h"
#include "model/core_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  core_settings.keep_triangles = size & 1;
  object* obj = read_gltf_file(fuzz_input_file(data, size));
  check_objects(obj);
  fuzz_reset();
  return 0;
}
