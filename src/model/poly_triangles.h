// Triangles of a flat poly, convex or concave: ear clipping in the poly's own
// plane. The triangles always cover exactly the poly's area when it is simple.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "model/vec3.h"

// Splits a flat poly of n corners (positions in order) into n-2 triangles that cover it exactly, also when concave
// (ear clipping in the poly's own plane); out gets corner indices 0..n-1, three per triangle, with the poly's winding.
// Returns false (out holds a fan) when the corners are not a simple polygon.
bool triangulate_poly(std::span<const vec3> corners, std::vector<std::uint32_t>& out);

// The poly's area vector (Newell's method): half the sum of the edges'
// cross products, normal to the poly's plane, as long as its area when the
// poly is flat and simple, pointing along its winding's normal.
vec3 poly_area_vector(std::span<const vec3> corners);
