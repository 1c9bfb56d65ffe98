// Spin, flip/swap, split quads and triangulation on small objects.
#include <gtest/gtest.h>

#include "model/check.h"
#include "model/core_state.h"
#include "model/journal.h"
#include "model/lines.h"
#include "model/selection.h"
#include "operations/flip_swap.h"
#include "operations/operations_fixture.h"
#include "operations/poly_split.h"
#include "operations/spin.h"
#include "operations/transforms.h"

namespace {

using spin_flip_test = operations_fixture;

TEST_F(spin_flip_test, spinning_one_line_a_full_turn_in_four_steps) {
  const int a = add(1, 0, 0), b = add(1, 1, 0);
  add_line(obj, v(a), v(b), rgb{}, 1);
  spin_command(1.0, 4, view_1.v.axis);  // vertical axis y
  EXPECT_EQ(obj->vertices, 10);
  EXPECT_EQ(obj->polys, 4);
  EXPECT_EQ(obj->quads, 4);
  EXPECT_EQ(obj->lines, 0);
  expect_near(v(2)->position, {0, 0, -1});  // the first ring: a quarter turn
  expect_near(v(3)->position, {0, 1, -1});
  expect_near(v(8)->position, {1, 0, 0});   // the last ring lies on the first, as new vertices
  const poly* first = obj->poly;
  while (first->next) first = first->next;  // the oldest quad
  EXPECT_EQ(first->vertices[0], v(a));
  EXPECT_EQ(first->vertices[1], v(b));
  EXPECT_EQ(first->vertices[2], v(3));
  EXPECT_EQ(first->vertices[3], v(2));
  undo(obj);
  EXPECT_EQ(obj->vertices, 2);
  EXPECT_EQ(obj->lines, 1);
  EXPECT_EQ(obj->polys, 0);
}

TEST_F(spin_flip_test, a_second_spin_builds_from_the_selected_pair_only) {
  const int a = add(1, 0, 0), b = add(1, 1, 0);
  add_line(obj, v(a), v(b), rgb{}, 1);
  spin_command(0.5, 2, view_1.v.axis);
  ASSERT_EQ(obj->vertices, 6);
  // Select the middle ring: the first spin made 4 and 5 from it, but the
  // second must make its own ring.
  select_vertex(v(2));
  select_vertex(v(3));
  spin_command(0.25, 1, view_1.v.axis);
  ASSERT_EQ(obj->vertices, 8);
  const poly* newest = obj->poly;
  for (int i = 0; i < 4; ++i) {
    const int slot = vertex_slot(obj, newest->vertices[i]);
    EXPECT_TRUE(slot == 2 || slot == 3 || slot >= 6) << "corner " << i << " is vertex " << slot;
  }
}

TEST_F(spin_flip_test, spin_without_steps_or_edges_changes_nothing) {
  build("tetrahedron");
  const mesh_snapshot before = snapshot(obj);
  spin_command(1.0, 0, startup_view.v.axis);
  EXPECT_EQ(differences_within_rounding(before, snapshot(obj)), "");
  empty_object(obj);
  add(1, 1, 1);
  spin_command(1.0, 1000000000, startup_view.v.axis);  // one vertex, no edge: returns at once
  EXPECT_EQ(obj->vertices, 1);
}

TEST_F(spin_flip_test, spin_that_grows_the_vertex_array_builds_on_the_moved_vertices) {
  obj = new_object(20);
  set_current_object(obj);
  build("tetrahedron");
  const int before = obj->vertex_max;
  begin_operation(obj);
  EXPECT_EQ(spin_edges(1, 0.5, 5), st_ok);  // 4 x 5 new vertices: the array must grow
  end_operation(obj);
  EXPECT_GT(obj->vertex_max, before);
  EXPECT_EQ(obj->vertices, 24);
  EXPECT_EQ(obj->polys, 4 + 6 * 5);
  const size_t mark = reported().console.size();
  check_object();
  EXPECT_EQ(reported().console.substr(mark), "");
}

TEST_F(spin_flip_test, spin_that_cannot_fit_the_vertex_limit_changes_nothing) {
  build("cube");
  const mesh_snapshot before = snapshot(obj);
  spin_command(1.0, 100, startup_view.v.axis);  // 800 new vertices
  EXPECT_NE(console().find("not enough memory for 800 more vertices!"), std::string::npos);
  EXPECT_EQ(differences_within_rounding(before, snapshot(obj)), "");
}

// Memory is not what runs out there: the console names the vertex limit and
// how to raise it.
TEST_F(spin_flip_test, spin_past_the_vertex_limit_names_the_limit) {
  build("cube");
  spin_command(1.0, 100, startup_view.v.axis);
  EXPECT_NE(console().find(" The vertex limit is the cause: an object holds at most 761; raise max_vertices"),
            std::string::npos);
}

TEST_F(spin_flip_test, flips_and_swaps_about_origin_and_centre) {
  const struct {
    int choice, centre;
    vec3 expected;
  } cases[] = {
      {1, about_origin, {-2, 3, 4}}, {1, about_center, {0, 3, 4}}, {2, about_origin, {2, -3, 4}},
      {3, about_origin, {2, 3, -4}}, {4, about_origin, {3, 2, 4}}, {5, about_origin, {4, 3, 2}},
      {6, about_origin, {2, 4, 3}},  {5, about_center, {1, 3, 5}},
  };
  for (const auto& c : cases) {
    empty_object(obj);
    const int p = add(2, 3, 4);
    add(0, 3, 4);  // with p: centre (1, 3, 4)
    core_state.copy_made = 1;
    flip_swap_command(c.choice, c.centre);
    expect_near(v(p)->position, c.expected);
    EXPECT_EQ(core_state.copy_made, 0);
  }
}

TEST_F(spin_flip_test, flip_about_the_selection_centre_moves_the_selection_only) {
  const int a = add(2, 0, 0), b = add(4, 0, 0), c = add(10, 0, 0);
  select_vertex(v(a));
  select_vertex(v(b));
  flip_swap_command(1, about_center);
  EXPECT_DOUBLE_EQ(v(a)->position.x, 4);
  EXPECT_DOUBLE_EQ(v(b)->position.x, 2);
  EXPECT_DOUBLE_EQ(v(c)->position.x, 10);
}

TEST_F(spin_flip_test, split_quads_keeps_colour_and_flags_and_skips_when_there_are_none) {
  build("tetrahedron");
  const int changes = obj->unsaved_changes;
  EXPECT_EQ(split_quads(), 0);
  EXPECT_EQ(obj->polys, 4);
  EXPECT_EQ(obj->unsaved_changes, changes + 1);  // one (empty) undo step around the command
  empty_object(obj);
  build("cube");
  obj->poly->flags = pf_both_sides;
  EXPECT_EQ(split_quads(), 1);
  EXPECT_EQ(obj->triangles, 12);
  EXPECT_EQ(obj->quads, 0);
  int two_sided = 0;
  for (const poly* p = obj->poly; p; p = p->next) {
    two_sided += p->flags == pf_both_sides;
    EXPECT_TRUE(p->color == (rgb{10, 20, 30}));
  }
  EXPECT_EQ(two_sided, 2);
}

TEST_F(spin_flip_test, split_quads_with_a_selection_splits_the_selected_quads) {
  build("open_grid");
  for (int s : {0, 1, 4, 5}) select_vertex(v(s));
  split_quads();
  EXPECT_EQ(obj->triangles, 2);
  EXPECT_EQ(obj->quads, 5);
}

TEST_F(spin_flip_test, triangulation_fans_the_polys_that_are_not_flat) {
  build("open_grid");  // one vertex is raised out of the plane
  poly* pentagon = nullptr;
  {
    const int a = add(0, 5, 0), b = add(2, 5, 0), c = add(3, 5, 2), d = add(1, 5, 3), e = add(-1, 5, 2);
    pentagon = face({a, b, c, d, e});  // flat
  }
  pentagon->attributes = new_poly_attributes("tex", "name");
  EXPECT_EQ(triangulate_nonplanar(), 1);
  EXPECT_EQ(obj->triangles, 8);  // the four quads round the raised vertex, each in two
  EXPECT_EQ(obj->quads, 2);
  EXPECT_EQ(obj->polys, 11);
  empty_object(obj);
  build("bent_pentagon");  // the last corner is off the plane of the first three
  obj->poly->attributes = new_poly_attributes("tex", "name");
  EXPECT_EQ(triangulate_nonplanar(), 1);
  EXPECT_EQ(obj->triangles, 3);
  for (const poly* p = obj->poly; p; p = p->next) {
    ASSERT_NE(p->attributes, nullptr);
    EXPECT_STREQ(p->attributes->name, "name");
    EXPECT_EQ(p->vertices[0], v(0));
  }
  EXPECT_EQ(triangulate_nonplanar(), 0);
}

}  // namespace
