// The parametric primitives. Angles advance by repeated addition; rings of
// the torus run about the Y axis, the tube's points about each ring's
// centre. The cylinder's and cone's fan-cap centres follow their rings.
#include "generators/parametric_solids.h"

#include <cmath>

#include "generators/solid_builder.h"
#include "model/feedback.h"
#include "model/mesh.h"

// Points 8 and rings 12 give 96 vertices and 96 quads.
solid_size torus_counts(int64_t points, int64_t rings) { return {points * rings, points * rings}; }

solid_size cylinder_counts(int64_t segments, cap_kind caps) {
  // With fan caps and 8 segments: 16 ring vertices plus 2 centres make 18, and 8 side quads plus
  // 16 cap triangles make 24 faces.
  if (caps == caps_fan) return {2 * segments + 2, 3 * segments};
  return {2 * segments, segments + 2};  // the caps are announced even when off
}

solid_size cone_counts(int64_t segments, cap_kind caps) {
  // Apex, ring and cap centre: 8 segments give 10 vertices, and 8 side plus 8 cap triangles.
  if (caps == caps_fan) return {segments + 2, 2 * segments};
  // Without fans: the apex and the ring, and the side triangles plus one announced cap.
  return {segments + 1, segments + 1};
}

cap_kind caps_that_fit(int64_t segments, cap_kind caps) {
  // Only polygon caps over the limit change; a ring of exactly max_poly_corners stays one polygon.
  return caps == caps_polygon && segments > max_poly_corners ? caps_fan : caps;
}

void make_torus(double major, double minor, int points, int rings, int face_style) {
  if (points < torus_min_points || rings < torus_min_rings) return;
  const int m = points, n = rings;
  solid_builder b = begin_solid(face_style);
  double phi = 0.0;
  for (int i = 0; i < n; i++) {
    double theta = 0.0;
    for (int j = 0; j < m; j++) {
      // rho is how far the tube point at angle theta lies from the Y axis; its height comes from
      // the tube alone.
      const double rho = minor * std::cos(theta) + major;
      add_solid_vertex(b, rho * std::cos(phi), minor * std::sin(theta), rho * std::sin(phi));
      theta += 2.0 * M_PI / m;
    }
    phi += 2.0 * M_PI / n;
  }
  // Vertex j of ring i is number i * m + j, and both wrap: with 3 points and 3 rings, p(2, 3) is 6
  // and p(3, 0) is 0, joining the last ring and point to the first.
  auto p = [m, n](int i, int j) { return (i % n) * m + j % m; };
  for (int i = 0; i < n; i++)
    for (int j = 0; j < m; j++) add_solid_quad(b, p(i, j), p(i, j + 1), p(i + 1, j + 1), p(i + 1, j));
}

namespace {

// A ring of vertices at height y, the angle from 0 in steps of 2 pi / m.
void add_ring(solid_builder& b, double radius, double y, int m) {
  double theta = 0.0;
  for (int j = 0; j < m; j++) {
    // The ring lies in the plane y, radius from the Y axis.
    add_solid_vertex(b, radius * std::cos(theta), y, radius * std::sin(theta));
    theta += 2.0 * M_PI / m;
  }
}

// The one-polygon cap over the ring starting at vertex `first`.
void add_polygon_cap(solid_builder& b, int first, int m) {
  // Holds max_poly_corners at most; callers reach it only for caps that caps_that_fit left as
  // polygons, so m never exceeds the array.
  int corners[max_poly_corners];
  for (int j = 0; j < m; j++) corners[j] = first + j;
  add_solid_face(b, corners, m);
}

cap_kind cap_choice(int caps, int fan, int segments) {
  // caps 0 means no caps whatever fan says; the chosen kind then passes the corner limit.
  return caps_that_fit(segments, !caps ? caps_off : fan ? caps_fan : caps_polygon);
}

}  // namespace

void make_cylinder(double radius, double height, int segments, int caps, int fan, int face_style) {
  if (segments < round_min_segments) return;
  const int m = segments;
  const cap_kind cap = cap_choice(caps, fan, m);
  solid_builder b = begin_solid(face_style);
  // The bottom ring is vertices 0 .. m - 1 and the top ring m .. 2m - 1; side quad j runs from j
  // to j + 1 along the bottom and back along the top.
  add_ring(b, radius, -height / 2, m);
  add_ring(b, radius, height / 2, m);
  for (int j = 0; j < m; j++) add_solid_quad(b, j, (j + 1) % m, m + (j + 1) % m, m + j);
  if (cap == caps_fan) {
    // The centres are added before the triangles that name them, since the builder drops a face
    // naming a vertex not yet added; with 5 segments they are 10 (bottom) and 11 (top).
    add_solid_vertex(b, 0, -height / 2, 0);
    add_solid_vertex(b, 0, height / 2, 0);
    for (int j = 0; j < m; j++) add_solid_triangle(b, j, (j + 1) % m, 2 * m);
    for (int j = 0; j < m; j++) add_solid_triangle(b, m + j, m + (j + 1) % m, 2 * m + 1);
  } else if (cap == caps_polygon) {
    add_polygon_cap(b, 0, m);
    add_polygon_cap(b, m, m);
  }
}

