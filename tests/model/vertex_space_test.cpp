// Growth of the vertex array: 3/2 steps, the 762-vertex limit, and every
// pointer into the array (lists, journal-held elements, undo records)
// following its slot.
#include <gtest/gtest.h>

#include "model/model_fixture.h"

using vertex_space_test = model_fixture;

// add_vertex keeps one slot free, so with 499 of 500 slots used the next add grows the array by
// half: 500 * 3 / 2 = 750. After 249 more adds, 749 of 750 slots are used, and the next step,
// 1125, passes the 762 limit. The failure reports the shortfall, 1125 - 749 = 376.
TEST_F(vertex_space_test, GrowsTo750BeforeTakingTheLastSlotThenFails) {
  add_vertices(499);
  EXPECT_EQ(obj->vertex_max, 500);
  // Reading the console clears it, so the next check sees only what the add prints.
  console();
  vertex* added = add_vertex(obj, vec3{1, 1, 1}, nullptr, nullptr, 0, 1);
  EXPECT_EQ(obj->vertex_max, 750);
  EXPECT_EQ(console(), " (increased vertex space to 750)\n");
  EXPECT_EQ(slot_of(obj, added), 499);
  // Growth moves the block, and the object list's current vertex pointer follows it to the new
  // address.
  EXPECT_EQ(object_list.current_vertices, obj->vertex);
  add_vertices(249);
  EXPECT_EQ(obj->vertices, 749);
  console();
  EXPECT_EQ(add_vertex(obj, vec3{}, nullptr, nullptr, 0, 0), nullptr);
  EXPECT_EQ(console(),
            "Object newobject currently has 749 vertices,\n"
            " not enough memory for 376 more vertices!\n");
  EXPECT_EQ(obj->vertices, 749);
  EXPECT_EQ(obj->vertex_max, 750);
  // Vertex i was made at (i, 2i, 3i), and the failed add left the existing vertices untouched.
  EXPECT_EQ(obj->vertex[748].position, (vec3{748, 1496, 2244}));
}

// 763 is past the 762 limit, and 30 slots for 30 vertices leaves no free one. Neither failure
// moves the block, while exactly 762 is accepted.
TEST_F(vertex_space_test, DirectRequestsOutsideTheLimitsFailWithNothingLost) {
  add_vertices(30);
  vertex* before = obj->vertex;
  EXPECT_EQ(grow_vertex_space(obj, 763), st_out_of_memory);
  EXPECT_EQ(grow_vertex_space(obj, 30), st_out_of_memory);  // would leave no free slot
  EXPECT_EQ(obj->vertex, before);
  EXPECT_EQ(grow_vertex_space(obj, 762), st_ok);
  EXPECT_EQ(obj->vertex_max, 762);
}

TEST_F(vertex_space_test, ListedAndJournalHeldElementsFollowTheirSlots) {
  add_vertices(10);
  begin_operation(obj);
  poly* kept = add_poly_of({1, 2, 3, 4}, 0);
  line* kept_line = add_line(obj, v(5), v(6), {}, 0);
  poly* gone = add_poly_of({7, 8, 9}, 0);
  line* gone_line = add_line(obj, v(0), v(9), {}, 0);
  end_operation(obj);
  begin_operation(obj);
  remove_poly(obj, gone, 0);
  remove_line(obj, gone_line, 0);
  end_operation(obj);
  // Elements still linked and elements the journal holds after removal must both have their corner
  // pointers rebased onto the new block.
  ASSERT_EQ(grow_vertex_space(obj, 700), st_ok);
  EXPECT_EQ(slot_of(obj, kept->vertices[0]), 1);
  EXPECT_EQ(slot_of(obj, kept->vertices[3]), 4);
  EXPECT_EQ(slot_of(obj, kept_line->a), 5);
  EXPECT_EQ(slot_of(obj, kept_line->b), 6);
  EXPECT_EQ(slot_of(obj, gone->vertices[2]), 9);
  EXPECT_EQ(slot_of(obj, gone_line->a), 0);
  undo(obj);  // relinks the held poly and line on the new block
  // Undo relinks at the head, so the restored poly and line come first in their lists.
  EXPECT_EQ(obj->poly, gone);
  EXPECT_EQ(obj->line, gone_line);
  EXPECT_EQ(v(0)->references->target, gone_line);
  EXPECT_EQ(obj->polys, 2);
  EXPECT_EQ(obj->lines, 2);
}

// With 498 vertices, removing slot 0 moves slot 497 into it. Adding three then reaches 500 and
// grows the array to 750. Each undo step must find its vertices by slot in the new block, and the
// second step undoes the move and the removal together.
TEST_F(vertex_space_test, UndoAfterGrowthFindsItsVertices) {
  add_vertices(498);
  begin_operation(obj);
  move_vertex(v(3), vec3{1, 0, 0});
  remove_vertex(obj, v(0), 0);  // slot 497 moves to 0
  end_operation(obj);
  begin_operation(obj);
  add_vertices(3, 0);  // grows to 750
  end_operation(obj);
  EXPECT_EQ(obj->vertex_max, 750);
  undo(obj);
  EXPECT_EQ(obj->vertices, 497);
  undo(obj);
  EXPECT_EQ(obj->vertices, 498);
  EXPECT_EQ(v(0)->position, (vec3{0, 0, 0}));
  EXPECT_EQ(v(497)->position, (vec3{497, 994, 1491}));
  EXPECT_EQ(v(3)->position, (vec3{3, 6, 9}));
}
