// The undo journal: the fits test, the operation and action rings, record
// placement at the ring's end, undo and redo of every kind of change, who
// frees removed elements, unsaved changes and the fatal ring error.
#include <gtest/gtest.h>

#include "model/core_settings.h"
#include "model/feedback.h"
#include "model/model_fixture.h"

using journal_test = model_fixture;

TEST_F(journal_test, FitsCountsEveryRecordAgainstTheRingLessTwoUnits) {
  core_settings.undo_grow = 0;  // the classic fixed ring and its question
  EXPECT_EQ(obj->action_bufsize, 2000);
  EXPECT_EQ(journal_fits(obj, 27, 0, 0, 0, 0, 0, 0), 1);  // 1809 bytes
  EXPECT_EQ(journal_fits(obj, 28, 0, 0, 0, 0, 0, 0), 0);  // 1876, not below 1866
  EXPECT_EQ(journal_fits(obj, 0, 90, 90, 0, 90, 93, 0), 1);  // 1815
  EXPECT_EQ(journal_fits(obj, 0, 0, 0, 0, 0, 373, 0), 1);      // 1865
  EXPECT_EQ(journal_fits(obj, 0, 0, 0, 0, 374, 0, 0), 0);      // 1870
  EXPECT_EQ(journal_fits(obj, 0, 0, 0, 64, 0, 0, 0), 1);  // 1856
  EXPECT_EQ(journal_fits(obj, 0, 0, 0, 30, 0, 0, 35), 0);  // 1885
  set_undo_active(obj, 0);
  EXPECT_EQ(journal_fits(obj, 1000, 0, 0, 0, 0, 0, 0), 1);
}

TEST_F(journal_test, AtMost99OperationsCanBeUndone) {
  core_settings.action_buf = 4000;  // room for every move: only the operation ring limits
  obj = new_object(30);
  set_current_object(obj);
  add_vertices(1);
  for (int i = 0; i < 100; i++) {
    begin_operation(obj);
    move_vertex(v(0), vec3{1, 0, 0});
    end_operation(obj);
  }
  EXPECT_EQ(v(0)->position.x, 100);
  int undone = 0;
  while (obj->current_op != obj->oldest_op) {
    undo(obj);
    undone++;
  }
  EXPECT_EQ(undone, 99);
  EXPECT_EQ(v(0)->position.x, 1);
  EXPECT_EQ(obj->unsaved_changes, 1);
}

TEST_F(journal_test, RecordsNearTheRingEndStartAtZero) {
  add_vertices(1);
  // 60 moves fill 0..1740; seven more end at 1943, which leaves fewer than
  // 67 bytes, so the eighth starts at 0 (dropping the first operation).
  begin_operation(obj);
  for (int i = 0; i < 60; i++) move_vertex(v(0), vec3{0, 1, 0});
  end_operation(obj);
  EXPECT_EQ(obj->action_head, 1740);
  begin_operation(obj);
  for (int i = 0; i < 7; i++) move_vertex(v(0), vec3{0, 0, 1});
  EXPECT_EQ(obj->action_head, 1943);
  move_vertex(v(0), vec3{0, 0, 1});
  end_operation(obj);
  EXPECT_EQ(obj->action_head, 29);
  EXPECT_EQ(obj->action_tail, 1740);
  EXPECT_EQ(obj->action[0], act_move_vertex);
  EXPECT_EQ(action_size(obj, 0), 29);
  undo(obj);  // reads its eighth record back from 0
  EXPECT_EQ(v(0)->position, (vec3{0, 60, 0}));
  EXPECT_EQ(obj->current_op, obj->oldest_op);
  redo(obj);
  EXPECT_EQ(v(0)->position, (vec3{0, 60, 8}));
}