void make_cone(double radius, double height, int segments, int caps, int fan, int face_style) {
  if (segments < round_min_segments) return;
  const int m = segments;
  const cap_kind cap = cap_choice(caps, fan, m);
  solid_builder b = begin_solid(face_style);
  // The apex is vertex 0 at the bottom; the ring at the top is 1 .. m, and a fan cap's centre is m
  // + 1.
  add_solid_vertex(b, 0, -height / 2, 0);
  add_ring(b, radius, height / 2, m);
  for (int j = 0; j < m; j++) add_solid_triangle(b, 0, 1 + j, 1 + (j + 1) % m);
  if (cap == caps_fan) {
    add_solid_vertex(b, 0, height / 2, 0);
    for (int j = 0; j < m; j++) add_solid_triangle(b, m + 1, 1 + j, 1 + (j + 1) % m);
  } else if (cap == caps_polygon) {
    add_polygon_cap(b, 1, m);
  }
}

void make_box(double width, double height, double depth, int face_style) {
  const double a = width / 2, h = height / 2, c = depth / 2;
  solid_builder b = begin_solid(face_style);
  // Vertex k has x negative when k & 4, y when k & 2 and z when k & 1: vertex 0 is (a, h, c) and
  // vertex 7 is (-a, -h, -c).
  add_solid_vertex(b, a, h, c);
  add_solid_vertex(b, a, h, -c);
  add_solid_vertex(b, a, -h, c);
  add_solid_vertex(b, a, -h, -c);
  add_solid_vertex(b, -a, h, c);
  add_solid_vertex(b, -a, h, -c);
  add_solid_vertex(b, -a, -h, c);
  add_solid_vertex(b, -a, -h, -c);
  // The first three faces meet at vertex 0, the last three at vertex 7.
  add_solid_quad(b, 0, 1, 5, 4);
  add_solid_quad(b, 0, 2, 3, 1);
  add_solid_quad(b, 0, 4, 6, 2);
  add_solid_quad(b, 7, 5, 1, 3);
  add_solid_quad(b, 7, 6, 4, 5);
  add_solid_quad(b, 7, 3, 2, 6);
}

namespace {

// The cylinder and the cone alike: the values checked, one-polygon caps
// with too many corners made as fans (said in one console line), and the
// solid's counts announced for the caps it really gets.
using round_maker = void (*)(double radius, double height, int segments, int caps, int fan, int face_style);

status_code generate_round(double radius, double height, int32_t segments, cap_kind caps,
                           solid_size (*counts)(int64_t, cap_kind), round_maker make) {
  if (!size_usable("Radius", radius) || !size_usable("Height", height) ||
      !count_usable("Segments", segments, round_min_segments))
    return gen_refused;
  // Caps are settled before the counts, so the frame reserves room for the caps really made.
  const cap_kind made = caps_that_fit(segments, caps);
  return run_generator(counts(segments, made), [&] {
    // The line is printed inside the frame, so it appears only when the solid is about to be
    // added, not when the frame refuses it or is cancelled.
    if (made != caps)
      console_printf("Caps of %d corners are more than a poly may have (%d): making fan caps\n",
                     segments, max_poly_corners);
    // The flags given back make cap_choice in the maker come to the same cap kind.
    make(radius, height, segments, made != caps_off, made == caps_fan, style_both_sides);
  });
}

}  // namespace

status_code generate_torus(double major, double minor, int32_t points, int32_t rings) {
  // The first refused value stops the checks, so at most one console line is printed and nothing
  // is reserved.
  if (!size_usable("Major radius", major) || !size_usable("Minor radius", minor) ||
      !count_usable("Tube points", points, torus_min_points) || !count_usable("Rings", rings, torus_min_rings))
    return gen_refused;
  return run_generator(torus_counts(points, rings),
                       [&] { make_torus(major, minor, points, rings, style_both_sides); });
}

status_code generate_cylinder(double radius, double height, int32_t segments, cap_kind caps) {
  return generate_round(radius, height, segments, caps, cylinder_counts, make_cylinder);
}

status_code generate_cone(double radius, double height, int32_t segments, cap_kind caps) {
  return generate_round(radius, height, segments, caps, cone_counts, make_cone);
}

status_code generate_box(double width, double height, double depth) {
  if (!size_usable("Width", width) || !size_usable("Height", height) || !size_usable("Depth", depth))
    return gen_refused;
  // The box always adds 8 vertices and 6 quads.
  return run_generator({8, 6}, [&] { make_box(width, height, depth, style_both_sides); });
}
