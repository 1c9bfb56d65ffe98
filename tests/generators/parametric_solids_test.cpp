// The torus, cylinder, cone and box: their first vertices and their first
// and last faces, cap kinds, announced counts and face flags.
#include <cmath>

#include "generators/parametric_solids.h"
#include "generators/polyhedra.h"
#include "generators/solid_builder.h"
#include "generators/solid_fixture.h"
#include "model/journal.h"

namespace {

using parametric_solids_test = solid_fixture;

// Four points around the tube and three rings around the axis give 12 vertices and 12 quads. The
// first ring lies in the xy plane at x = 2 ± 0.5, going outside, top, inside, bottom. The last
// face wraps both indices, joining ring 2 (slots 8..11) back to ring 0.
TEST_F(parametric_solids_test, TorusOfFourPointsAndThreeRings) {
  make_torus(2.0, 0.5, 4, 3, style_both_sides);
  const solid_reading s = solid();
  ASSERT_EQ(s.vertices.size(), 12u);
  expect_near(s.vertices[0], {2.5, 0, 0});
  expect_near(s.vertices[1], {2, 0.5, 0});
  expect_near(s.vertices[2], {1.5, 0, 0});
  expect_near(s.vertices[3], {2, -0.5, 0});
  ASSERT_EQ(s.faces.size(), 12u);
  EXPECT_EQ(s.faces.front().corners, corners({0, 1, 5, 4}));
  EXPECT_EQ(s.faces.back().corners, corners({11, 8, 0, 3}));
  EXPECT_EQ(s.faces.back().flags, pf_both_sides);
}

// Holds the vertex count expected for each cap kind and the last two faces made, in the order they
// were made.
struct cap_case {
  const char* what;
  bool cone;
  cap_kind caps;
  size_t vertices;
  std::vector<std::vector<int>> last_faces;
};

// Cylinder fans add a centre at each end, so 8 + 2 = 10 vertices, with slot 9 the top centre. A
// cone fan adds one centre, slot 5, to the apex and its four ring slots.
TEST_F(parametric_solids_test, CylinderAndConeCaps) {
  const cap_case cases[] = {
      {"cylinder, caps off", false, caps_off, 8, {{2, 3, 7, 6}, {3, 0, 4, 7}}},
      {"cylinder, one polygon", false, caps_polygon, 8, {{0, 1, 2, 3}, {4, 5, 6, 7}}},
      {"cylinder, fans", false, caps_fan, 10, {{6, 7, 9}, {7, 4, 9}}},
      {"cone, caps off", true, caps_off, 5, {{0, 3, 4}, {0, 4, 1}}},
      {"cone, one polygon", true, caps_polygon, 5, {{0, 4, 1}, {1, 2, 3, 4}}},
      {"cone, fan", true, caps_fan, 6, {{5, 3, 4}, {5, 4, 1}}},
  };
  for (const cap_case& c : cases) {
    SCOPED_TRACE(c.what);
    empty_object(obj);
    // The makers take two flags. caps_off gives 0,0, caps_polygon gives 1,0 and caps_fan gives
    // 1,1.
    const int caps = c.caps != caps_off, fan = c.caps == caps_fan;
    if (c.cone) make_cone(1.0, 2.0, 4, caps, fan, style_both_sides);
    else make_cylinder(1.0, 2.0, 4, caps, fan, style_both_sides);
    const solid_reading s = solid();
    ASSERT_EQ(s.vertices.size(), c.vertices);
    const solid_size announced = c.cone ? cone_counts(4, c.caps) : cylinder_counts(4, c.caps);
    EXPECT_EQ(announced.vertices, static_cast<int64_t>(c.vertices));
    // The announced face count need only be no smaller than what is made, while the vertex count
    // has to match exactly.
    EXPECT_LE(static_cast<int64_t>(s.faces.size()), announced.faces);
    ASSERT_GE(s.faces.size(), 2u);
    EXPECT_EQ(s.faces[s.faces.size() - 2].corners, c.last_faces[0]);
    EXPECT_EQ(s.faces.back().corners, c.last_faces[1]);
  }
}

// A height of 2 puts ring 0 at y = -1 and ring 1 at y = +1. Each ring starts on +x and turns
// toward +z.
TEST_F(parametric_solids_test, CylinderRingsRunFromTheBottom) {
  make_cylinder(1.0, 2.0, 4, 0, 0, style_both_sides);
  const solid_reading s = solid();
  const vec3 want[] = {{1, -1, 0}, {0, -1, 1}, {-1, -1, 0}, {0, -1, -1}, {1, 1, 0}, {0, 1, 1}, {-1, 1, 0}, {0, 1, -1}};
  for (int i = 0; i < 8; i++) expect_near(s.vertices[i], want[i], 1e-12);
  ASSERT_EQ(s.faces.size(), 4u);
  EXPECT_EQ(s.faces[0].corners, corners({0, 1, 5, 4}));
}

// Apex slot 0 sits at -height/2, the ring in slots 1..4 at +height/2, and the fan centre slot 5 at
// the ring's height.
TEST_F(parametric_solids_test, ConeApexBelowItsRing) {
  make_cone(1.0, 2.0, 4, 1, 1, style_both_sides);
  const solid_reading s = solid();
  expect_near(s.vertices[0], {0, -1, 0});
  expect_near(s.vertices[1], {1, 1, 0});
  expect_near(s.vertices[5], {0, 1, 0});
}

TEST_F(parametric_solids_test, OnePolygonCapsTooLargeForAPolyBecomeFans) {
  set_undo_active(obj, 0);  // far beyond what the journal holds
  // 80 corners is the largest polygon cap accepted; 81 falls back to fans, and caps_off is left
  // alone.
  EXPECT_EQ(caps_that_fit(80, caps_polygon), caps_polygon);
  EXPECT_EQ(caps_that_fit(81, caps_polygon), caps_fan);
  EXPECT_EQ(caps_that_fit(81, caps_off), caps_off);
  ASSERT_EQ(generate_cylinder(1.0, 1.0, 100, caps_polygon), st_ok);
  EXPECT_EQ(console(), "Caps of 100 corners are more than a poly may have (80): making fan caps\n");
  // 100 segments with fans: 200 ring vertices + 2 centres = 202; 100 side quads + 2 × 100 fan
  // triangles = 300 faces.
  EXPECT_EQ(obj->vertices, 202);
  EXPECT_EQ(obj->polys, 300);
  // No face has more than four corners, so no 100-corner cap was made.
  for (const poly* p = obj->poly; p; p = p->next) EXPECT_LE(p->n, 4);
  empty_object(obj);
  ASSERT_EQ(generate_cone(1.0, 1.0, 81, caps_polygon), st_ok);
  // Cone of 81: apex + 81 ring + centre = 83 vertices; 81 side triangles + 81 fan triangles = 162.
  EXPECT_EQ(obj->vertices, 83);
  EXPECT_EQ(obj->polys, 162);
}

TEST_F(parametric_solids_test, BoxIsTwoSidedWhereTheCubeIsPlain) {
  // The sizes are full extents, so the half extents are 1, 2 and 3. The first vertex is the
  // all-positive corner and the last the all-negative one.
  ASSERT_EQ(generate_box(2, 4, 6), st_ok);
  solid_reading s = solid();
  ASSERT_EQ(s.vertices.size(), 8u);
  expect_near(s.vertices.front(), {1, 2, 3});
  expect_near(s.vertices.back(), {-1, -2, -3});
  EXPECT_EQ(s.faces.front().corners, corners({0, 1, 5, 4}));
  EXPECT_EQ(s.faces.back().corners, corners({7, 3, 2, 6}));
  for (const solid_face& f : s.faces) EXPECT_EQ(f.flags, pf_both_sides);
  empty_object(obj);
  // A cube of edge 2 has its corners at ±1 but plain flags, unlike the box.
  ASSERT_EQ(generate_polyhedron(solid_cube, 2, size_edge), st_ok);
  s = solid();
  expect_near(s.vertices.front(), {1, 1, 1});
  for (const solid_face& f : s.faces) EXPECT_EQ(f.flags, 0);
}

// Only finiteness is asserted, both for positions and for face normals, including faces of zero
// area.
TEST_F(parametric_solids_test, ZeroAndNegativeSizesGiveFlatOrMirroredSolids) {
  ASSERT_EQ(generate_torus(1.0, 0.0, 4, 4), st_ok);  // a flat ring of coincident points
  ASSERT_EQ(generate_cylinder(-1.0, 0.0, 4, caps_fan), st_ok);
  ASSERT_EQ(generate_box(-2, 0, 2), st_ok);
  for (int i = 0; i < obj->vertices; i++) {
    EXPECT_TRUE(std::isfinite(obj->vertex[i].position.x + obj->vertex[i].position.y + obj->vertex[i].position.z));
  }
  for (const poly* p = obj->poly; p; p = p->next)
    EXPECT_TRUE(std::isfinite(p->normal.x + p->normal.y + p->normal.z));
}

// Each call is refused: the torus with 2 points and with 2 rings, the cylinder with 2 segments,
// and the cone with 0.
TEST_F(parametric_solids_test, TooFewPointsOrSegmentsAddNothing) {
  make_torus(2, 1, 2, 8, style_both_sides);
  make_torus(2, 1, 8, 2, style_both_sides);
  make_cylinder(1, 1, 2, 1, 1, style_both_sides);
  make_cone(1, 1, 0, 1, 0, style_both_sides);
  EXPECT_EQ(obj->vertices, 0);
  EXPECT_EQ(obj->polys, 0);
}

}  // namespace
