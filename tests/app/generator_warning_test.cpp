// The journal warning while a generator runs: its two answers, the
// announced counts that decide whether it comes, and the current object
// changed or deleted while it waits. Nothing is ever half added.
#include <functional>

#include "generators/globe.h"
#include "generators/parametric_solids.h"
#include "generators/polyhedra.h"
#include "model/core_settings.h"
#include "model/journal.h"
#include "views/editor_state.h"
#include "support/app_session.h"

namespace {

class generator_warning_test : public app_session {
 protected:
  void SetUp() override {
    app_session::SetUp();
    ASSERT_NO_FATAL_FAILURE(start_ok());
  }
};

TEST_F(generator_warning_test, JournalWarningCancelledAddsNothing) {
  core_settings.undo_grow = 0;  // the classic fixed ring and its question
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

TEST_F(generator_warning_test, AnnouncedCountsDecideTheJournalWarning) {
  core_settings.undo_grow = 0;  // the classic fixed ring and its question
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

TEST_F(generator_warning_test, AnotherObjectMadeCurrentDuringTheWarningGetsNothing) {
  core_settings.undo_grow = 0;  // the classic fixed ring and its question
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

TEST_F(generator_warning_test, ObjectDeletedDuringTheWarningGetsNothing) {
  core_settings.undo_grow = 0;  // the classic fixed ring and its question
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

namespace {

// The requesters' default globe and torus: no question with the growing
// ring, and one undo takes the whole solid away.
TEST_F(generator_warning_test, DefaultSolidsAskNothingAndUndoWhole) {
  const struct {
    const char* what;
    std::function<status_code()> generate;
  } cases[] = {
      {"globe", [] { return generate_globe(100, 8, 16); }},
      {"torus", [] { return generate_torus(100, 25, 12, 24); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    set_current_object(new_object(500));
    EXPECT_EQ(c.generate(), st_ok);  // a question would stall: nothing is queued
    EXPECT_GT(current()->vertices, 100);
    EXPECT_EQ(current()->undo_active, 1);
    undo(current());
    EXPECT_EQ(current()->vertices, 0);
    EXPECT_EQ(current()->polys, 0);
  }
}

}  // namespace
