// Shared by the libFuzzer targets: each input is written to a scratch file
// (the readers take paths) and the program state is returned to start-up
// after every run, so leaks and stale state show up at once.
#pragma once
#include <cstddef>
#include <cstdint>

// Writes the input to the given file.
void fuzz_write(const char* path, const uint8_t* data, size_t size);
// Writes the input to this process's scratch file and returns its path.
const char* fuzz_input_file(const uint8_t* data, size_t size);
// Returns the mesh core to its start-up state: every object freed, the
// readers and the load status reset.
void fuzz_reset();
