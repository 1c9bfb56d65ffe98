// Splitting polys of the current object into triangles: quads into two
// triangles, and polys that are not flat into a fan from their first corner.
#pragma once

// Each quad that counts as selected (every quad when no vertex is selected)
// becomes the triangles (0 1 2) and (2 3 0). One undo step; redraws and
// returns 1 when any quad was split.
int split_quads();
// Every poly that is not planar (within 0.001 of the plane of its first
// three corners, unnormalised) becomes a fan of triangles. One undo step;
// redraws and returns 1 when any poly was replaced.
int triangulate_nonplanar();
