// Every generator makes a closed surface: each edge belongs to exactly two
// faces. The faces point away from the solid's centre (for the torus, from
// its tube's centre line), except those whose corner order is fixed the other
// way: the globe's top fan, the cylinder's sides and top cap, the cone's cap.
// Those solids are two-sided, so they look the same either way.
#include <cmath>
#include <functional>
#include <map>
#include <utility>

#include "generators/globe.h"
#include "generators/parametric_solids.h"
#include "generators/polyhedra.h"
#include "generators/solid_builder.h"
#include "generators/solid_fixture.h"

namespace {

using closed_solids_test = solid_fixture;

struct solid_case {
  const char* name;
  std::function<void()> make;
  // The point a face must point away from, given the face's centre.
  std::function<vec3(vec3)> inside = [](vec3) { return vec3{}; };
  // Faces that point inwards by their fixed corner order.
  std::function<bool(size_t face, size_t faces)> inward = [](size_t, size_t) { return false; };
};

// For a torus of major radius 3 about the Y axis: the tube's centre nearest p.
vec3 tube_centre(vec3 p) {
  const double r = std::hypot(p.x, p.z);
  return vec3{3 * p.x / r, 0, 3 * p.z / r};
}

std::vector<solid_case> all_solids() {
  std::vector<solid_case> cases;
  using maker = void (*)(double, int, int);
  static const maker makers[] = {make_tetrahedron,  make_octahedron,           make_cube,          make_icosahedron,
                                 make_dodecahedron, make_rhombic_dodecahedron, make_cuboctahedron};
  for (int type = 0; type < solid_type_count; type++)
    for (int mode : {size_edge, size_radius})
      cases.push_back({solid_name(type), [=] { makers[type](1.5, mode, style_plain); }});
  const int m = 7;
  cases.push_back({"globe", [] { make_globe(2, 5, m, style_both_sides); }, solid_case{}.inside,
                   [](size_t f, size_t) { return f < m; }});
  cases.push_back({"globe of two rings", [] { make_globe(2, 2, m, style_both_sides); }, solid_case{}.inside,
                   [](size_t f, size_t) { return f < m; }});
  cases.push_back({"torus", [] { make_torus(3, 1, 5, 9, style_both_sides); }, tube_centre});
  cases.push_back({"cylinder, one-polygon caps", [] { make_cylinder(1, 3, m, 1, 0, style_both_sides); },
                   solid_case{}.inside, [](size_t f, size_t all) { return f < m || f == all - 1; }});
  cases.push_back({"cylinder, fan caps", [] { make_cylinder(1, 3, m, 1, 1, style_both_sides); },
                   solid_case{}.inside, [](size_t f, size_t all) { return f < m || f >= all - m; }});
  cases.push_back({"cone, one-polygon cap", [] { make_cone(2, 1, m, 1, 0, style_both_sides); },
                   solid_case{}.inside, [](size_t f, size_t) { return f >= m; }});
  cases.push_back({"cone, fan cap", [] { make_cone(2, 1, m, 1, 1, style_both_sides); }, solid_case{}.inside,
                   [](size_t f, size_t) { return f >= m; }});
  cases.push_back({"box", [] { make_box(1, 2, 3, style_both_sides); }});
  return cases;
}

TEST_F(closed_solids_test, EveryEdgeHasTwoFacesAndFacesPointOutwards) {
  for (const solid_case& c : all_solids()) {
    SCOPED_TRACE(c.name);
    empty_object(obj);
    c.make();
    const solid_reading s = solid();
    ASSERT_FALSE(s.faces.empty());
    std::map<std::pair<int, int>, int> edge_faces;
    for (size_t i = 0; i < s.faces.size(); i++) {
      const solid_face& f = s.faces[i];
      const size_t n = f.corners.size();
      for (size_t k = 0; k < n; k++) {
        const int a = f.corners[k], b = f.corners[(k + 1) % n];
        edge_faces[{std::min(a, b), std::max(a, b)}]++;
      }
      const double outward = dot(f.normal, f.center - c.inside(f.center));
      if (c.inward(i, s.faces.size())) EXPECT_LT(outward, 0) << "face " << i;
      else EXPECT_GT(outward, 0) << "face " << i;
    }
    for (const auto& [edge, count] : edge_faces)
      EXPECT_EQ(count, 2) << "edge " << edge.first << "-" << edge.second;
  }
}

}  // namespace
