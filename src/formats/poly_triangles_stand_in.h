// Stand-in for the shared triangulation of flat polys until it joins the
// model: a fan from the first corner, behind the same call. Removed when the
// model's own (ear clipping, concave polys too) arrives.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "model/vec3.h"

// Corner indices 0..n-1, three per triangle, with the poly's winding; false
// (out holds a fan) when the corners are not a simple polygon.
inline bool triangulate_poly(std::span<const vec3> corners, std::vector<std::uint32_t>& out) {
  out.clear();
  for (std::uint32_t i = 1; i + 1 < corners.size(); ++i) out.insert(out.end(), {0, i, i + 1});
  return corners.size() == 3;
}