TEST_F(journal_test, EmptyOperationAtTheRingStartDoesNotLetRecordsOverwriteKeptOnes) {
  add_vertices(1);
  auto operation = [&](int moves, vec3 by) {
    begin_operation(obj);
    for (int i = 0; i < moves; i++) move_vertex(v(0), by);
    end_operation(obj);
  };
  operation(60, vec3{0, 1, 0});  // 0..1740
  operation(7, vec3{0, 1, 0});   // 1740..1943
  operation(0, vec3{});          // empty, placed at 0
  operation(10, vec3{1, 0, 0});  // 0..290
  operation(60, vec3{0, 0, 1});  // 290..1943, then wraps: the last three at 0..87
  EXPECT_EQ(obj->action_tail, 290);
  EXPECT_EQ(obj->action_head, 87);
  undo(obj);
  EXPECT_EQ(v(0)->position, (vec3{10, 67, 0}));
  EXPECT_EQ(obj->current_op, obj->oldest_op);  // the operation at 0 had to go
  redo(obj);
  EXPECT_EQ(v(0)->position, (vec3{10, 67, 60}));
  EXPECT_EQ(reported().running, 1);
}

TEST_F(journal_test, UndoAndRedoOfAdditions) {
  add_vertices(2);
  begin_operation(obj);
  vec3 n{0, 1, 0};
  double uv[2] = {0.5, 0.75};
  add_vertex(obj, vec3{5, 5, 5}, &n, uv, vf_has_normal | vf_has_uv, 0);
  line* l = add_line(obj, v(0), v(2), {}, 0);
  poly* p = add_poly_of({0, 1, 2}, 0);
  end_operation(obj);
  EXPECT_EQ(obj->unsaved_changes, 1);
  undo(obj);
  EXPECT_EQ(obj->vertices, 2);
  EXPECT_EQ(obj->polys + obj->lines, 0);
  EXPECT_EQ(v(0)->references, nullptr);
  EXPECT_EQ(obj->unsaved_changes, 0);
  redo(obj);
  EXPECT_EQ(obj->vertices, 3);
  EXPECT_EQ(obj->poly, p);
  EXPECT_EQ(obj->line, l);
  EXPECT_EQ(v(2)->normal, n);
  EXPECT_EQ(v(2)->v, 0.75);
  EXPECT_EQ(v(2)->flags, vf_has_normal | vf_has_uv);
  EXPECT_EQ(obj->unsaved_changes, 1);
  redo(obj);  // nothing left to redo
  EXPECT_EQ(obj->unsaved_changes, 1);
}

TEST_F(journal_test, UndoAndRedoOfARemoval) {
  add_vertices(4);
  poly* p = add_poly_of({1, 2, 3});
  line* l = add_line(obj, v(3), v(2), {}, 1);
  begin_operation(obj);
  remove_poly(obj, p, 0);
  remove_line(obj, l, 0);
  remove_vertex(obj, v(1), 0);  // slot 3 fills slot 1
  end_operation(obj);
  EXPECT_EQ(obj->vertices, 3);
  undo(obj);
  EXPECT_EQ(obj->vertices, 4);
  EXPECT_EQ(v(1)->position, (vec3{1, 2, 3}));
  EXPECT_EQ(v(3)->position, (vec3{3, 6, 9}));
  EXPECT_EQ(obj->poly, p);  // the same records come back
  EXPECT_EQ(obj->line, l);
  EXPECT_EQ(p->vertices[0], v(1));
  EXPECT_EQ(p->vertices[2], v(3));
  EXPECT_EQ(l->a, v(3));
  redo(obj);
  EXPECT_EQ(obj->vertices, 3);
  EXPECT_EQ(obj->polys + obj->lines, 0);
  EXPECT_EQ(v(1)->position, (vec3{3, 6, 9}));
}

TEST_F(journal_test, UndoMovesReverseAndRefreshNormals) {
  add_vertex(obj, vec3{0, 0, 0}, nullptr, nullptr, 0, 1);
  add_vertex(obj, vec3{1, 0, 0}, nullptr, nullptr, 0, 1);
  add_vertex(obj, vec3{0, 1, 0}, nullptr, nullptr, 0, 1);
  poly* p = add_poly_of({0, 1, 2});
  begin_operation(obj);
  move_vertex(v(2), vec3{0, -1, 1});  // the poly now stands in the xz plane
  place_vertex(v(2), vec3{0, 0, 2});
  end_operation(obj);
  EXPECT_EQ(p->normal, (vec3{0, -1, 0}));
  EXPECT_EQ(v(2)->flags & vf_moved, 0);
  undo(obj);
  EXPECT_EQ(v(2)->position, (vec3{0, 1, 0}));
  EXPECT_EQ(p->normal, (vec3{0, 0, 1}));
  EXPECT_EQ(v(2)->flags & vf_moved, 0);
}

