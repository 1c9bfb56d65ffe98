// Spin: the current object's edges (poly edges and lines, each vertex pair
// once) swept around a world axis through the origin into rings of quads.
#pragma once
#include <cstdint>

#include "base/status.h"

// The raw operation inside an open undo operation: `steps` rings over
// `sweep` full turns about world axis `axis`; the spun lines are removed.
// A step count below 1 spins nothing. Refuses with 1001 and changes nothing
// when the rings do not fit under the vertex limit.
status_code spin_edges(int axis, double sweep, int32_t steps);
// The whole command about world axis `axis` (the view's vertical one in the
// editor): vertex-limit check, journal check, one undo step, redraw.
void spin_command(double sweep, int32_t steps, int axis);
