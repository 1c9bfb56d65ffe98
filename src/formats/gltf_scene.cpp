// Walking a glTF scene's node tree without recursion (a file may nest nodes
// as deep as it likes), each node's matrix or translation, rotation and
// scale checked and multiplied onto its parent's.
#include "formats/gltf_scene.h"

#include <cmath>
#include <utility>

namespace {
// Column-major identity: the fallback for a missing "matrix" and the parent transform every root
// starts from.
constexpr gltf_matrix identity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// Column-major product a·b, with a[k * 4 + row] the row-th entry of column k; so multiply(parent,
// local) applies local to a point first.
gltf_matrix multiply(const gltf_matrix& a, const gltf_matrix& b) {
  gltf_matrix m{};
  for (int col = 0; col < 4; ++col)
    for (int row = 0; row < 4; ++row) {
      double sum = 0.0;
      for (int k = 0; k < 4; ++k) sum += a[k * 4 + row] * b[col * 4 + k];
      m[col * 4 + row] = sum;
    }
  return m;
}

// n finite numbers of the member, or the fallback when it is missing.
template <size_t n>
std::array<double, n> numbers(const json& node, const char* key, const std::string& path, std::array<double, n> fallback) {
  const json* member = gltf_member(node, key, path);
  if (!member) return fallback;
  const std::string at = path + "." + key;
  // The member must hold exactly n entries; each goes through gltf_number under its own path, such
  // as "nodes[2].scale[1]".
  if (!member->is_array() || member->size() != n) gltf_fail(at, "is not an array of " + std::to_string(n) + " numbers");
  std::array<double, n> out;
  for (size_t i = 0; i < n; ++i) out[i] = gltf_number((*member)[i], at + "[" + std::to_string(i) + "]");
  return out;
}

gltf_matrix local_matrix(const json& node, const std::string& path) {
  // A node with "matrix" takes it as it stands, and its translation, rotation and scale are not
  // read.
  if (gltf_member(node, "matrix", path)) return numbers<16>(node, "matrix", path, identity);
  const auto t = numbers<3>(node, "translation", path, {0, 0, 0});
  auto q = numbers<4>(node, "rotation", path, {0, 0, 0, 1});
  const auto s = numbers<3>(node, "scale", path, {1, 1, 1});
  const double length = std::sqrt(q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3]);
  // The negated test also refuses NaN. The quaternion is then scaled to unit length, so (0, 0, 0,
  // 2) becomes (0, 0, 0, 1), no rotation.
  if (!(length > 0.0) || !std::isfinite(length)) gltf_fail(path + ".rotation", "is not a rotation");
  for (double& c : q) c /= length;
  const double x = q[0], y = q[1], z = q[2], w = q[3];
  // Listed column by column: the first four values are column 0.
  const gltf_matrix r{1 - 2 * (y * y + z * z), 2 * (x * y + z * w),     2 * (x * z - y * w),     0,
                      2 * (x * y - z * w),     1 - 2 * (x * x + z * z), 2 * (y * z + x * w),     0,
                      2 * (x * z + y * w),     2 * (y * z - x * w),     1 - 2 * (x * x + y * y), 0,
                      0,                       0,                       0,                       1};
  gltf_matrix m = r;
  // Scaling column col by s[col], then setting column 3, gives translation · rotation · scale;
  // scale (2, 1, 1) doubles column 0 only.
  for (int col = 0; col < 3; ++col)
    for (int row = 0; row < 3; ++row) m[col * 4 + row] *= s[col];
  m[12] = t[0], m[13] = t[1], m[14] = t[2];
  return m;
}

std::vector<size_t> root_nodes(const gltf_document& d) {
  const json& nodes = gltf_array(d.doc, "nodes", "");
  const json& scenes = gltf_array(d.doc, "scenes", "");
  std::vector<size_t> roots;
  // With no scenes, a root is any node no node lists as a child; nodes that only reach each other
  // in a loop are then never walked.
  if (scenes.empty()) {
    // No scene: every node that is nobody's child.
    std::vector<char> child(nodes.size(), 0);
    for (size_t i = 0; i < nodes.size(); ++i) {
      const std::string at = "nodes[" + std::to_string(i) + "]";
      const json& children = gltf_array(nodes[i], "children", at);
      for (size_t c = 0; c < children.size(); ++c)
        child[gltf_index(children[c], at + ".children[" + std::to_string(c) + "]", nodes.size(), "nodes")] = 1;
    }
    for (size_t i = 0; i < nodes.size(); ++i)
      if (!child[i]) roots.push_back(i);
    return roots;
  }
  size_t scene = 0;
  // Scene 0 unless the document names one, range-checked against the scenes.
  if (const json* chosen = gltf_member(d.doc, "scene", "")) scene = gltf_index(*chosen, "scene", scenes.size(), "scenes");
  const std::string at = "scenes[" + std::to_string(scene) + "]";
  const json& listed = gltf_array(scenes[scene], "nodes", at);
  for (size_t i = 0; i < listed.size(); ++i)
    roots.push_back(gltf_index(listed[i], at + ".nodes[" + std::to_string(i) + "]", nodes.size(), "nodes"));
  return roots;
}
}  // namespace

std::vector<mesh_instance> scene_meshes(const gltf_document& d) {
  const json& nodes = gltf_array(d.doc, "nodes", "");
  const size_t mesh_count = gltf_array(d.doc, "meshes", "").size();
  std::vector<char> seen(nodes.size(), 0);
  std::vector<mesh_instance> found;
  std::vector<std::pair<size_t, gltf_matrix>> stack;
  const std::vector<size_t> roots = root_nodes(d);
  // Reverse pushes, here and for children, make instances come out depth-first with siblings in
  // file order.
  for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back({*it, identity});
  while (!stack.empty()) {
    auto [index, parent] = stack.back();
    stack.pop_back();
    const std::string at = "nodes[" + std::to_string(index) + "]";
    // A second visit is refused, whether from two parents, a loop of children or a root listed
    // twice.
    if (seen[index]) gltf_fail(at, "is reached twice in the scene (a node has one parent)");
    seen[index] = 1;
    const json& node = nodes[index];
    // The stack carries the parent's world matrix, so each node's world is parent · local.
    const gltf_matrix world = multiply(parent, local_matrix(node, at));
    if (const json* mesh = gltf_member(node, "mesh", at))
      found.push_back({index, gltf_index(*mesh, at + ".mesh", mesh_count, "meshes"), world});
    const json& children = gltf_array(node, "children", at);
    for (size_t c = children.size(); c-- > 0;)
      stack.push_back({gltf_index(children[c], at + ".children[" + std::to_string(c) + "]", nodes.size(), "nodes"), world});
  }
  return found;
}

// Taken with w = 1: the linear part plus the translation in m[12..14]; the bottom row is not used.
vec3 transform_point(const gltf_matrix& m, vec3 p) {
  return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
          m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

bool mirrors(const gltf_matrix& m) {
  const vec3 x{m[0], m[1], m[2]}, y{m[4], m[5], m[6]}, z{m[8], m[9], m[10]};
  // The triple product of the first three columns is their determinant; scale (-1, 1, 1) gives
  // cross(x, y) = (0, 0, -1) and dot -1, so it mirrors.
  return dot(cross(x, y), z) < 0.0;
}
