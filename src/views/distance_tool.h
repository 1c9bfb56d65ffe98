// The distance tool: two world points, each either free or following a
// vertex of the current object, joined by an inverted line, with their
// distance printed at column 70 of row 1.
#pragma once
#include "model/vec3.h"

struct object;
struct vertex;

// Where end 0 or 1 is now: an attached end takes its vertex's position first.
vec3 distance_tool_end(int end);
void distance_tool_place(int end, vec3 position);
// The end follows v, a vertex of o, until detached or the vertex goes.
void distance_tool_attach(int end, object* o, const vertex* v);
void distance_tool_detach(int end);
// The line by inversion (a second call removes it) and the distance read-out.
void draw_distance_tool();
