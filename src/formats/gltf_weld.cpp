// Welding and pairing for the glTF reader. A pair becomes a quad only when
// the far corner of the second triangle lies within 1e-5 of the
// quad's size of the first one's plane and every corner turns the same way,
// so the quad is flat and convex and draws as the two triangles did.
#include "formats/gltf_weld.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace {
constexpr double flatness = 1e-5;

uint64_t bits_of(double v) {
  if (v == 0.0) v = 0.0;  // -0 is the same place
  uint64_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  return bits;
}

bool same_material(const welded_triangle& s, const welded_triangle& t) {
  return s.color == t.color && s.both_sides == t.both_sides;
}

// The quad of s and t when they share an edge the opposite way round and
// make a flat convex quad; it starts where the shared edge ends in s.
bool pair_quad(const std::vector<vec3>& points, const welded_triangle& s, const welded_triangle& t, int quad[4]) {
  if (!same_material(s, t)) return false;
  const int a[3] = {s.a, s.b, s.c}, b[3] = {t.a, t.b, t.c};
  for (int k = 0; k < 3; ++k)
    for (int m = 0; m < 3; ++m) {
      if (b[m] != a[(k + 1) % 3] || b[(m + 1) % 3] != a[k]) continue;
      quad[0] = a[(k + 1) % 3], quad[1] = a[(k + 2) % 3], quad[2] = a[k], quad[3] = b[(m + 2) % 3];
      if (quad[3] == quad[1]) return false;
      vec3 p[4];
      double size = 0.0;
      for (int i = 0; i < 4; ++i) p[i] = points[quad[i]];
      for (int i = 0; i < 4; ++i) size = std::max(size, std::sqrt(dot(p[(i + 1) % 4] - p[i], p[(i + 1) % 4] - p[i])));
      const vec3 n = cross(p[1] - p[0], p[2] - p[0]);
      const double length = std::sqrt(dot(n, n));
      if (!(length > 0.0) || std::abs(dot(n, p[3] - p[0])) / length > flatness * size) return false;
      for (int i = 0; i < 4; ++i)
        if (!(dot(cross(p[(i + 1) % 4] - p[i], p[(i + 2) % 4] - p[(i + 1) % 4]), n) > 0.0)) return false;
      return true;
    }
  return false;
}

uint64_t edge_key(int from, int to) { return static_cast<uint64_t>(static_cast<uint32_t>(from)) << 32 | static_cast<uint32_t>(to); }
}  // namespace

int point_welder::point(vec3 p) {
  auto [it, added] = point_of.try_emplace(key{bits_of(p.x), bits_of(p.y), bits_of(p.z)}, static_cast<int>(mesh.points.size()));
  if (added) {
    mesh.points.push_back(p);
    target.own_points.push_back(it->second);
  }
  return it->second;
}

void add_welded_polys(const std::vector<vec3>& points, const std::vector<welded_triangle>& triangles,
                      bool keep_triangles, staged_object& target) {
  const size_t n = triangles.size();
  std::vector<int> partner(n, -1);
  std::vector<std::array<int, 4>> quads(n);
  if (!keep_triangles) {
    // Neighbours in the file first: writers put a quad's two triangles together.
    for (size_t i = 0; i + 1 < n; ++i)
      if (partner[i] < 0 && pair_quad(points, triangles[i], triangles[i + 1], quads[i].data()))
        partner[i] = static_cast<int>(i + 1), partner[i + 1] = static_cast<int>(i);
    std::unordered_map<uint64_t, int> by_edge;
    for (size_t i = 0; i < n; ++i) {
      if (partner[i] >= 0) continue;
      const welded_triangle& t = triangles[i];
      for (auto [from, to] : {std::pair{t.a, t.b}, {t.b, t.c}, {t.c, t.a}}) by_edge.try_emplace(edge_key(from, to), static_cast<int>(i));
    }
    for (size_t i = 0; i < n; ++i) {
      if (partner[i] >= 0) continue;
      const welded_triangle& t = triangles[i];
      for (auto [from, to] : {std::pair{t.a, t.b}, {t.b, t.c}, {t.c, t.a}}) {
        auto it = by_edge.find(edge_key(to, from));
        if (it == by_edge.end() || it->second == static_cast<int>(i) || partner[it->second] >= 0) continue;
        if (!pair_quad(points, t, triangles[it->second], quads[i].data())) continue;
        partner[i] = it->second, partner[it->second] = static_cast<int>(i);
        // The quad stands where the earlier of the two stood.
        if (it->second < static_cast<int>(i)) quads[it->second] = quads[i];
        break;
      }
    }
  }
  for (size_t i = 0; i < n; ++i) {
    const welded_triangle& t = triangles[i];
    if (partner[i] < 0)
      target.polys.push_back(staged_poly{{t.a, t.b, t.c}, t.color, t.both_sides});
    else if (partner[i] > static_cast<int>(i))
      target.polys.push_back(staged_poly{{quads[i][0], quads[i][1], quads[i][2], quads[i][3]}, t.color, t.both_sides});
  }
}
