// The corpus meshes and snapshots.
#include "operations/mesh_corpus.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>
#include <stdexcept>

#include "model/lines.h"
#include "model/object.h"
#include "model/polys.h"
#include "model/vertices.h"

const std::vector<corpus_mesh>& mesh_corpus() {
  static const std::vector<corpus_mesh> corpus = {
      {"tetrahedron",
       {{1, 1, 1}, {-1, -1, 1}, {-1, 1, -1}, {1, -1, -1}},
       {{0, 1, 2}, {0, 3, 1}, {0, 2, 3}, {1, 3, 2}},
       {}},
      {"cube",
       {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}, {-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}},
       {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}},
       {}},
      {"open grid",
       {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {0, 0, 1}, {1, 0, 1}, {2, 0.3, 1}, {3, 0, 1},
        {0, 0, 2}, {1, 0, 2}, {2, 0, 2}, {3, 0, 2}},
       {{0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {4, 5, 9, 8}, {5, 6, 10, 9}, {6, 7, 11, 10}},
       {}},
      {"shared edge", {{0, 0, 0}, {2, 0, 0}, {0, 0, 2}, {2, 1, 2}}, {{0, 1, 2}, {2, 1, 3}}, {}},
      {"non-manifold fan",
       {{0, 0, 0}, {0, 0, 2}, {2, 0, 1}, {-1, 2, 1}, {-1, -2, 1}},
       {{0, 1, 2}, {1, 0, 3}, {0, 1, 4}},
       {}},
      {"pentagon and line",
       {{0, 0, 0}, {2, 0, 0}, {3, 0, 2}, {1, 0, 3}, {-1, 1, 2}, {5, 5, 5}},
       {{0, 1, 2, 3, 4}},
       {{2, 5}}},
  };
  return corpus;
}

const corpus_mesh& corpus_entry(const char* name) {
  for (const corpus_mesh& m : mesh_corpus())
    if (std::strcmp(m.name, name) == 0) return m;
  throw std::invalid_argument(name);
}

void build_mesh(object* obj, const corpus_mesh& mesh) {
  const int base = obj->vertices;
  for (vec3 p : mesh.points) add_vertex(obj, p, nullptr, nullptr, 0, 1);
  for (const auto& corners : mesh.polys) {
    vertex* v[16];
    int n = 0;
    for (int s : corners) v[n++] = &obj->vertex[base + s];
    add_poly(obj, n, rgb{10, 20, 30}, v, 1);
  }
  for (auto [a, b] : mesh.lines) add_line(obj, &obj->vertex[base + a], &obj->vertex[base + b], rgb{1, 2, 3}, 1);
}

mesh_snapshot snapshot(const object* obj) {
  mesh_snapshot s;
  for (int i = 0; i < obj->vertices; ++i) {
    s.positions.push_back(obj->vertex[i].position);
    s.vertex_flags.push_back(obj->vertex[i].flags);
  }
  for (const poly* p = obj->poly; p; p = p->next) {
    std::vector<int> row;
    for (int i = 0; i < p->n; ++i) row.push_back(vertex_slot(obj, p->vertices[i]));
    row.insert(row.end(), {p->color.red, p->color.green, p->color.blue, p->flags});
    s.polys.push_back(row);
  }
  for (const line* l = obj->line; l; l = l->next)
    s.lines.push_back({vertex_slot(obj, l->a), vertex_slot(obj, l->b), l->color.red, l->flags});
  return s;
}

std::string compare(const mesh_snapshot& a, const mesh_snapshot& b) {
  std::ostringstream out;
  if (a.positions.size() != b.positions.size())
    out << "vertex count " << a.positions.size() << " -> " << b.positions.size() << "\n";
  for (size_t i = 0; i < a.positions.size() && i < b.positions.size(); ++i) {
    // Undo subtracts the recorded offsets, so a coordinate may come back a
    // rounding step away from where it was.
    const vec3 d = a.positions[i] - b.positions[i];
    const double scale = 1.0 + std::sqrt(dot(a.positions[i], a.positions[i]));
    if (std::sqrt(dot(d, d)) > 1e-12 * scale) out << "vertex " << i << " moved\n";
    if (a.vertex_flags[i] != b.vertex_flags[i]) out << "vertex " << i << " flags differ\n";
  }
  // Undo links a restored poly at the head of the list, so poly order is not
  // part of the object's identity here.
  auto sorted = [](std::vector<std::vector<int>> rows) {
    std::sort(rows.begin(), rows.end());
    return rows;
  };
  if (sorted(a.polys) != sorted(b.polys)) out << "polys differ (" << a.polys.size() << " -> " << b.polys.size() << ")\n";
  if (a.lines != b.lines) out << "lines differ (" << a.lines.size() << " -> " << b.lines.size() << ")\n";
  return out.str();
}

bool has_non_finite(const object* obj) {
  for (int i = 0; i < obj->vertices; ++i) {
    const vertex& v = obj->vertex[i];
    for (double c : {v.position.x, v.position.y, v.position.z, v.normal.x, v.normal.y, v.normal.z})
      if (!std::isfinite(c)) return true;
  }
  return false;
}
