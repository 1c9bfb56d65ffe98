// The seven polyhedra: positions in both size modes, counts and face order,
// flags and colour, numbering after existing vertices and one-step undo.
#include <cmath>

#include "generators/polyhedra.h"
#include "generators/solid_builder.h"
#include "generators/solid_fixture.h"
#include "model/core_settings.h"
#include "model/journal.h"
#include "model/vertices.h"

namespace {

using polyhedra_test = solid_fixture;

using maker = void (*)(double, int, int);
// make_alone indexes this table by solid type number, so its order has to match the solid_* values
// the tests pass as indexes.
const maker makers[] = {make_tetrahedron,  make_octahedron,           make_cube,          make_icosahedron,
                        make_dodecahedron, make_rhombic_dodecahedron, make_cuboctahedron};

// Emptying first makes the reading hold only this solid, numbered from slot 0. style_plain leaves
// every face's flags at 0.
solid_reading make_alone(int type, double size, int mode) {
  object* o = object_list.current_object;
  empty_object(o);
  makers[type](size, mode, style_plain);
  return read_solid(o);
}

TEST_F(polyhedra_test, TetrahedronOfEdgeOne) {
  const solid_reading s = make_alone(solid_tetrahedron, 1.0, size_edge);
  ASSERT_EQ(s.vertices.size(), 4u);
  expect_near(s.vertices[0], {0, -0.612372, 0});
  expect_near(s.vertices[1], {-0.5, 0.204124, -0.288675});
  expect_near(s.vertices[2], {0.5, 0.204124, -0.288675});
  expect_near(s.vertices[3], {0, 0.204124, 0.577350});
  // All six vertex pairs are checked, so every edge has length 1.
  for (int i = 0; i < 4; i++)
    for (int j = i + 1; j < 4; j++) EXPECT_NEAR(distance(s.vertices[i], s.vertices[j]), 1.0, 1e-12);
  ASSERT_EQ(s.faces.size(), 4u);
  EXPECT_EQ(s.faces[0].corners, corners({0, 1, 2}));
  EXPECT_EQ(s.faces[3].corners, corners({1, 3, 2}));
}

// The face sizes are compared in making order; the cuboctahedron makes its six squares before its
// eight triangles.
TEST_F(polyhedra_test, CountsNamesAndFaceSizesFollowTheTable) {
  const struct {
    const char* name;
    size_t vertices;
    std::vector<int> face_sizes;  // in the order the faces are made
  } cases[] = {
      {"Tetrahedron", 4, std::vector<int>(4, 3)},
      {"Octahedron", 6, std::vector<int>(8, 3)},
      {"Cube", 8, std::vector<int>(6, 4)},
      {"Icosahedron", 12, std::vector<int>(20, 3)},
      {"Pentagonal Dodecahedron", 20, std::vector<int>(12, 5)},
      {"Rhombic Dodecahedron", 14, std::vector<int>(12, 4)},
      {"Cuboctahedron", 12, {4, 4, 4, 4, 4, 4, 3, 3, 3, 3, 3, 3, 3, 3}},
  };
  for (int type = 0; type < solid_type_count; type++) {
    SCOPED_TRACE(cases[type].name);
    EXPECT_STREQ(solid_name(type), cases[type].name);
    const solid_reading s = make_alone(type, 1.0, size_edge);
    EXPECT_EQ(s.vertices.size(), cases[type].vertices);
    EXPECT_EQ(solid_counts(type).vertices, static_cast<int64_t>(s.vertices.size()));
    EXPECT_EQ(solid_counts(type).faces, static_cast<int64_t>(s.faces.size()));
    std::vector<int> sizes;
    for (const solid_face& f : s.faces) sizes.push_back(static_cast<int>(f.corners.size()));
    EXPECT_EQ(sizes, cases[type].face_sizes);
  }
  // A type one past the last has no name, and a negative type counts zero vertices.
  EXPECT_EQ(solid_name(solid_type_count), nullptr);
  EXPECT_EQ(solid_counts(-1).vertices, 0);
}

TEST_F(polyhedra_test, EdgeModeMakesEveryEdgeTheSize) {
  // The dodecahedron's size is half the edge of its inscribed cube instead.
  const double size = 2.5;
  for (int type : {0, 1, 2, 3, 5, 6}) {
    SCOPED_TRACE(solid_name(type));
    const solid_reading s = make_alone(type, size, size_edge);
    // Every side of every face is checked, including the closing side from the last corner back to
    // the first.
    for (const solid_face& f : s.faces)
      for (size_t i = 0; i < f.corners.size(); i++)
        EXPECT_NEAR(distance(s.vertices[f.corners[i]], s.vertices[f.corners[(i + 1) % f.corners.size()]]), size,
                    1e-9);
  }
}

TEST_F(polyhedra_test, RadiusModePutsTheVerticesOnTheSphere) {
  for (int type = 0; type < solid_type_count; type++) {
    SCOPED_TRACE(solid_name(type));
    const solid_reading s = make_alone(type, 1.0, size_radius);
    for (size_t i = 0; i < s.vertices.size(); i++) {
      // The rhombic dodecahedron's eight cube vertices lie further in.
      const bool inner = type == solid_rhombic_dodecahedron && i >= 6;
      // Distance is measured from the origin, {}.
      EXPECT_NEAR(distance(s.vertices[i], {}), inner ? std::sqrt(3.0) / 2 : 1.0, 1e-12) << "vertex " << i;
    }
  }
}

TEST_F(polyhedra_test, DodecahedronHoldsItsCubeAndHasEdgesOfTwoOverPhi) {
  const solid_reading s = make_alone(solid_dodecahedron, 1.0, size_edge);
  const vec3 cube[] = {{1, 1, 1},  {1, 1, -1},  {1, -1, 1},  {1, -1, -1},
                       {-1, 1, 1}, {-1, 1, -1}, {-1, -1, 1}, {-1, -1, -1}};
  // The tolerance of 1e-15 asks for the cube corners to be ±1 almost exactly in slots 12..19.
  // Every pentagon side is then 2/φ ≈ 2 × 0.618034 ≈ 1.236068.
  for (int i = 0; i < 8; i++) expect_near(s.vertices[12 + i], cube[i], 1e-15);
  for (const solid_face& f : s.faces)
    for (int i = 0; i < 5; i++)
      EXPECT_NEAR(distance(s.vertices[f.corners[i]], s.vertices[f.corners[(i + 1) % 5]]), 1.236068, 1e-6);
}

// Exact equality is demanded: for this solid edge length and radius are the same, so a size of 3
// puts (-3/√2, -3/√2, 0) at distance 3 from the origin.
TEST_F(polyhedra_test, CuboctahedronIsTheSameInBothModes) {
  const solid_reading edge = make_alone(solid_cuboctahedron, 3.0, size_edge);
  const solid_reading radius = make_alone(solid_cuboctahedron, 3.0, size_radius);
  for (size_t i = 0; i < edge.vertices.size(); i++) EXPECT_EQ(edge.vertices[i], radius.vertices[i]);
  expect_near(edge.vertices[0], {-3 / std::sqrt(2.0), -3 / std::sqrt(2.0), 0});
  expect_near(edge.vertices[11], {3 / std::sqrt(2.0), 3 / std::sqrt(2.0), 0});
}

// Ten vertices exist first, so the icosahedron fills slots 10..21. A base of 10 turns its corners
// back into the solid's own numbers.
TEST_F(polyhedra_test, SolidsAreNumberedAfterExistingVerticesAndUndoneInOneStep) {
  for (int i = 0; i < 10; i++) ASSERT_NE(add_vertex(obj, vec3{double(i), 0, 0}, nullptr, nullptr, 0, 1), nullptr);
  core_settings.current_colour = rgb{10, 20, 30};
  ASSERT_EQ(generate_polyhedron(solid_icosahedron, 1.0, size_edge), st_ok);
  ASSERT_EQ(obj->vertices, 22);
  const solid_reading s = read_solid(obj, 10);
  EXPECT_EQ(s.faces.size(), 20u);
  EXPECT_EQ(s.faces[0].corners, corners({5, 1, 3}));  // numbers count from slot 10
  for (const solid_face& f : s.faces) {
    EXPECT_EQ(f.flags, 0);
    // Every face takes the current colour, here set to 10, 20, 30.
    EXPECT_EQ(f.color, (rgb{10, 20, 30}));
  }
  // The first icosahedron vertex at edge 1 is (0.5, 0, φ/2), with φ/2 = (1 + √5)/4.
  expect_near(s.vertices[0], {0.5, 0, (1 + std::sqrt(5.0)) / 4});
  // One undo removes all 12 vertices and 20 faces and keeps the ten earlier vertices; one redo
  // brings back the whole solid.
  undo(obj);
  EXPECT_EQ(obj->vertices, 10);
  EXPECT_EQ(obj->polys, 0);
  redo(obj);
  EXPECT_EQ(obj->vertices, 22);
  EXPECT_EQ(obj->polys, 20);
}

}  // namespace
