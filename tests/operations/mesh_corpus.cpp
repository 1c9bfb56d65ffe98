// The literal meshes and the snapshot helpers of mesh_corpus.h.
#include "operations/mesh_corpus.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "model/lines.h"
#include "model/object.h"
#include "model/polys.h"
#include "model/vertices.h"

namespace {

// Builds the seven meshes in the order the header lists them; each entry holds a name, its points,
// its polys as point slots in corner order, and its lines as pairs of slots.
std::vector<corpus_mesh> make_corpus() {
  std::vector<corpus_mesh> c;
  // Every coordinate is ±1, so each corner lies √3 from the origin, which the spherize test relies
  // on.
  const std::vector<vec3> cube_points = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                                         {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};
  const std::vector<std::vector<int>> cube_faces = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4},
                                                    {2, 3, 7, 6}, {1, 2, 6, 5}, {0, 4, 7, 3}};
  c.push_back({"cube", cube_points, cube_faces, {}});
  c.push_back({"tetrahedron",
               {{1, 1, 1}, {-1, -1, 1}, {-1, 1, -1}, {1, -1, -1}},
               {{0, 1, 3}, {0, 2, 1}, {0, 3, 2}, {1, 2, 3}},
               {}});
  c.push_back({"octahedron",
               {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}},
               {{0, 2, 4}, {2, 1, 4}, {1, 3, 4}, {3, 0, 4}, {2, 0, 5}, {1, 2, 5}, {3, 1, 5}, {0, 3, 5}},
               {}});
  c.push_back({"two_triangles", {{0, 0, 0}, {10, 0, 0}, {0, 0, 10}, {10, 0, 10}}, {{0, 1, 2}, {1, 3, 2}}, {}});
  // The line joins slot 2, a corner of the second quad, to slot 6, which no poly uses.
  c.push_back({"quad_strip",
               {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {0, 0, 10}, {10, 0, 10}, {20, 0, 10}, {30, 0, 5}},
               {{0, 1, 4, 3}, {1, 2, 5, 4}},
               {{2, 6}}});
  corpus_mesh soup{"soup", {}, {}, {}};
  // Each face gets four fresh copies of its cube points, so the soup has 24 points and no two of
  // these six polys share a vertex slot, though positions repeat.
  for (const auto& face : cube_faces) {
    std::vector<int> corners;
    for (int slot : face) {
      corners.push_back(static_cast<int>(soup.points.size()));
      soup.points.push_back(cube_points[slot]);
    }
    soup.polys.push_back(corners);
  }
  // Slots 0 to 3 are the first face's own points, so this seventh poly shares all four vertices
  // with it and runs the other way round.
  soup.polys.push_back({3, 2, 1, 0});  // the first face again, reversed
  c.push_back(soup);
  corpus_mesh big{"big_poly", {}, {}, {}};
  std::vector<int> ring;
  for (int i = 0; i < 24; ++i) {
    // Steps of 2π/24, that is 15°, around a circle of radius 10 in the y = 0 plane; i = 6 gives a
    // = π/2 and the point (≈0, 0, 10).
    const double a = i * 2.0 * M_PI / 24;
    ring.push_back(i);
    big.points.push_back({10 * std::cos(a), 0, 10 * std::sin(a)});
  }
  big.polys.push_back(ring);
  c.push_back(big);
  return c;
}

}  // namespace

const std::vector<corpus_mesh>& mesh_corpus() {
  // A function-local static is built once on first use, so the returned reference and every name
  // pointer stay valid for the rest of the run.
  static const std::vector<corpus_mesh> meshes = make_corpus();
  return meshes;
}

// Linear search comparing text, since name is a char pointer; an unknown name throws
// invalid_argument instead of returning anything.
const corpus_mesh& corpus(const char* name) {
  for (const corpus_mesh& m : mesh_corpus())
    if (std::string(m.name) == name) return m;
  throw std::invalid_argument(std::string("no corpus mesh ") + name);
}

void build_mesh(object* obj, const corpus_mesh& m) {
  // Mesh slots start at 0, so base shifts them past the object's existing vertices; a mesh built
  // into a non-empty object still points at its own new points.
  const int base = obj->vertices;
  for (const vec3& p : m.points) add_vertex(obj, p, nullptr, nullptr, 0, 1);
  for (const auto& face : m.polys) {
    // Corner pointers are taken only after every point has been added, so none is held across an
    // add_vertex call.
    std::vector<vertex*> corners;
    for (int slot : face) corners.push_back(&obj->vertex[base + slot]);
    add_poly(obj, static_cast<int>(corners.size()), rgb{10, 20, 30}, corners.data(), 1);
  }
  for (const auto& [a, b] : m.lines) add_line(obj, &obj->vertex[base + a], &obj->vertex[base + b], rgb{40, 50, 60}, 1);
}

poly* add_test_poly(object* obj, std::initializer_list<vertex*> corners) {
  std::vector<vertex*> list(corners);
  return add_poly(obj, static_cast<int>(list.size()), rgb{1, 2, 3}, list.data(), 1);
}

mesh_snapshot snapshot(const object* obj) {
  mesh_snapshot s;
  char text[96];
  for (int i = 0; i < obj->vertices; ++i) {
    const vertex& v = obj->vertex[i];
    // %.17g prints enough digits to round-trip a double, so equal rows mean identical positions,
    // not merely close ones.
    std::snprintf(text, sizeof text, "v %.17g %.17g %.17g", v.position.x, v.position.y, v.position.z);
    s.rows.emplace_back(text);
  }
  for (const poly* p = obj->poly; p; p = p->next) {
    std::string row = "p";
    // Corners are written as slots in their stored order, so a poly whose corner list is rotated
    // or reversed gives a different row.
    for (int i = 0; i < p->n; ++i) row += " " + std::to_string(vertex_slot(obj, p->vertices[i]));
    std::snprintf(text, sizeof text, " c %d %d %d f %x", p->color.red, p->color.green, p->color.blue,
                  p->flags & (pf_both_sides | pf_hidden));
    s.rows.push_back(row + text);
  }
  for (const line* l = obj->line; l; l = l->next) {
    std::snprintf(text, sizeof text, "l %d %d c %d %d %d", vertex_slot(obj, l->a), vertex_slot(obj, l->b),
                  l->color.red, l->color.green, l->color.blue);
    s.rows.emplace_back(text);
  }
  // Vertex rows keep slot order while poly and line rows are sorted, so objects with the same
  // polys and lines linked in a different order compare equal.
  std::sort(s.rows.begin() + obj->vertices, s.rows.end());
  return s;
}

bool free_of_nan(const object* obj) {
  // isnan is false for infinities, so an infinite coordinate passes; lines are not checked.
  auto bad = [](vec3 p) { return std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z); };
  for (int i = 0; i < obj->vertices; ++i)
    if (bad(obj->vertex[i].position)) return false;
  for (const poly* p = obj->poly; p; p = p->next)
    if (bad(p->normal) || bad(p->center)) return false;
  return true;
}
