// The globe: a sphere of latitude rings and longitude segments about the Y
// axis, a vertex at each pole, triangle fans at the poles and quadrilateral
// bands between the rings, every face pointing outwards.
#pragma once
#include <cstdint>

#include "generators/generator_frame.h"

constexpr int globe_min_rings = 2;
constexpr int globe_min_segments = 3;

// (rings - 1) * segments + 2 vertices and rings * segments faces.
solid_size globe_counts(int64_t rings, int64_t segments);
// Adds nothing when rings or segments are below their least values.
void make_globe(double radius, int rings, int segments, int face_style);
// The globe through the generator frame, faces flagged both_sides.
status_code generate_globe(double radius, int32_t rings, int32_t segments);
