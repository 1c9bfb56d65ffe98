// Small literal meshes shared by the operation tests, a builder that puts one
// into an object without journalling, and a snapshot of an object's elements
// by slot for exact before/after comparison (undo restores exactly).
#pragma once
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "model/mesh.h"

struct object;

struct corpus_mesh {
  const char* name;
  std::vector<vec3> points;
  std::vector<std::vector<int>> polys;  // corner slots, in order
  std::vector<std::pair<int, int>> lines;
};

// cube (6 quads facing out), tetrahedron, octahedron, two triangles sharing
// an edge, a quad strip with a line, a triangle soup of a cube's faces (every
// corner repeated) with a doubled quad, and a lone 24-corner poly.
const std::vector<corpus_mesh>& mesh_corpus();
const corpus_mesh& corpus(const char* name);

// Adds the mesh's vertices after obj's existing ones, then its polys (colour
// 10 20 30) and lines (colour 40 50 60), unjournalled.
void build_mesh(object* obj, const corpus_mesh& m);

// An unjournalled poly of the given corners in colour 1 2 3.
poly* add_test_poly(object* obj, std::initializer_list<vertex*> corners);

// Everything an undo must restore: vertex positions by slot, and the polys
// and lines as corner slots with colour and lasting flags (not the scratch
// marks operations leave behind), in any order. A vertex
// brought back by undo has no flags, and a poly or line brought back is
// relinked at the head of its list, so flags and list order are left out.
struct mesh_snapshot {
  std::vector<std::string> rows;
  bool operator==(const mesh_snapshot&) const = default;
};
mesh_snapshot snapshot(const object* obj);

// True when no vertex position, poly normal or centre holds a NaN.
bool free_of_nan(const object* obj);
