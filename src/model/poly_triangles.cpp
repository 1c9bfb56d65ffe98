// Ear clipping of a flat poly in its own plane. The poly is projected onto
// the world plane its normal is most along (coordinates copied, not rounded),
// oriented counter-clockwise there; an ear is a strictly convex corner whose
// triangle holds no other corner, not even on its edges, so every clip leaves
// a simple polygon. Collinear corners are clipped only when no strict ear is
// left, as triangles of no area on an edge.
#include "model/poly_triangles.h"

#include <algorithm>
#include <cmath>

namespace {

struct point2 {
  double x, y;
};

// Twice the signed area of o, a, b: positive when they turn left.
double turn(point2 o, point2 a, point2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// The sign of a turn with values within eps counted as straight.
int side(double t, double eps) { return t > eps ? 1 : t < -eps ? -1 : 0; }

struct plane_poly {
  std::vector<point2> p;
  double eps = 0.0;  // turns this small are straight: relative to the poly's size
};

plane_poly project(std::span<const vec3> corners, vec3 normal) {
  double ax = std::fabs(normal.x), ay = std::fabs(normal.y), az = std::fabs(normal.z);
  int drop = ax >= ay && ax >= az ? 0 : ay >= az ? 1 : 2;
  // (y, z), (z, x) and (x, y) turn left around +X, +Y and +Z respectively.
  double along = drop == 0 ? normal.x : drop == 1 ? normal.y : normal.z;
  plane_poly out;
  out.p.reserve(corners.size());
  double lo_x = INFINITY, hi_x = -INFINITY, lo_y = INFINITY, hi_y = -INFINITY;
  for (const vec3& c : corners) {
    point2 q = drop == 0 ? point2{c.y, c.z} : drop == 1 ? point2{c.z, c.x} : point2{c.x, c.y};
    if (along < 0) std::swap(q.x, q.y);
    out.p.push_back(q);
    lo_x = std::min(lo_x, q.x), hi_x = std::max(hi_x, q.x);
    lo_y = std::min(lo_y, q.y), hi_y = std::max(hi_y, q.y);
  }
  double size = std::max(hi_x - lo_x, hi_y - lo_y);
  out.eps = size * size * 1e-12;
  return out;
}

bool within_box(point2 a, point2 b, point2 q) {
  return q.x >= std::min(a.x, b.x) && q.x <= std::max(a.x, b.x) && q.y >= std::min(a.y, b.y) &&
         q.y <= std::max(a.y, b.y);
}

// Whether segments ab and cd cross or touch.
bool segments_meet(point2 a, point2 b, point2 c, point2 d, double eps) {
  int s1 = side(turn(a, b, c), eps), s2 = side(turn(a, b, d), eps);
  int s3 = side(turn(c, d, a), eps), s4 = side(turn(c, d, b), eps);
  if (s1 * s2 < 0 && s3 * s4 < 0) return true;
  return (s1 == 0 && within_box(a, b, c)) || (s2 == 0 && within_box(a, b, d)) ||
         (s3 == 0 && within_box(c, d, a)) || (s4 == 0 && within_box(c, d, b));
}

// A simple polygon: no edge of no length, no two edges meeting but
// neighbours at their shared corner, no neighbour folding back onto the other.
bool is_simple(const plane_poly& pp) {
  const std::vector<point2>& p = pp.p;
  size_t n = p.size();
  for (size_t i = 0; i < n; i++) {
    point2 a = p[i], b = p[(i + 1) % n], c = p[(i + 2) % n];
    if (a.x == b.x && a.y == b.y) return false;
    if (side(turn(b, a, c), pp.eps) == 0 && (a.x - b.x) * (c.x - b.x) + (a.y - b.y) * (c.y - b.y) > 0) return false;
    for (size_t j = i + 2; j < n; j++) {
      if (i == 0 && j == n - 1) continue;
      if (segments_meet(a, b, p[j], p[(j + 1) % n], pp.eps)) return false;
    }
  }
  return true;
}

// Inside or on the edges of the left-turning triangle abc.
bool in_triangle(point2 a, point2 b, point2 c, point2 q, double eps) {
  return turn(a, b, q) >= -eps && turn(b, c, q) >= -eps && turn(c, a, q) >= -eps;
}

struct ring {
  const plane_poly& pp;
  std::vector<std::uint32_t> prev, next;

  double corner_turn(std::uint32_t i) const { return turn(pp.p[prev[i]], pp.p[i], pp.p[next[i]]); }

  bool is_ear(std::uint32_t i) const {
    if (side(corner_turn(i), pp.eps) <= 0) return false;
    std::uint32_t a = prev[i], c = next[i];
    // Only corners that do not turn left can lie in an ear of a simple polygon.
    for (std::uint32_t r = next[c]; r != a; r = next[r])
      if (side(corner_turn(r), pp.eps) <= 0 && in_triangle(pp.p[a], pp.p[i], pp.p[c], pp.p[r], pp.eps)) return false;
    return true;
  }

  // Clips corner i, adding its triangle in the poly's winding.
  void clip(std::uint32_t i, std::vector<std::uint32_t>& out) {
    out.insert(out.end(), {prev[i], i, next[i]});
    next[prev[i]] = next[i];
    prev[next[i]] = prev[i];
  }

  // A corner to clip: a strict ear, else a straight corner; n when neither.
  std::uint32_t find(std::uint32_t from, std::uint32_t left) const {
    std::uint32_t i = from;
    for (std::uint32_t k = 0; k < left; k++, i = next[i])
      if (is_ear(i)) return i;
    for (std::uint32_t k = 0; k < left; k++, i = next[i])
      if (side(corner_turn(i), pp.eps) == 0) return i;
    return static_cast<std::uint32_t>(prev.size());
  }
};

void fan(std::uint32_t n, std::vector<std::uint32_t>& out) {
  out.clear();
  for (std::uint32_t i = 1; i + 1 < n; i++) out.insert(out.end(), {0, i, i + 1});
}

}  // namespace

vec3 poly_area_vector(std::span<const vec3> corners) {
  vec3 sum{};
  for (size_t i = 0; i < corners.size(); i++) sum = sum + cross(corners[i], corners[(i + 1) % corners.size()]);
  return sum * 0.5;
}

bool triangulate_poly(std::span<const vec3> corners, std::vector<std::uint32_t>& out) {
  std::uint32_t n = static_cast<std::uint32_t>(corners.size());
  fan(n, out);
  vec3 normal = poly_area_vector(corners);
  if (n < 3 || dot(normal, normal) == 0.0) return false;
  plane_poly pp = project(corners, normal);
  if (!is_simple(pp)) return false;
  ring r{pp, std::vector<std::uint32_t>(n), std::vector<std::uint32_t>(n)};
  for (std::uint32_t i = 0; i < n; i++) r.prev[i] = (i + n - 1) % n, r.next[i] = (i + 1) % n;
  std::vector<std::uint32_t> tris;
  tris.reserve(3 * (n - 2));
  std::uint32_t at = 0;
  for (std::uint32_t left = n; left > 3; left--) {
    std::uint32_t i = r.find(at, left);
    if (i == n) return false;  // only when rounding broke the simple polygon's two ears
    at = r.prev[i];
    r.clip(i, tris);
  }
  tris.insert(tris.end(), {r.prev[at], at, r.next[at]});
  out = std::move(tris);
  return true;
}
