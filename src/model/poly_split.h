// A poly of more corners than the model holds, split into polys of at most a
// given number of corners along diagonals inside it: the pieces cover exactly
// the poly's area without overlap, also when it is concave.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "model/vec3.h"

// Pieces of the poly with corners `corners` (positions in order), each at
// most max_corners (at least 4) corner indices 0..n-1 in the poly's order and
// winding; a poly of max_corners or fewer is its own single piece. False
// when the corners are not a simple polygon: the pieces then follow the fan
// from corner 0 that stands in for the poly.
bool split_poly(std::span<const vec3> corners, int max_corners, std::vector<std::vector<std::uint32_t>>& pieces);