TEST_F(journal_test, NewCommandAfterUndoDiscardsRedoAndFreesUndoneAdditions) {
  add_vertices(3);
  begin_operation(obj);
  add_poly_of({0, 1, 2}, 0);
  add_line(obj, v(0), v(1), {}, 0);
  end_operation(obj);
  undo(obj);  // poly and line now held only by the undone records
  begin_operation(obj);
  move_vertex(v(0), vec3{1, 1, 1});
  end_operation(obj);
  int op = obj->current_op;
  redo(obj);
  EXPECT_EQ(obj->current_op, op);
  EXPECT_EQ(obj->polys, 0);
}

TEST_F(journal_test, DroppedOperationFreesTheElementsItRemoved) {
  add_vertices(3);
  add_poly_of({0, 1, 2});
  add_line(obj, v(0), v(1), {}, 1);
  begin_operation(obj);
  remove_poly(obj, obj->poly, 0);
  remove_line(obj, obj->line, 0);
  end_operation(obj);
  for (int i = 0; i < 99; i++) {  // pushes the removal out of the operation ring
    begin_operation(obj);
    end_operation(obj);
  }
  EXPECT_EQ(obj->oldest_op, 1);
}

TEST_F(journal_test, UndoWithNothingToUndoOrJournallingOffChangesNothing) {
  undo(obj);
  EXPECT_EQ(obj->unsaved_changes, 0);
  begin_operation(obj);
  add_vertices(1, 0);
  end_operation(obj);
  obj->unsaved_changes = 0;  // as after a save
  undo(obj);
  EXPECT_EQ(obj->unsaved_changes, -1);
  redo(obj);
  set_undo_active(obj, 0);
  EXPECT_EQ(obj->action, nullptr);
  undo(obj);
  EXPECT_EQ(obj->vertices, 1);
  EXPECT_EQ(obj->unsaved_changes, 0);
  begin_operation(obj);
  add_vertices(1, 0);
  end_operation(obj);
  EXPECT_EQ(obj->unsaved_changes, 1);  // counted without journalling too
  set_undo_active(obj, 1);
  EXPECT_EQ(obj->unsaved_changes, 0);
  EXPECT_EQ(obj->current_op, obj->oldest_op);
}

TEST_F(journal_test, RingsThatCannotHoldARecordAreRefused) {
  set_undo_active(obj, 0);
  struct {
    int16_t action, operation;
    const char* message;
  } cases[] = {{100, 100, "no memory for undo (action) buffer\n"},
               {-2000, 100, "no memory for undo (action) buffer\n"},
               {2000, 1, "no memory for undo (operation) buffer\n"}};
  for (auto c : cases) {
    obj->action_bufsize = c.action;
    obj->operation_bufsize = c.operation;
    set_undo_active(obj, 1);
    EXPECT_EQ(obj->undo_active, 0);
    EXPECT_EQ(last_message(), c.message);
    EXPECT_EQ(obj->action, nullptr);
  }
}

TEST_F(journal_test, BadKindByteIsReportedAndSkipped) {
  add_vertices(1);
  begin_operation(obj);
  move_vertex(v(0), vec3{1, 0, 0});
  end_operation(obj);
  obj->action[0] = 9;
  console();
  undo(obj);
  EXPECT_EQ(console(), " BAD! sizeof action type 9 mean mangled Undo.\n");
  EXPECT_EQ(v(0)->position.x, 1);
}

// One undo level: the next command drops the only kept operation, which ended
// within the last 66 bytes. The ring is then empty and starts again at 0.
TEST_F(journal_test, EmptiedRingStartsAgainAtZero) {
  core_settings.action_buf = 200;
  core_settings.operation_buf = 2;
  obj = new_object(30);
  set_current_object(obj);
  add_vertices(1);
  begin_operation(obj);
  move_vertex(v(0), vec3{1, 0, 0});
  add_vertex(obj, vec3{}, nullptr, nullptr, 0, 0);  // 29..96
  move_vertex(v(0), vec3{1, 0, 0});                 // 96..125: 75 bytes left
  move_vertex(v(0), vec3{1, 0, 0});                 // 125..154: 46 left
  end_operation(obj);
  EXPECT_EQ(obj->action_head, 154);
  begin_operation(obj);
  move_vertex(v(0), vec3{0, 1, 0});
  end_operation(obj);
  EXPECT_EQ(reported().running, 1);
  EXPECT_EQ(obj->action_head, 29);
  undo(obj);
  EXPECT_EQ(v(0)->position, (vec3{3, 0, 0}));
  EXPECT_EQ(obj->current_op, obj->oldest_op);
}

