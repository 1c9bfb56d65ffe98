// Export of an object as a Persistence Of Vision scene: one flat-coloured
// triangle object per triangle of its polys, larger polys split into
// triangles that cover them exactly; with core_settings.pov_scene also a
// camera and lights, so the file renders on its own.
#pragma once
#include "base/status.h"

struct object;

// 0, 2001 (no vertices, or no polys: with a notice), 1002 (cannot create),
// 1003 (write failed).
status_code write_pov_file(const object* obj, const char* path);
