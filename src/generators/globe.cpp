// The globe generator. Ring r (1 .. rings - 1) holds the vertices
// 2 + (r - 1) * segments onwards, ring 1 nearest the top pole (vertex 0);
// the angles advance by repeated addition.
#include "generators/globe.h"

#include <cmath>

#include "generators/solid_builder.h"

solid_size globe_counts(int64_t rings, int64_t segments) {
  // Rings 4 and segments 6 give 3 * 6 + 2 = 20 vertices and 6 + 2 * 6 + 6 = 24 faces: two pole
  // fans and two bands.
  return {(rings - 1) * segments + 2, rings * segments};
}

void make_globe(double radius, int rings, int segments, int face_style) {
  if (rings < globe_min_rings || segments < globe_min_segments) return;
  const int n = rings, m = segments;
  solid_builder b = begin_solid(face_style);
  // Vertex 0 is the top pole at +radius on Y and vertex 1 the bottom pole; the rings follow from
  // vertex 2.
  add_solid_vertex(b, 0, radius, 0);
  add_solid_vertex(b, 0, -radius, 0);
  // Ring r lies at the polar angle r * pi / rings from the top pole, so rings 2 gives a single
  // ring, on the equator.
  double phi = M_PI / n;
  for (int r = 1; r < n; r++) {
    double theta = 0.0;
    for (int s = 0; s < m; s++) {
      add_solid_vertex(b, radius * std::sin(phi) * std::cos(theta), radius * std::cos(phi),
                       radius * std::sin(phi) * std::sin(theta));
      theta += 2.0 * M_PI / m;
    }
    phi += M_PI / n;
  }
  // s % m closes each ring: with 6 segments, ring(1, 6) is ring(1, 0), vertex 2.
  auto ring = [m](int r, int s) { return 2 + (r - 1) * m + s % m; };
  for (int s = 0; s < m; s++) add_solid_triangle(b, 0, ring(1, s), ring(1, s + 1));
  // A band joins ring r to ring r + 1, so with rings 2 there is none and both pole fans meet the
  // single ring.
  for (int r = 1; r <= n - 2; r++)
    for (int s = 0; s < m; s++) add_solid_quad(b, ring(r, s), ring(r, s + 1), ring(r + 1, s + 1), ring(r + 1, s));
  for (int s = 0; s < m; s++) add_solid_triangle(b, 1, ring(n - 1, s), ring(n - 1, s + 1));
}

status_code generate_globe(double radius, int32_t rings, int32_t segments) {
  if (!size_usable("Radius", radius) || !count_usable("Rings", rings, globe_min_rings) ||
      !count_usable("Segments", segments, globe_min_segments))
    return gen_refused;
  // The counts use the int64 overload, so large int32 values multiply without wrapping.
  return run_generator(globe_counts(rings, segments),
                       [&] { make_globe(radius, rings, segments, style_both_sides); });
}
