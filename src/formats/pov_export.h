// Export of the triangles of an object as a Persistence Of Vision scene
// fragment: one flat-coloured triangle object per three-corner poly.
#pragma once
#include "base/status.h"

struct object;

// 0, 2001 (no vertices), 1002 (cannot create), 1003 (write failed).
status_code write_pov_file(const object* obj, const char* path);
