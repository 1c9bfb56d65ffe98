// The ".3d" text format: "#simple 3D file", the point count, the points and
// the polys (vertex count, indices, colour bytes). One unnamed object per file.
// Recovery files are .3d files with "#gimblet " comment lines added (the
// name, the file the object came from, flags, lines, exact coordinates):
// any .3d reader takes them, and this one restores the object whole.
#pragma once
#include <cstdint>
#include <string>

#include "base/status.h"

struct object;

// The file an object was loaded from or last saved to (type 0: none), and
// when a recovery file was written (seconds since 1970; 0: unknown).
struct object_origin {
  int type = 0;
  std::string path;
  int64_t saved_at = 0;
};

// 0, 2001 (no vertices), 1002 (cannot create), 1003 (write failed).
status_code write_3d_file(const object* obj, const char* path);
// The new object (in the object list), or none with the load status set.
// A recovery file's name, flags and lines are restored; origin, when given,
// gets what the file says of where the object came from.
object* read_3d_file(const char* path, object_origin* origin = nullptr);
// Writes obj whole as a recovery file through the atomic writer: the
// previous file or the new one, never a partial one. Reading it back gives
// the same vertices, polys and lines in the same order, positions exact.
// 0, 2001 (no vertices), 1002, 1003.
status_code write_3d_recovery(const object* obj, const char* path, const object_origin& origin);
