// Small literal meshes for the operation tests, and a snapshot of an object
// (positions, flags, polys and lines by vertex slot) to compare before and
// after an operation and its undo.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "model/vec3.h"

struct object;

struct corpus_mesh {
  const char* name;
  std::vector<vec3> points;
  std::vector<std::vector<int>> polys;  // corner slots
  std::vector<std::pair<int, int>> lines;
};

// Tetrahedron, cube, an open 3x2 quad grid with one raised vertex, two
// triangles sharing an edge, a non-manifold fan (three triangles on one edge)
// and a non-planar pentagon with a line.
const std::vector<corpus_mesh>& mesh_corpus();
const corpus_mesh& corpus_entry(const char* name);

// Adds the mesh to obj without journalling (polys in the listed order).
void build_mesh(object* obj, const corpus_mesh& mesh);

struct mesh_snapshot {
  std::vector<vec3> positions;
  std::vector<int> vertex_flags;
  std::vector<std::vector<int>> polys;  // corner slots, then colour and flags
  std::vector<std::vector<int>> lines;
};

mesh_snapshot snapshot(const object* obj);
// Differences in readable form; empty when the snapshots are the same
// (positions to within rounding, polys in any order).
std::string compare(const mesh_snapshot& before, const mesh_snapshot& after);
// True when any vertex coordinate or normal is NaN or infinite.
bool has_non_finite(const object* obj);
