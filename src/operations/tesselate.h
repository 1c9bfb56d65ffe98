// Tesselate: every chosen triangle of the current object becomes f*f smaller
// triangles and every chosen quad f*f smaller quads on a regular grid over
// the face. Points on an edge shared by two subdivided faces are made once
// and used by both, so a closed mesh stays closed.
#pragma once
#include "base/status.h"

struct object;

constexpr int min_frequency = 2;
constexpr int max_frequency = 20;

// The raw operation inside an open undo operation, on the polys of 3 or 4
// corners that count as selected (all of them when no vertex is selected).
// f outside 2..20 changes nothing (0). 1001 with nothing changed when the
// new vertices cannot fit under the vertex limit or the table cannot be made.
status_code tesselate_polys(object* obj, int f);
// The whole command on the current object: nothing without triangles and
// quads; else the journal check with the exact sizes (shared edge points
// counted once), then one undo step around tesselate_polys (an empty one
// when that refuses), redraw. Returns its status.
status_code tesselate_command(int f);
