// Small pieces the mesh readers share: sizing an object's vertex array for
// an announced vertex count, the progress step, and reading counts.
#pragma once
#include "model/object.h"
#include "model/vertex_limit.h"

// Makes room for `count` announced vertices: an array that is not already
// larger grows to count * 6 / 5, but never past the model's limit. 0, or 2014
// when the count is beyond what an object can hold or the growth fails.
status_code make_room_for_vertices(object* obj, int count);
// Keeps "too many vertices: N (the limit's text)" as the file's problem, the
// reason the load problem box gives beside 2014.
void note_too_many_vertices(long count);
