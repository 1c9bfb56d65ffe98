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
  uint64_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  return bits;
}

size_t hash_of(vec3 p) {
  uint64_t h = bits_of(p.x) * 0x9E3779B97F4A7C15ull;
  h = (h ^ (h >> 29) ^ bits_of(p.y)) * 0xBF58476D1CE4E5B9ull;
  h = (h ^ (h >> 31) ^ bits_of(p.z)) * 0x94D049BB133111EBull;
  return static_cast<size_t>(h ^ (h >> 32));
}

// Directed edges to the first unpaired triangle that has each: open
// addressing over keys "from << 32 | to" (an edge never runs from a point
// to itself, so key 0 stays free as the empty mark).
struct edge_table {
  std::vector<uint64_t> keys;
  std::vector<int> triangles;
  explicit edge_table(size_t edges) {
    size_t size = 64;
    while (size < 2 * edges) size *= 2;
    keys.assign(size, 0);
    triangles.assign(size, -1);
  }
  size_t slot(uint64_t key) const {
    const size_t mask = keys.size() - 1;
    size_t at = static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 20) & mask;
    while (keys[at] != 0 && keys[at] != key) at = (at + 1) & mask;
    return at;
  }
  void add(uint64_t key, int triangle) {
    const size_t at = slot(key);
    if (keys[at] == 0) keys[at] = key, triangles[at] = triangle;
  }
  int find(uint64_t key) const { return triangles[slot(key)]; }
};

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

void point_welder::reserve(size_t more) {
  size_t size = table.empty() ? 64 : table.size();
  while (size < 2 * (used + more)) size *= 2;
  if (size == table.size()) return;
  table.assign(size, -1);
  for (int i : target.own_points) {
    size_t at = hash_of(mesh.points[i]) & (size - 1);
    while (table[at] >= 0) at = (at + 1) & (size - 1);
    table[at] = i;
  }
}

int point_welder::point(vec3 p) {
  if (2 * (used + 1) > table.size()) reserve(1);
  const size_t mask = table.size() - 1;
  size_t at = hash_of(p) & mask;
  for (; table[at] >= 0; at = (at + 1) & mask)
    if (mesh.points[table[at]] == p) return table[at];
  const int made = static_cast<int>(mesh.points.size());
  mesh.points.push_back(p);
  target.own_points.push_back(made);
  table[at] = made;
  ++used;
  return made;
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
    size_t unpaired = 0;
    for (size_t i = 0; i < n; ++i) unpaired += partner[i] < 0;
    edge_table by_edge(3 * unpaired);
    for (size_t i = 0; i < n; ++i) {
      if (partner[i] >= 0) continue;
      const welded_triangle& t = triangles[i];
      for (auto [from, to] : {std::pair{t.a, t.b}, {t.b, t.c}, {t.c, t.a}}) by_edge.add(edge_key(from, to), static_cast<int>(i));
    }
    for (size_t i = 0; i < n; ++i) {
      if (partner[i] >= 0) continue;
      const welded_triangle& t = triangles[i];
      for (auto [from, to] : {std::pair{t.a, t.b}, {t.b, t.c}, {t.c, t.a}}) {
        const int other = by_edge.find(edge_key(to, from));
        if (other < 0 || other == static_cast<int>(i) || partner[other] >= 0) continue;
        if (!pair_quad(points, t, triangles[other], quads[i].data())) continue;
        partner[i] = other, partner[other] = static_cast<int>(i);
        // The quad stands where the earlier of the two stood.
        if (other < static_cast<int>(i)) quads[other] = quads[i];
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
