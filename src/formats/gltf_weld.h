// Welding what glTF splits: corners at one position become one point of the
// object (glTF repeats a position for every normal or texture coordinate it
// carries), and two triangles that share an edge become one quad when
// together they are a planar, convex quad of one material.
#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "formats/mesh_staging.h"

struct welded_triangle {
  int a, b, c;  // points of the staged mesh
  rgb color;
  bool both_sides;
};

// Points by exact position (-0 and 0 alike), made in the order first seen.
struct point_welder {
  staged_mesh& mesh;
  staged_object& target;
  struct key {
    uint64_t x, y, z;
    bool operator==(const key&) const = default;
  };
  struct key_hash {
    size_t operator()(const key& k) const { return k.x * 0x9E3779B97F4A7C15ull ^ k.y * 0xC2B2AE3D27D4EB4Full ^ k.z; }
  };
  std::unordered_map<key, int, key_hash> point_of;
  int point(vec3 p);
};

// Appends the triangles to the object as polys in their order: a triangle
// paired with the next one, or else with any other across a shared edge,
// becomes one quad at the place of the earlier one (unless keep_triangles).
void add_welded_polys(const std::vector<vec3>& points, const std::vector<welded_triangle>& triangles,
                      bool keep_triangles, staged_object& target);
