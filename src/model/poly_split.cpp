// Splitting a large poly along the diagonals of its ear-clipped triangles:
// each cut takes the largest piece of at most the allowed corners off what is
// left, so a convex poly of n corners gives about n / (max - 2) pieces. A
// piece is a run of the poly's corners between the ends of a diagonal, so
// it keeps the poly's order and winding.
#include "model/poly_split.h"

#include <algorithm>
#include <utility>

#include "model/poly_triangles.h"

namespace {

struct piece {
  std::vector<std::uint32_t> ring;  // poly corner indices in order
  std::vector<std::uint32_t> tris;  // triangles inside it, three indices each
};

struct cut {
  size_t from = 0, to = 0;  // ring positions of the diagonal's ends, from < to
  size_t size = 0;          // corners of the piece cut off (0: none found)
};

// The diagonal whose cut leaves the largest piece of at most max corners.
cut best_cut(const piece& p, const std::vector<size_t>& position, size_t max) {
  size_t n = p.ring.size();
  cut best;
  for (size_t t = 0; t < p.tris.size(); t += 3)
    for (size_t k = 0; k < 3; k++) {
      size_t a = position[p.tris[t + k]], b = position[p.tris[t + (k + 1) % 3]];
      if (a > b) std::swap(a, b);
      if (b - a == 1 || (a == 0 && b == n - 1)) continue;  // an edge of the piece, no diagonal
      size_t inside = b - a + 1, outside = n - (b - a) + 1;
      size_t size = std::max(inside <= max ? inside : 0, outside <= max ? outside : 0);
      if (size > best.size) best = {a, b, size};
    }
  return best;
}

// Splits p along the cut into the run from..to and the rest.
std::pair<piece, piece> split_at(const piece& p, const std::vector<size_t>& position, cut c) {
  piece inner, outer;
  inner.ring.assign(p.ring.begin() + c.from, p.ring.begin() + c.to + 1);
  outer.ring.assign(p.ring.begin() + c.to, p.ring.end());
  outer.ring.insert(outer.ring.end(), p.ring.begin(), p.ring.begin() + c.from + 1);
  for (size_t t = 0; t < p.tris.size(); t += 3) {
    bool in = true;
    for (size_t k = 0; k < 3; k++) {
      size_t at = position[p.tris[t + k]];
      in = in && at >= c.from && at <= c.to;
    }
    piece& side = in ? inner : outer;
    side.tris.insert(side.tris.end(), p.tris.begin() + t, p.tris.begin() + t + 3);
  }
  return {inner, outer};
}

}  // namespace

bool split_poly(std::span<const vec3> corners, int max_corners, std::vector<std::vector<std::uint32_t>>& pieces) {
  pieces.clear();
  piece rest;
  for (std::uint32_t i = 0; i < corners.size(); i++) rest.ring.push_back(i);
  if (corners.size() <= static_cast<size_t>(max_corners)) {
    pieces.push_back(rest.ring);
    return true;
  }
  bool simple = triangulate_poly(corners, rest.tris);
  std::vector<size_t> position(corners.size());
  const size_t max = static_cast<size_t>(max_corners);
  while (rest.ring.size() > max) {
    for (size_t i = 0; i < rest.ring.size(); i++) position[rest.ring[i]] = i;
    cut c = best_cut(rest, position, max);
    // A triangulation of more than three corners always has an ear's diagonal.
    if (c.size == 0) break;
    auto [inner, outer] = split_at(rest, position, c);
    bool inner_taken = inner.ring.size() == c.size;
    pieces.push_back(std::move(inner_taken ? inner : outer).ring);
    rest = std::move(inner_taken ? outer : inner);
  }
  pieces.push_back(std::move(rest.ring));
  return simple;
}
