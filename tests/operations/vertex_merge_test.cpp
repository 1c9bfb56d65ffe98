// Welding one vertex into another with merge_vertex_pair.
#include <gtest/gtest.h>

#include "model/journal.h"
#include "model/lines.h"
#include "model/polys.h"
#include "operations/vertex_merge.h"
#include "operations/operations_fixture.h"

namespace {

class vertex_merge_test : public current_object_fixture {
 protected:
  // make builds a poly from the listed vertices, in the default colour (7, 8, 9) unless another is
  // given.
  poly* make(std::initializer_list<vertex*> vs, rgb color = rgb{7, 8, 9}) {
    std::vector<vertex*> corners(vs);
    return add_poly(obj(), static_cast<int>(corners.size()), color, corners.data(), 1);
  }
  // corners returns each corner's slot number, so tests can compare slots rather than pointers.
  std::vector<int> corners(const poly* p) const {
    std::vector<int> slots;
    for (int i = 0; i < p->n; ++i) slots.push_back(vertex_slot(obj(), p->vertices[i]));
    return slots;
  }
};

// k and q share a triangle. merge_vertex_pair refuses when its third argument is 0, returning 0
// and changing nothing. With 1, the triangle collapses to a line in the poly's colour, and the
// kept vertex sits at the midpoint (1, 0, 0) in slot 0.
TEST_F(vertex_merge_test, shared_triangle_needs_connected) {
  vertex* k = add(0, 0, 0);
  vertex* q = add(2, 0, 0);
  vertex* third = add(0, 0, 5);
  make({k, q, third});
  begin_operation(obj());
  EXPECT_EQ(merge_vertex_pair(k, q, 0), 0);
  end_operation(obj());
  EXPECT_EQ(obj()->vertices, 3);
  EXPECT_EQ(obj()->triangles, 1);

  begin_operation(obj());
  EXPECT_EQ(merge_vertex_pair(k, q, 1), 1);
  end_operation(obj());
  EXPECT_EQ(obj()->vertices, 2);
  EXPECT_EQ(obj()->polys, 0);
  ASSERT_EQ(obj()->lines, 1);
  EXPECT_TRUE(obj()->line->color == (rgb{7, 8, 9}));
  EXPECT_TRUE(obj()->vertex[0].position == (vec3{1, 0, 0}));
  // One undo restores the triangle and its third vertex and removes the line.
  undo(obj());
  EXPECT_EQ(obj()->vertices, 3);
  EXPECT_EQ(obj()->triangles, 1);
  EXPECT_EQ(obj()->lines, 0);
}

// Merging k (0, 0, 0) with q (0, 0, 2) leaves the midpoint (0, 0, 1). The quad k, b, c, q loses a
// corner and becomes a triangle. The triangle q, c, far and the line from q move over to the kept
// vertex.
TEST_F(vertex_merge_test, quad_loses_the_corner_and_users_move_over) {
  vertex* k = add(0, 0, 0);
  vertex* q = add(0, 0, 2);
  vertex* b = add(10, 0, 0);
  vertex* c = add(10, 0, 10);
  vertex* far = add(-10, 0, 10);
  make({k, b, c, q});
  make({q, c, far});
  vertex* line_end = add(-5, 0, -5);
  add_line(obj(), q, line_end, rgb{1, 1, 1}, 1);
  begin_operation(obj());
  ASSERT_EQ(merge_vertex_pair(k, q, 1), 1);
  end_operation(obj());
  // The last vertex (line_end, slot 5) moved into q's slot 1.
  EXPECT_EQ(obj()->vertices, 5);
  EXPECT_EQ(obj()->triangles, 2);
  for (const poly* p = obj()->poly; p; p = p->next)
    for (int i = 0; i < p->n; ++i) EXPECT_NE(vertex_slot(obj(), p->vertices[i]), 5);
  EXPECT_EQ(vertex_slot(obj(), obj()->line->a), 0);
  EXPECT_EQ(vertex_slot(obj(), obj()->line->b), 1);
  EXPECT_TRUE(obj()->vertex[0].position == (vec3{0, 0, 1}));
}

// k sits in the last slot. After the merge, slot 0 holds the midpoint (2, 0, 0) and slot 1 still
// holds (50, 0, 0).
TEST_F(vertex_merge_test, kept_vertex_in_the_last_slot_is_found_again) {
  vertex* q = add(0, 0, 0);
  add(50, 0, 0);
  vertex* k = add(4, 0, 0);
  begin_operation(obj());
  ASSERT_EQ(merge_vertex_pair(k, q, 0), 1);
  end_operation(obj());
  ASSERT_EQ(obj()->vertices, 2);
  EXPECT_TRUE(obj()->vertex[0].position == (vec3{2, 0, 0}));
  EXPECT_TRUE(obj()->vertex[1].position == (vec3{50, 0, 0}));
}

// A line joining the pair also needs the third argument set to 1. With 0, the line stays. With 1,
// inside the same operation, the line goes and one vertex remains.
TEST_F(vertex_merge_test, line_between_the_two_needs_connected) {
  vertex* k = add(0, 0, 0);
  vertex* q = add(1, 0, 0);
  add_line(obj(), k, q, rgb{}, 1);
  begin_operation(obj());
  EXPECT_EQ(merge_vertex_pair(k, q, 0), 0);
  EXPECT_EQ(obj()->lines, 1);
  EXPECT_EQ(merge_vertex_pair(k, q, 1), 1);
  end_operation(obj());
  EXPECT_EQ(obj()->lines, 0);
  EXPECT_EQ(obj()->vertices, 1);
}

}  // namespace
