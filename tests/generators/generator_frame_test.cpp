// The shared generator frame: refused values, solids too large for an
// object (also from overflowing counts), growth capped at the model's
// limit, and the journal warning's two answers. Nothing is ever half added.
#include <climits>
#include <cmath>
#include <functional>
#include <limits>

#include "model/vertex_limit.h"
#include "views/editor_state.h"
#include "app/settings.h"
#include "generators/globe.h"
#include "generators/parametric_solids.h"
#include "generators/polyhedra.h"
#include "model/core_settings.h"
#include "model/journal.h"
#include "model/vertices.h"
#include "support/app_session.h"

namespace {

class generator_frame_test : public app_session {
 protected:
  void SetUp() override {
    app_session::SetUp();
    ASSERT_NO_FATAL_FAILURE(start_ok());
  }

  void add_plain_vertices(int n) {
    for (int i = 0; i < n; i++) ASSERT_NE(add_vertex(current(), vec3{double(i), 0, 0}, nullptr, nullptr, 0, 1), nullptr);
  }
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

TEST_F(generator_frame_test, JournalWarningCancelledAddsNothing) {
  hl_queue_gadget_click("warn_overflow", 2);
  EXPECT_EQ(generate_torus(2, 1, 6, 6), gen_cancelled);
  EXPECT_EQ(current()->vertices, 0);
  EXPECT_EQ(current()->undo_active, 1);
  hl_queue_gadget_click("warn_overflow", 1);
  EXPECT_EQ(generate_torus(2, 1, 6, 6), st_ok);
  EXPECT_EQ(current()->vertices, 36);
  EXPECT_EQ(current()->polys, 36);
  EXPECT_EQ(current()->undo_active, 0);
}

TEST_F(generator_frame_test, AnnouncedCountsDecideTheJournalWarning) {
  // journal_fits wants 67 bytes per vertex and 5 per face, plus two
  // vertex records to spare; one byte less and the warning comes.
  const struct {
    const char* what;
    std::function<status_code()> generate;
    int vertices, faces;
  } cases[] = {
      {"globe of 4 rings and 8 segments", [] { return generate_globe(1, 4, 8); }, 26, 32},
      {"icosahedron", [] { return generate_polyhedron(solid_icosahedron, 1, size_edge); }, 12, 20},
      {"cylinder without caps", [] { return generate_cylinder(1, 1, 4, caps_off); }, 8, 6},
      {"cylinder with fan caps", [] { return generate_cylinder(1, 1, 4, caps_fan); }, 10, 12},
      {"cone with fan cap", [] { return generate_cone(1, 1, 4, caps_fan); }, 6, 8},
      {"torus", [] { return generate_torus(2, 1, 4, 3); }, 12, 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const int needed = 67 * c.vertices + 5 * c.faces + 2 * 67;
    core_settings.action_buf = static_cast<int16_t>(needed);
    set_current_object(new_object(500));
    hl_queue_gadget_click("warn_overflow", 2);
    EXPECT_EQ(c.generate(), gen_cancelled);
    EXPECT_EQ(hl_pending(), 0u);
    core_settings.action_buf = static_cast<int16_t>(needed + 1);
    set_current_object(new_object(500));
    EXPECT_EQ(c.generate(), st_ok);  // no warning: nothing is queued to answer it
    EXPECT_EQ(current()->vertices, c.vertices);
  }
}

TEST_F(generator_frame_test, AnotherObjectMadeCurrentDuringTheWarningGetsNothing) {
  object* first = current();
  object* second = new_object(500);
  set_current_object(first);
  // While the warning waits, the user picks the second object's row (the
  // list's second row) in the object list window, then goes on.
  const int y = ui_row_y(editor.display, 1 + 3) + editor.display->line_height / 2;
  hl_queue_click("object_list", 20, y);
  hl_queue_gadget_click("warn_overflow", 1);
  EXPECT_EQ(generate_torus(2, 1, 6, 6), gen_cancelled);
  EXPECT_EQ(current(), second);
  EXPECT_EQ(first->vertices, 0);
  EXPECT_EQ(second->vertices, 0);
}

}  // namespace

namespace {

TEST_F(generator_frame_test, ObjectDeletedDuringTheWarningGetsNothing) {
  object* second = new_object(500);
  // While the warning waits, the user deletes the current object in the
  // object list window, then goes on.
  hl_queue_gadget_click("object_list", 2);
  hl_queue_gadget_click("warn_overflow", 1);
  EXPECT_EQ(generate_torus(2, 1, 6, 6), gen_cancelled);
  EXPECT_EQ(current(), second);
  EXPECT_EQ(second->vertices, 0);
  EXPECT_EQ(object_count(), 1);
}

}  // namespace
