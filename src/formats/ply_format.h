// PLY: a text header declaring elements (a count and typed properties each),
// then the element data as text or binary, little or big endian. Vertices
// are the "vertex" element's x, y, z; polys the "face" element's
// "vertex_indices" (or "vertex_index") list; lines the "edge" element's
// vertex1, vertex2. Colours are red, green, blue properties (bytes, or reals
// from 0 to 1); a face without its own takes the mean of its corners'.
#pragma once
#include "base/status.h"

struct object;

// x, y, z as doubles, face colours as bytes, lines as edges; binary little
// endian unless ascii is set. 0, 2001 (no vertices), 1002, 1003.
status_code write_ply_file(const object* obj, const char* path, int ascii = 0);
// One object, or none with the load status set.
object* read_ply_file(const char* path);
