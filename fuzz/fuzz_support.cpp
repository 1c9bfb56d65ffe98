// Scratch file and state reset for the fuzz targets, on the mesh core alone.
#include "fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "formats/line_scanner.h"
#include "formats/load_messages.h"
#include "model/core_state.h"

void fuzz_write(const char* path, const uint8_t* data, size_t size) {
  FILE* f = std::fopen(path, "wb");
  if (!f) std::abort();
  if (size) std::fwrite(data, 1, size, f);
  std::fclose(f);
}

const char* fuzz_input_file(const uint8_t* data, size_t size) {
  static const std::string path = "/tmp/gimblet_fuzz_" + std::to_string(getpid());
  fuzz_write(path.c_str(), data, size);
  return path.c_str();
}

// The readers are called directly, outside read_mesh_file, so their
// message counts are started afresh here.
void fuzz_reset() {
  scan_close();
  reset_core_state();
  begin_load_messages();
}
