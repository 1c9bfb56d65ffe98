// STL: triangles only, each with its own three corners, as text ("solid ...
// facet ... endsolid") or binary (80-byte header, a 32-bit triangle count,
// 50 bytes per triangle, little endian). Which one a file holds is decided by
// its size and content, never by its first word alone.
#pragma once
#include <cstddef>
#include <cstdint>

#include "base/status.h"

struct object;

// True when data of this size is a binary STL file: the size agrees with the
// triangle count at byte 80.
bool stl_is_binary(const uint8_t* data, size_t size);

// Every poly fanned into triangles; binary unless ascii is set. Lines are not
// kept (STL has none). 0, 2001 (no vertices), 1002, 1003.
status_code write_stl_file(const object* obj, const char* path, int ascii = 0);
// A binary file is one object, a text file one object per "solid" (named by
// its line, else by the file); corners at the same position within a solid
// become one vertex. The last object, or none with the load status set and
// no object of the file kept.
object* read_stl_file(const char* path);
