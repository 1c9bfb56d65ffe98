// The inverted overlays of the editing modes that the drawing code does not
// already offer: the area band, the rubber edges, and the build's edges.
#pragma once
#include "model/vec3.h"

struct vertex;

// Where a drag in progress would put the vertex (offset or rotated).
vec3 drag_target(const vertex& v);
// An edge of a line or poly being built, in "poly_color" (not inverted).
void draw_build_edge(const vertex* a, const vertex* b);
