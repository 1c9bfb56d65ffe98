// Ear clipping: the triangles of convex, concave and collinear-cornered polys
// cover the poly exactly with its winding; polygons that are not simple get a
// fan and false.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/poly_triangles.h"

namespace {

std::vector<vec3> flat(std::initializer_list<std::pair<double, double>> xy) {
  std::vector<vec3> out;
  for (auto [x, y] : xy) out.push_back({x, y, 0.0});
  return out;
}

// Whether q is inside the polygon's projection onto XY (even-odd rule).
bool inside_xy(const std::vector<vec3>& poly, vec3 q) {
  bool in = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const vec3 &a = poly[i], &b = poly[j];
    if ((a.y > q.y) != (b.y > q.y) && q.x < (b.x - a.x) * (q.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

// The triangles' area vectors point along the poly's, no triangle has no
// area, their areas add up to the poly's and each centre lies in the poly.
void expect_exact_cover(const std::string& name, const std::vector<vec3>& poly, const std::vector<std::uint32_t>& tris,
                        bool centres_in_xy) {
  SCOPED_TRACE(name);
  ASSERT_EQ(tris.size(), 3 * (poly.size() - 2));
  vec3 whole = poly_area_vector(poly);
  double whole_area = std::sqrt(dot(whole, whole)), sum = 0.0;
  std::vector<int> used(poly.size());
  for (size_t t = 0; t < tris.size(); t += 3) {
    std::vector<vec3> tri{poly[tris[t]], poly[tris[t + 1]], poly[tris[t + 2]]};
    for (size_t k = 0; k < 3; k++) used[tris[t + k]]++;
    vec3 a = poly_area_vector(tri);
    double along = dot(a, whole) / whole_area;
    EXPECT_GT(along, whole_area * 1e-9) << "triangle " << t / 3 << " has no area or the wrong winding";
    sum += along;
    vec3 centre = (tri[0] + tri[1] + tri[2]) / 3.0;
    if (centres_in_xy) {
      EXPECT_TRUE(inside_xy(poly, centre)) << "triangle " << t / 3 << " lies outside";
    }
  }
  EXPECT_NEAR(sum, whole_area, whole_area * 1e-9);
  for (size_t i = 0; i < used.size(); i++) EXPECT_GT(used[i], 0) << "corner " << i << " unused";
}

// A star of n points with inner and outer radii alternating: concave everywhere.
std::vector<vec3> star(int n, double inner, double outer) {
  std::vector<vec3> out;
  for (int i = 0; i < 2 * n; i++) {
    double angle = M_PI * i / n, r = i % 2 ? inner : outer;
    out.push_back({r * std::cos(angle), r * std::sin(angle), 0.0});
  }
  return out;
}

// A comb: a spine along the bottom with `teeth` narrow upright teeth and
// low gaps between them.
std::vector<vec3> comb(int teeth) {
  std::vector<vec3> out{{0, 0, 0}, {2.0 * teeth, 0, 0}};
  for (int t = teeth - 1; t >= 0; t--) {
    out.push_back({2.0 * t + 2, 5, 0});
    out.push_back({2.0 * t + 1, 5, 0});
    out.push_back({2.0 * t + 1, 1, 0});
    out.push_back({2.0 * t, 1, 0});
  }
  return out;
}

}  // namespace

TEST(poly_triangles_test, SimplePolysAreCoveredExactly) {
  struct {
    std::string name;
    std::vector<vec3> poly;
  } cases[] = {
      {"triangle", flat({{0, 0}, {1, 0}, {0, 1}})},
      {"square", flat({{0, 0}, {1, 0}, {1, 1}, {0, 1}})},
      {"clockwise square", flat({{0, 0}, {0, 1}, {1, 1}, {1, 0}})},
      {"L shape", flat({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}})},
      {"U shape", flat({{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}})},
      {"arrow", flat({{0, 0}, {2, 1}, {4, 0}, {2, 4}})},
      {"square with edge midpoints",
       flat({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}})},
      {"triangle with many corners on one edge", flat({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {2, 3}})},
      {"nearly straight corners", flat({{0, 0}, {0.1, 0.3}, {0.2, 0.6}, {0.3, 0.9}, {-1, 0.5}})},
      {"comb", comb(6)},
      {"star", star(7, 0.4, 1.0)},
      {"concave 200 corners", star(100, 0.2, 1.0)},
  };
  for (auto& c : cases) {
    std::vector<std::uint32_t> tris;
    EXPECT_TRUE(triangulate_poly(c.poly, tris)) << c.name;
    expect_exact_cover(c.name, c.poly, tris, true);
  }
}

TEST(poly_triangles_test, PolysInAnyPlaneKeepTheirWinding) {
  // The L shape turned into tilted planes facing each way along each axis.
  std::vector<vec3> l = flat({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
  struct {
    std::string name;
    vec3 (*place)(vec3);
  } planes[] = {
      {"facing +Z tilted", [](vec3 p) { return vec3{p.x, p.y, 0.3 * p.x}; }},
      {"facing -Z", [](vec3 p) { return vec3{p.y, p.x, 1.0}; }},
      {"facing +X", [](vec3 p) { return vec3{0.2 * p.y, p.x, p.y}; }},
      {"facing -Y", [](vec3 p) { return vec3{p.x, 0.5 * p.x, p.y}; }},
  };
  for (auto& pl : planes) {
    std::vector<vec3> poly;
    for (vec3 p : l) poly.push_back(pl.place(p));
    std::vector<std::uint32_t> tris;
    EXPECT_TRUE(triangulate_poly(poly, tris)) << pl.name;
    expect_exact_cover(pl.name, poly, tris, false);
  }
}

TEST(poly_triangles_test, PolygonsThatAreNotSimpleGetAFan) {
  struct {
    std::string name;
    std::vector<vec3> poly;
  } cases[] = {
      {"bow tie", flat({{0, 0}, {1, 1}, {1, 0}, {0, 1}})},
      {"all corners on a line", flat({{0, 0}, {1, 0}, {2, 0}, {3, 0}})},
      {"a corner repeated", flat({{0, 0}, {1, 0}, {1, 0}, {1, 1}})},
      {"an edge folding back", flat({{0, 0}, {2, 0}, {1, 0}, {1, 1}})},
      {"a corner touching an edge", flat({{0, 0}, {2, 0}, {2, 2}, {1, 0}, {0, 2}})},
      {"two corners", flat({{0, 0}, {1, 0}})},
  };
  for (auto& c : cases) {
    std::vector<std::uint32_t> tris{99};
    EXPECT_FALSE(triangulate_poly(c.poly, tris)) << c.name;
    std::vector<std::uint32_t> fan;
    for (std::uint32_t i = 1; i + 1 < c.poly.size(); i++) fan.insert(fan.end(), {0, i, i + 1});
    EXPECT_EQ(tris, fan) << c.name;
  }
}
