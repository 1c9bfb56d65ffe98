// VideoScape GEO ("3DG1"): one object, colours as indices into a fixed
// 16-entry palette. The writer writes a palette index in decimal while the
// reader reads it in hexadecimal; that mismatch is kept on purpose.
#pragma once
#include <cstdint>

#include "base/status.h"

struct object;

// The palette entry (red, green, blue) for a colour number read from a file:
// |number| modulo 16.
void geo_palette_color(int number, uint8_t rgb[3]);
// The nearest palette entry by the sum of absolute differences; the first of
// equally near entries wins (black is 0).
int geo_palette_index(const uint8_t rgb[3]);

// 0, 2001 (no vertices), 1002 (cannot create), 1003 (write failed).
status_code write_geo_file(const object* obj, const char* path);
// The new object (in the object list), or none with load_status set.
object* read_geo_file(const char* path);
