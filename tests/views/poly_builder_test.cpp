// Building and deleting lines and polys by picking vertices in the view.
#include <gtest/gtest.h>

#include "model/core_settings.h"
#include "model/journal.h"
#include "model/lines.h"
#include "model/polys.h"
#include "model/selection.h"
#include "model/vertices.h"
#include "views/editor_state.h"
#include "views/modes_fixture.h"
#include "views/poly_builder.h"

namespace {

class poly_builder_test : public modes_fixture {
 protected:
  vertex *a, *b, *c, *d;
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(modes_fixture::SetUp());
    // Slots 0..3 at the corners of a square, 40 pixels apart.
    a = add(0, 0, 0);
    b = add(40, 0, 0);
    c = add(40, 0, 40);
    d = add(0, 0, 40);
  }
  void pick(std::initializer_list<vertex*> vs) {
    for (vertex* v : vs) click_vertex(v);
  }
  // Corners of the newest poly as slots.
  std::vector<int> newest_poly() const {
    std::vector<int> slots;
    for (int i = 0; obj()->poly && i < obj()->poly->n; ++i) slots.push_back(vertex_slot(obj(), obj()->poly->vertices[i]));
    return slots;
  }
  std::vector<int> build_slots() const { return {build.picked, build.picked + build.count}; }
  poly* make_poly(std::initializer_list<vertex*> vs) {
    std::vector<vertex*> corners(vs);
    return add_poly(obj(), static_cast<int>(corners.size()), rgb{1, 2, 3}, corners.data(), 1);
  }
};

TEST_F(poly_builder_test, line_is_made_once) {
  set_mode(mode_add_line);
  pick({a, a, b});
  ASSERT_EQ(obj()->lines, 1);
  EXPECT_EQ(build.count, 0);
  pick({b, a});
  EXPECT_EQ(obj()->lines, 1);
  EXPECT_EQ(console(),
            "Did you have a brain tumor for breakfast?\n"
            "Those 2 vertices are like, y'know, already connected by a line.\n");
  EXPECT_EQ(build_slots(), std::vector<int>{1});
}

