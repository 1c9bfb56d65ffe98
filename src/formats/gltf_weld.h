// Welding what glTF splits: corners at one position become one point of the
// object (glTF repeats a position for every normal or texture coordinate it
// carries), and two triangles that share an edge become one quad when
// together they are a planar, convex quad of one material.
#pragma once
#include <cstdint>
#include <vector>

#include "formats/mesh_staging.h"

struct welded_triangle {
  int a, b, c;  // points of the staged mesh
  rgb color;
  bool both_sides;
};

// Points by exact position (coordinates never -0: the axes mapping makes
// them 0), made in the order first seen. Open addressing with linear
// probing over a power-of-two table of point numbers (-1 empty).
struct point_welder {
  staged_mesh& mesh;
  staged_object& target;
  std::vector<int> table;
  size_t used = 0;
  // Makes room for `more` new points without growing the table meanwhile.
  void reserve(size_t more);
  int point(vec3 p);
};

// Appends the triangles to the object as polys in their order: a triangle
// paired with the next one, or else with any other across a shared edge,
// becomes one quad at the place of the earlier one (unless keep_triangles).
void add_welded_polys(const std::vector<vec3>& points, const std::vector<welded_triangle>& triangles,
                      bool keep_triangles, staged_object& target);
