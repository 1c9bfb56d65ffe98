// The globe: positions, face order and counts, and the fan-only globe of
// two rings.
#include <cmath>

#include "generators/globe.h"
#include "generators/solid_builder.h"
#include "generators/solid_fixture.h"

namespace {

using globe_test = solid_fixture;

// With three rings the solid has two pole vertices and two vertex rings between them. The rings
// lie at 60 and 120 degrees from the top pole, so they sit at y = 0.5 and y = -0.5 with radius
// √3/2.
TEST_F(globe_test, ThreeRingsOfFourSegments) {
  make_globe(1.0, 3, 4, style_both_sides);
  const solid_reading s = solid();
  // 10 = 2 poles + (3 - 1) rings × 4 segments.
  ASSERT_EQ(s.vertices.size(), 10u);
  const double c = std::sqrt(3.0) / 2;
  // Slots 0 and 1 are the poles. The upper ring follows in slots 2..5 and the lower ring in 6..9,
  // each starting on +x and turning toward +z.
  const vec3 want[] = {{0, 1, 0},      {0, -1, 0},      {c, 0.5, 0},    {0, 0.5, c},  {-c, 0.5, 0},
                       {0, 0.5, -c},   {c, -0.5, 0},    {0, -0.5, c},   {-c, -0.5, 0}, {0, -0.5, -c}};
  for (int i = 0; i < 10; i++) expect_near(s.vertices[i], want[i]);
  // 12 = 4 triangles around the top pole + (3 - 2) × 4 band quads + 4 triangles around the bottom
  // pole.
  ASSERT_EQ(s.faces.size(), 12u);
  const std::vector<int> expected[] = {
      {0, 2, 3}, {0, 3, 4}, {0, 4, 5}, {0, 5, 2},  // around the top pole
      {2, 3, 7, 6}, {3, 4, 8, 7}, {4, 5, 9, 8}, {5, 2, 6, 9},
      {1, 6, 7}, {1, 7, 8}, {1, 8, 9}, {1, 9, 6},  // around the bottom pole
  };
  for (int i = 0; i < 12; i++) {
    EXPECT_EQ(s.faces[i].corners, expected[i]) << "face " << i;
    EXPECT_EQ(s.faces[i].flags, pf_both_sides);
  }
}

// Two rings leave a single vertex ring on the equator. That gives 2 + 5 = 7 vertices and only the
// two fans of 5 triangles each.
TEST_F(globe_test, TwoRingsMakeTwoFansAndNoBand) {
  make_globe(2.0, 2, 5, style_plain);
  const solid_reading s = solid();
  ASSERT_EQ(s.vertices.size(), 7u);
  expect_near(s.vertices[2], {2, 0, 0});  // the one ring lies on the equator
  ASSERT_EQ(s.faces.size(), 10u);
  for (const solid_face& f : s.faces) {
    EXPECT_EQ(f.corners.size(), 3u);
    EXPECT_EQ(f.flags, 0);
  }
  // Faces 4 and 9 are the last triangle of each fan, closing from ring slot 6 back to the ring's
  // first slot 2.
  EXPECT_EQ(s.faces[4].corners, corners({0, 6, 2}));
  EXPECT_EQ(s.faces[9].corners, corners({1, 6, 2}));
}

// 4 rings of 8: 2 + 3 × 8 = 26 vertices, 8 + 8 fan triangles + 2 × 8 band quads = 32 faces, 16 of
// them quads.
TEST_F(globe_test, AnnouncedCountsMatchWhatIsAdded) {
  EXPECT_EQ(globe_counts(4, 8).vertices, 26);
  EXPECT_EQ(globe_counts(4, 8).faces, 32);
  make_globe(1.0, 4, 8, style_both_sides);
  EXPECT_EQ(obj->vertices, 26);
  EXPECT_EQ(obj->polys, 32);
  EXPECT_EQ(obj->quads, 16);
}

// One ring or two segments are each refused, so neither call adds anything.
TEST_F(globe_test, TooFewRingsOrSegmentsAddNothing) {
  make_globe(1.0, 1, 8, style_both_sides);
  make_globe(1.0, 4, 2, style_both_sides);
  EXPECT_EQ(obj->vertices, 0);
  EXPECT_EQ(obj->polys, 0);
}

}  // namespace