TEST_F(journal_test, OperationLargerThanTheRingIsFatal) {
  core_settings.action_buf = 300;
  object* small = new_object(100);
  set_current_object(small);
  begin_operation(small);
  for (int i = 0; i < 5; i++) add_vertex(small, vec3{}, nullptr, nullptr, 0, 0);
  add_line(small, &small->vertex[0], &small->vertex[1], {}, 1);
  remove_line(small, small->line, 0);  // no room left: freed by the caller
  end_operation(small);
  EXPECT_EQ(reported().running, 0);
  EXPECT_EQ(small->undo_active, 0);
  EXPECT_EQ(small->action, nullptr);
  EXPECT_EQ(small->vertices, 5);
  EXPECT_EQ(small->unsaved_changes, 1);
}

namespace {
int whole_redraws = 0;
void count_whole_redraw(int facing_only) {
  if (!facing_only) whole_redraws++;
}
}  // namespace

// A move drags its edges along, so undoing or redoing one redraws the object
// whatever its size; single-element drawing would leave the old edges behind.
TEST_F(journal_test, UndoAndRedoOfAMoveRedrawAtAnySize) {
  for (int polys : {0, 199, 250}) {
    SCOPED_TRACE(polys);
    obj = new_object(30);
    set_current_object(obj);
    add_vertices(3);
    for (int i = 0; i < polys; i++) add_triangle(obj, v(0), v(1), v(2), rgb{}, 1);
    begin_operation(obj);
    move_vertex(v(0), vec3{1, 0, 0});
    end_operation(obj);
    whole_redraws = 0;
    const feedback_record editor = feedback;
    feedback.object_changed = count_whole_redraw;
    undo(obj);
    EXPECT_EQ(whole_redraws, 1);
    redo(obj);
    EXPECT_EQ(whole_redraws, 2);
    feedback = editor;
  }
}

// With undo_grow (the default) an operation larger than any object's ring
// grows the ring instead of asking, keeping the kept operations; the
// question comes only once the ring and its element table would pass the
// budget in megabytes.
TEST_F(journal_test, RingGrowsToTheOperationWithinTheBudget) {
  obj = new_object(200);
  set_current_object(obj);
  add_vertices(1);
  begin_operation(obj);
  move_vertex(v(0), vec3{1, 0, 0});
  end_operation(obj);
  ASSERT_EQ(obj->action_bufsize, 2000);
  EXPECT_EQ(journal_fits(obj, 150, 0, 0, 0, 0, 0, 0), 1);  // 10,050 bytes
  EXPECT_GE(obj->action_bufsize, 2 * 10050);
  begin_operation(obj);
  for (int i = 0; i < 150; i++) ASSERT_NE(add_vertex(obj, vec3{}, nullptr, nullptr, 0, 0), nullptr);
  end_operation(obj);
  EXPECT_EQ(reported().questions, 0);
  undo(obj);
  EXPECT_EQ(obj->vertices, 1);
  undo(obj);  // the move from before the growth is still there
  EXPECT_EQ(v(0)->position, (vec3{0, 0, 0}));

  const struct {
    int budget_mb, adds, fits;
  } cases[] = {{0, 150, 0}, {1, 2500, 1}, {1, 3500, 0}, {64, 100000, 1}, {64, 200000, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.adds);
    core_settings.undo_budget = c.budget_mb;
    object* fresh = new_object(30);
    EXPECT_EQ(journal_fits(fresh, c.adds, 0, 0, 0, 0, 0, 0), c.fits);
    if (!c.fits) EXPECT_EQ(fresh->action_bufsize, 2000);
  }
}
