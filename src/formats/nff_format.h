// NFF 2.1: a token-based text format holding several named objects, with
// per-vertex normals and texture coordinates and per-poly colours, flags and
// attributes. A failed object is discarded; the objects before it stay.
#pragma once
#include <cstdint>

#include "model/mesh.h"
#include "base/status.h"

struct object;

// Colour of a poly colour token with value `value`: a token of 5 characters
// ("0xRGB") gives each digit times 17; any other length is read as 0xRRGGBB.
rgb nff_decode_color(uint32_t value, int token_length);

// The current object: 0, 2001 (no vertices), 1002 (cannot create), 1003.
status_code write_nff_file(const object* obj, const char* path);
// Every object in list order: 0, 1002, 1003.
status_code write_nff_all(const char* path);
// The last object read (every object read stays in the list), or none with
// the load status set. An error after complete objects is still a failure:
// none, with those objects left in the list.
object* read_nff_file(const char* path);