TEST_F(poly_builder_test, triangle_undo_redo_and_the_second_try) {
  core_settings.current_colour = rgb{10, 20, 30};
  view_settings.bothsides = 1;
  set_mode(mode_add_triangle);
  pick({a, b, b, a, c});
  ASSERT_EQ(obj()->triangles, 1);
  EXPECT_EQ(newest_poly(), (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(obj()->poly->color == (rgb{10, 20, 30}));
  EXPECT_TRUE(obj()->poly->flags & pf_both_sides);
  EXPECT_EQ(current_mode(), mode_add_triangle);

  pick({a, c, b});  // the same three in another order
  EXPECT_EQ(obj()->polys, 1);
  EXPECT_EQ(console(), "Yo! McFly! Those three vertices are already connected by a poly.\n");
  EXPECT_EQ(build_slots(), (std::vector<int>{0, 2}));

  undo(obj());
  EXPECT_EQ(obj()->polys, 0);
  redo(obj());
  EXPECT_EQ(obj()->polys, 1);
}

TEST_F(poly_builder_test, existing_quad_refused_with_four) {
  make_poly({a, b, c, d});
  set_mode(mode_add_quad);
  pick({d, c, b, a});
  EXPECT_EQ(obj()->polys, 1);
  EXPECT_EQ(console(), "Yo! McFly! Those four vertices are already connected by a poly.\n");
  pick({b});  // a fourth vertex still missing: b is now the last pick
  EXPECT_EQ(build.count, 3);
}

TEST_F(poly_builder_test, free_poly_closes_on_its_first_vertex) {
  set_mode(mode_add_poly);
  pick({a, b, a});  // only two picked: closing is ignored
  EXPECT_EQ(obj()->polys, 0);
  EXPECT_EQ(build_slots(), (std::vector<int>{0, 1}));
  pick({b, c, b, a});  // a second b right after b is ignored; c, b is fine
  ASSERT_EQ(obj()->polys, 1);
  EXPECT_EQ(newest_poly(), (std::vector<int>{0, 1, 2, 1}));
  EXPECT_EQ(build.count, 0);
}

TEST_F(poly_builder_test, free_poly_stops_at_eighty_corners) {
  set_mode(mode_add_poly);
  vertex* first = add(-100, 0, -100);
  int first_slot = vertex_slot(obj(), first);
  click_vertex(first);
  // Alternate between a and b: each pick differs from the last one.
  for (int i = 1; i < build_max; ++i) click_vertex(i % 2 ? a : b);
  ASSERT_EQ(build.count, build_max);
  console();
  click_vertex(c);
  EXPECT_EQ(build.count, build_max);
  EXPECT_EQ(console(),
            "No way man! I only support up to 80-vertex polys.\n"
            "Isn't it time you clicked on the first vertex to finish?\n");
  click_vertex(&obj()->vertex[first_slot]);
  ASSERT_EQ(obj()->polys, 1);
  EXPECT_EQ(obj()->poly->n, build_max);
}

TEST_F(poly_builder_test, deleting_a_line_waits_for_a_connected_vertex) {
  add_line(obj(), a, b, rgb{}, 1);
  set_mode(mode_delete_line);
  pick({a, c});
  EXPECT_EQ(build_slots(), std::vector<int>{0});
  pick({b});
  EXPECT_EQ(obj()->lines, 0);
  EXPECT_EQ(build.count, 0);
  undo(obj());
  EXPECT_EQ(obj()->lines, 1);
}

TEST_F(poly_builder_test, deleting_triangles_and_quads_by_their_corners) {
  make_poly({a, b, c, d});
  make_poly({a, b, c});
  set_mode(mode_delete_triangle);
  pick({d});  // no triangle at d: nothing starts
  EXPECT_EQ(build.count, 0);
  pick({a, d});  // no triangle through a and d: refused
  EXPECT_EQ(build.count, 1);
  pick({c, b});
  EXPECT_EQ(obj()->triangles, 0);
  EXPECT_EQ(obj()->quads, 1);

  set_mode(mode_delete_quad);
  pick({a, c, c, d, b});
  EXPECT_EQ(obj()->polys, 0);
}

TEST_F(poly_builder_test, deleting_a_poly_follows_its_outline) {
  vertex* e = add(-40, 0, 20);
  make_poly({a, b, c, d, e});
  set_mode(mode_delete_poly);
  pick({a, c});  // skips corner b: refused
  EXPECT_EQ(build_slots(), std::vector<int>{0});
  pick({e, d, c, b});  // backward along the outline
  EXPECT_EQ(build.count, 5);
  pick({a});
  EXPECT_EQ(obj()->polys, 0);
  EXPECT_EQ(build.count, 0);
}

TEST_F(poly_builder_test, closing_a_partial_run_removes_nothing) {
  make_poly({a, b, c, d});
  set_mode(mode_delete_poly);
  pick({a, b, c, a});
  EXPECT_EQ(obj()->polys, 1);
  EXPECT_EQ(build.count, 3);
}

TEST_F(poly_builder_test, changing_mode_cancels_the_build) {
  set_mode(mode_add_poly);
  pick({a, b, c});
  set_mode(mode_add_poly);  // the same mode keeps it
  EXPECT_EQ(build.count, 3);
  set_mode(mode_add_triangle);
  EXPECT_EQ(build.count, 0);
  select_vertex(a);
  set_mode(mode_delete_poly);  // entering a delete mode deselects
  EXPECT_FALSE(a->flags & vf_selected);
}

TEST_F(poly_builder_test, a_build_whose_vertices_went_away_starts_afresh) {
  set_mode(mode_add_triangle);
  vertex* e = add(-40, 0, -40);
  pick({e, a});
  begin_operation(obj());
  erase_vertex(e, 1, 0);  // slot 4 is gone
  end_operation(obj());
  pick({b});
  EXPECT_EQ(build_slots(), std::vector<int>{1});
}

}  // namespace
