// The ".3d" text format: "#simple 3D file", the point count, the points and
// the polys (vertex count, indices, colour bytes). One unnamed object per file.
#pragma once
#include "base/status.h"

struct object;

// 0, 2001 (no vertices), 1002 (cannot create), 1003 (write failed).
status_code write_3d_file(const object* obj, const char* path);
// The new object (in the object list), or none with the load status set.
object* read_3d_file(const char* path);
