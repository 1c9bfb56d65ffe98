// The shared generator frame: refused values, solids too large for an
// object (also from overflowing counts) and growth capped at the model's
// limit. Nothing is ever half added. The journal warning's answers are
// tests/app/generator_warning_test.cpp.
#include <climits>
#include <cmath>
#include <functional>
#include <limits>

#include "model/vertex_limit.h"
#include "generators/globe.h"
#include "generators/parametric_solids.h"
#include "generators/polyhedra.h"
#include "model/core_settings.h"
#include "model/journal.h"
#include "model/vertices.h"
#include "support/core_fixture.h"

namespace {

// The current object as start-up leaves it: empty, room for 500 vertices.
class generator_frame_test : public core_fixture {
 protected:
  void SetUp() override {
    core_fixture::SetUp();
    set_current_object(new_object(500));
    new_console();
  }

  static object* current() { return object_list.current_object; }
  std::string new_console() { return console_since(console_mark); }

  void add_plain_vertices(int n) {
    for (int i = 0; i < n; i++) ASSERT_NE(add_vertex(current(), vec3{double(i), 0, 0}, nullptr, nullptr, 0, 1), nullptr);
  }

 private:
  size_t console_mark = 0;
};

TEST_F(generator_frame_test, RefusedValuesAddNothingAndSayWhichField) {
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    std::function<status_code()> generate;
    const char* line;
  } cases[] = {
      {[] { return generate_globe(1, 1, 8); }, "Rings must be at least 2\n"},
      {[] { return generate_globe(1, 4, 2); }, "Segments must be at least 3\n"},
      {[] { return generate_torus(2, 1, 2, 8); }, "Tube points must be at least 3\n"},
      {[] { return generate_torus(2, 1, 8, -5); }, "Rings must be at least 3\n"},
      {[] { return generate_cylinder(1, 1, 2, caps_fan); }, "Segments must be at least 3\n"},
      {[] { return generate_cone(1, 1, INT_MIN, caps_off); }, "Segments must be at least 3\n"},
      {[=] { return generate_globe(inf, 4, 8); }, "Radius must lie between -1e+30 and 1e+30\n"},
      {[] { return generate_torus(2, std::nan(""), 4, 4); }, "Minor radius must lie between -1e+30 and 1e+30\n"},
      {[] { return generate_cylinder(1, -2e30, 4, caps_off); }, "Height must lie between -1e+30 and 1e+30\n"},
      {[=] { return generate_box(1, 1, -inf); }, "Depth must lie between -1e+30 and 1e+30\n"},
      {[] { return generate_polyhedron(solid_cube, 1e300, size_edge); }, "Size must lie between -1e+30 and 1e+30\n"},
  };
  const int16_t changes = current()->unsaved_changes;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(c.generate(), gen_refused);
    EXPECT_EQ(new_console(), c.line);
  }
  EXPECT_EQ(current()->vertices, 0);
  EXPECT_EQ(current()->polys, 0);
  EXPECT_EQ(current()->unsaved_changes, changes);
}

TEST_F(generator_frame_test, GrowthStopsAtTheModelsLimit) {
  add_plain_vertices(700);  // the array has grown from 500 to 750
  new_console();
  ASSERT_EQ(current()->vertex_max, 750);
  set_undo_active(current(), 0);
  ASSERT_EQ(generate_globe(1, 2, 59), st_ok);  // 61 vertices: every slot but the spare one
  EXPECT_EQ(new_console(), " (increased vertex space to 762)\n");
  EXPECT_EQ(current()->vertex_max, max_vertices());
  EXPECT_EQ(current()->vertices, 761);
  EXPECT_EQ(generate_polyhedron(solid_tetrahedron, 1, size_edge), st_out_of_memory);
  EXPECT_EQ(current()->vertices, 761);
}

TEST_F(generator_frame_test, ASolidThatCannotFitFailsWithNothingAdded) {
  add_plain_vertices(749);  // as many as single additions can reach
  new_console();
  const int16_t changes = current()->unsaved_changes;
  EXPECT_EQ(generate_polyhedron(solid_rhombic_dodecahedron, 1, size_edge), st_out_of_memory);
  EXPECT_EQ(new_console(), "Object newobject currently has 749 vertices,\n not enough memory for 15 more vertices!\n");
  // Counts whose product passes any 32-bit integer must not wrap round.
  EXPECT_EQ(generate_torus(2, 1, INT_MAX, INT_MAX), st_out_of_memory);
  EXPECT_EQ(generate_globe(1, INT_MAX, 65536), st_out_of_memory);
  EXPECT_EQ(generate_cylinder(1, 1, INT_MAX, caps_fan), st_out_of_memory);
  // Fan caps' centre vertices count: 12 ring vertices would fit, 14 do not.
  EXPECT_EQ(generate_cylinder(1, 1, 6, caps_fan), st_out_of_memory);
  EXPECT_EQ(generate_cone(1, 1, 12, caps_fan), st_out_of_memory);
  EXPECT_EQ(current()->vertices, 749);
  EXPECT_EQ(current()->polys, 0);
  EXPECT_EQ(current()->unsaved_changes, changes);
  EXPECT_EQ(current()->undo_active, 1);  // no journal warning came first
  EXPECT_EQ(generate_polyhedron(solid_icosahedron, 1, size_edge), st_ok);  // 761 in use
}

}  // namespace
