// NFF 2.1 (Sense8): a token-based text format holding several named objects, with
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

// The current object: 0, 2001 (no vertices or no polys), 1002 (cannot
// create), 1003. Its lines are left out with a notice.
status_code write_nff_file(const object* obj, const char* path);
// Every object with polys in list order, the others left out with a notice:
// 0, 2001 when no object has polys, 1002, 1003.
status_code write_nff_all(const char* path);
// The last object read (every object read stays in the list), or none with
// the load status set. An error after complete objects is still a failure:
// none, with those objects left in the list.
// A file whose first word is not "nff" (or "s8") is read as classic NFF
// when its first entry is one of that dialect's.
object* read_nff_file(const char* path);
// The classic NFF dialect: one object named after the file, spheres and
// cones tessellated by core_settings.nff_rings and nff_segments. None with
// the load status set: 2003 when the first word is no classic entry, 2005
// for an entry that is not understood.
object* read_classic_nff_file(const char* path);
// Whether the file reads as classic NFF: its first word is one of that
// dialect's entries. False when it cannot be read.
bool is_classic_nff_file(const char* path);
