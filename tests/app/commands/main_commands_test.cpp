// The main window's object commands on the current object: emptying it
// also starts its journal afresh.
#include <gtest/gtest.h>

#include "model/journal.h"
#include "model/object.h"
#include "model/polys.h"
#include "model/vertices.h"
#include "support/headless_fixture.h"
#include "app/commands/main_commands.h"

namespace {

class main_commands_test : public headless_fixture {
 protected:
  object* obj = nullptr;

  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(headless_fixture::SetUp());
    obj = new_object(500);
    ASSERT_NE(obj, nullptr);
    set_current_object(obj);
  }
};

TEST_F(main_commands_test, EmptyCurrentObjectResetsTheJournal) {
  begin_operation(obj);
  for (int i = 0; i < 3; i++) ASSERT_NE(add_vertex(obj, vec3{double(i), 0, 0}, nullptr, nullptr, 0, 0), nullptr);
  vertex* corners[3] = {&obj->vertex[0], &obj->vertex[1], &obj->vertex[2]};
  add_poly(obj, 3, rgb{1, 2, 3}, corners, 0);
  end_operation(obj);
  begin_operation(obj);
  remove_poly(obj, obj->poly, 0);
  end_operation(obj);
  undo(obj);
  undo(obj);  // the poly's addition is undone: only the journal holds it
  EXPECT_EQ(obj->unsaved_changes, 0);
  EXPECT_EQ(empty_current_object(), 1);
  EXPECT_EQ(obj->unsaved_changes, 0);
  EXPECT_EQ(obj->current_op, obj->oldest_op);
  EXPECT_EQ(obj->current_op, obj->newest_op);
  undo(obj);
  EXPECT_EQ(obj->vertices, 0);
}

}  // namespace
