// The torus, cylinder, cone and box, centred on the origin with their axis
// along Y. The box also makes the Cube of the polyhedra.
#pragma once
#include <cstdint>

#include "generators/generator_frame.h"

constexpr int torus_min_points = 3;
constexpr int torus_min_rings = 3;
constexpr int round_min_segments = 3;  // cylinder and cone

// How the ends of a cylinder or cone are closed.
enum cap_kind : int { caps_off = 0, caps_polygon, caps_fan };

solid_size torus_counts(int64_t points, int64_t rings);
// Fan caps add one centre vertex per cap, counted here.
solid_size cylinder_counts(int64_t segments, cap_kind caps);
solid_size cone_counts(int64_t segments, cap_kind caps);
// Caps of one polygon with more corners than a poly may have become fans.
cap_kind caps_that_fit(int64_t segments, cap_kind caps);

// Each adds nothing when a count is below its least value.
void make_torus(double major, double minor, int points, int rings, int face_style);
void make_cylinder(double radius, double height, int segments, int caps, int fan, int face_style);
void make_cone(double radius, double height, int segments, int caps, int fan, int face_style);
void make_box(double width, double height, double depth, int face_style);

// Through the generator frame, faces flagged both_sides.
status_code generate_torus(double major, double minor, int32_t points, int32_t rings);
status_code generate_cylinder(double radius, double height, int32_t segments, cap_kind caps);
status_code generate_cone(double radius, double height, int32_t segments, cap_kind caps);
status_code generate_box(double width, double height, double depth);
