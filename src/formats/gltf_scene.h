// The meshes a glTF scene places: every node of the default scene (or, when
// the file names no scene, of every root node) that has a mesh, with the
// product of the transforms down to it. Cycles and shared nodes are refused.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "formats/gltf_document.h"
#include "model/vec3.h"

// A column-major 4 x 4 matrix, as glTF stores one.
using gltf_matrix = std::array<double, 16>;

struct mesh_instance {
  size_t node = 0;
  size_t mesh = 0;
  gltf_matrix to_world{};
};

std::vector<mesh_instance> scene_meshes(const gltf_document& d);
vec3 transform_point(const gltf_matrix& m, vec3 p);
// Whether the matrix mirrors (negative determinant of its 3 x 3 part): the
// triangles' winding must then be turned round.
bool mirrors(const gltf_matrix& m);
