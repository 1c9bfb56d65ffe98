// Searches of the current object's polys and lines by the vertices they use,
// for picking lines and polys with the mouse. All but poly_along_run walk the
// vertices' reference lists.
#pragma once

struct vertex;
struct poly;
struct line;

// The first line using both vertices (first vertex's reference order).
line* line_between(const vertex* a, const vertex* b);
// The first poly, in the first vertex's reference order, that uses every one
// of the k given vertices and, when size > 0, has exactly `size` corners.
poly* poly_with(vertex* const* vertices, int k, int size);
// The first poly using v with exactly `size` corners (any size for 0).
poly* poly_of_size_at(const vertex* v, int size);
// The first poly of the poly list with at least k corners whose corner cycle
// holds the k vertices as consecutive entries, forward or backward.
poly* poly_along_run(vertex* const* vertices, int k);
