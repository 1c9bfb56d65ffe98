// Three-component world vectors (positions, offsets, normals) and the few
// operations on them the model and the operations share. Plain doubles.
#pragma once
#include <cstdint>

struct vec3 {
  double x = 0.0, y = 0.0, z = 0.0;
};

constexpr vec3 operator+(vec3 a, vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr vec3 operator-(vec3 a, vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr vec3 operator*(vec3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }
// Each component divided, not multiplied by 1 / s: the two differ in the
// last bit for about half of all values, and normals must be the quotient.
constexpr vec3 operator/(vec3 a, double s) { return {a.x / s, a.y / s, a.z / s}; }
constexpr bool operator==(vec3 a, vec3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
constexpr double dot(vec3 a, vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr vec3 cross(vec3 a, vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// A coordinate of p by world axis number (0 X, 1 Y, 2 Z).
inline double& world_coordinate(vec3& p, int axis) { return axis == 0 ? p.x : axis == 1 ? p.y : p.z; }
inline double world_coordinate(const vec3& p, int axis) { return axis == 0 ? p.x : axis == 1 ? p.y : p.z; }

// One direction of a view onto the world: the world axis it follows (0 X,
// 1 Y, 2 Z) and whether it runs against that axis.
struct view_axis {
  int16_t axis = 0;
  int16_t mirror = 0;
};
// A view's horizontal, vertical and depth directions: the plane the drag
// transforms work in.
struct view_axes {
  view_axis h, v, d;
};
