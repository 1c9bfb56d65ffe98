// Centre, spherize, flatten and square edges on small objects, and the
// stretch that must leave the depth coordinate alone.
#include <gtest/gtest.h>

#include <cmath>

#include "model/core_settings.h"
#include "model/journal.h"
#include "model/selection.h"
#include "operations/operations_fixture.h"
#include "operations/reshape.h"
#include "operations/transforms.h"

namespace {

using reshape_test = operations_fixture;

// Euclidean length of p, from its dot product with itself.
double distance(vec3 p) { return std::sqrt(dot(p, p)); }

TEST_F(reshape_test, centring_moves_only_centres_outside_the_threshold) {
  // The first centre lies about 0.00103 from the origin yet expects no move, while (0.001, 0, 0)
  // moves, so the threshold is applied per coordinate rather than to the distance.
  const struct {
    vec3 centre;
    bool moves;
  } cases[] = {{{0.0005, -0.0009, 0}, false}, {{0.001, 0, 0}, true}, {{0, 0, -0.001}, true}, {{0, 0, 0}, false}};
  for (const auto& c : cases) {
    empty_object(obj);
    add(c.centre.x, c.centre.y, c.centre.z);  // a lone vertex is its own centre, exactly
    // Drops earlier console text so the console() below shows only what center_object prints.
    console();
    const int changes = obj->unsaved_changes;
    center_object();
    if (c.moves) {
      EXPECT_EQ(console(), "");
      EXPECT_EQ(obj->unsaved_changes, changes + 1);
      expect_near(v(0)->position, {0, 0, 0});
    } else {
      EXPECT_EQ(console(), "Points are already centered");
      EXPECT_EQ(obj->unsaved_changes, changes);
    }
  }
}

TEST_F(reshape_test, centring_uses_the_centre_mode_and_moves_hidden_and_unselected_vertices) {
  // With x at 0, 1 and 5, mode 1 centres on the box midpoint 2.5 and mode 2 on the mean (0+1+5)/3
  // = 2, putting v0 at -2.5 or -2 and the hidden v2 at 2.5 or 3.
  for (int mode : {1, 2}) {
    core_settings.center_mode = static_cast<uint8_t>(mode);
    empty_object(obj);
    add(0, 0, 0);
    add(1, 0, 0);
    add(5, 0, 0);
    v(2)->flags |= vf_hidden;
    select_vertex(v(0));  // the selection is ignored
    center_object();
    EXPECT_DOUBLE_EQ(v(0)->position.x, mode == 1 ? -2.5 : -2.0);
    EXPECT_DOUBLE_EQ(v(2)->position.x, mode == 1 ? 2.5 : 3.0);
  }
  empty_object(obj);  // an empty object: nothing at all
  center_object();
  EXPECT_EQ(console().find("centered"), std::string::npos);
}

TEST_F(reshape_test, spherized_cube_keeps_its_corner_distance_and_a_vertex_at_the_centre_stays) {
  build("cube");
  spherize_object();
  // Each cube corner already lies √3 from the origin, so spherizing leaves that distance
  // unchanged.
  for (int i = 0; i < 8; ++i) EXPECT_NEAR(distance(v(i)->position), std::sqrt(3.0), 1e-12);
  // Undo first so the centre vertex joins the original cube rather than the spherized one.
  undo(obj);
  // A ninth vertex at the centre has no direction: it stays, nothing is NaN.
  const int middle = add(0, 0, 0);
  spherize_object();
  EXPECT_TRUE(v(middle)->position == vec3{});
  EXPECT_TRUE(all_finite(obj));
  // The expected radius equals the mean distance over all nine vertices, (8·√3 + 0)/9.
  for (int i = 0; i < 8; ++i) EXPECT_NEAR(distance(v(i)->position), 8 * std::sqrt(3.0) / 9, 1e-12);
  undo(obj);
  // The second undo puts the corners back at √3.
  EXPECT_NEAR(distance(v(7)->position), std::sqrt(3.0), 1e-12);
}

TEST_F(reshape_test, flattening_zeroes_the_depth_of_the_selection_and_sets_normals) {
  const int a = add(1, 2, 3);
  const vec3 n{0.6, 0.8, 0};
  // This vertex carries a normal flagged vf_has_normal, so flattening also sets that normal, here
  // to (0, -1, 0) along the depth axis.
  add_vertex(obj, vec3{4, 5, 6}, &n, nullptr, vf_has_normal, 1);
  const int b = obj->vertices - 1;
  const int c = add(7, 8, 9);
  select_vertex(v(a));
  select_vertex(v(b));
  flatten_vertices(view_2.d.axis);  // depth axis y
  expect_near(v(a)->position, {1, 0, 3});
  expect_near(v(b)->position, {4, 0, 6});
  expect_near(v(b)->normal, {0, -1, 0});
  // c was not selected, so the first flatten leaves it where it was.
  expect_near(v(c)->position, {7, 8, 9});
  deselect_all();
  flatten_vertices(view_1.d.axis);  // depth axis z; nothing selected: every vertex
  EXPECT_EQ(v(c)->position.z, 0.0);
  // a was already flat in y, and now its z is zeroed too.
  EXPECT_EQ(v(a)->position.z, 0.0);
}

TEST_F(reshape_test, squared_edges_take_the_length_along_the_dominant_axis) {
  // Each case keeps the edge's midpoint, e.g. (5, 1.5, 0.5) for the first, and lines both ends up
  // along a single axis through it; zero-length edges and the unselected far corner stay put.
  const struct {
    vec3 a, b, a_after, b_after;
  } cases[] = {
      {{0, 0, 0}, {10, 3, 1}, {1, 1.5, 0.5}, {9, 1.5, 0.5}},
      {{0, 0, 0}, {3, 3, 0}, {1.5, -2.5, 0}, {1.5, 5.5, 0}},      // x and y equal: y wins
      {{0, 0, 0}, {2, 2, -2}, {1, 1, 3}, {1, 1, -5}},             // all equal: z, direction kept
      {{5, 5, 5}, {5, 5, 5}, {5, 5, 5}, {5, 5, 5}},               // zero length: left in place
  };
  for (const auto& c : cases) {
    empty_object(obj);
    const int a = add(c.a.x, c.a.y, c.a.z);
    const int b = add(c.b.x, c.b.y, c.b.z);
    const int far = add(100, 100, 100);
    // The triangle supplies the a–b edge; far stays unselected and is checked to be unmoved.
    face({a, b, far});
    select_vertex(v(a));
    select_vertex(v(b));
    square_edges();
    expect_near(v(a)->position, c.a_after);
    expect_near(v(b)->position, c.b_after);
    expect_near(v(far)->position, {100, 100, 100});
    EXPECT_TRUE(all_finite(obj));
  }
}

TEST_F(reshape_test, squaring_without_selection_treats_every_poly_edge_in_one_step) {
  build("tetrahedron");
  // With nothing selected every poly edge is treated; only the first edge is checked, for not
  // collapsing to zero length.
  square_edges();
  const poly* p = obj->poly;
  const vec3 e = p->vertices[1]->position - p->vertices[0]->position;
  EXPECT_GT(distance(e), 0.0);
  // One undo restoring the original corners shows all the edge moves were recorded as one step.
  undo(obj);
  expect_near(v(0)->position, {1, 1, 1});
  expect_near(v(3)->position, {1, -1, -1});
}

TEST_F(reshape_test, stretch_never_changes_the_depth_coordinate) {
  // Indexed by view − 1 because the views are numbered 1 to 3.
  const view_axes views[] = {view_1, view_2, view_3};
  for (int view : {1, 2, 3}) {
    empty_object(obj);
    const int a = add(1, 2, 3);
    stretch_vertices(vec3{0.5, 0.5, 0.5}, vec3{3, 4, 5}, views[view - 1]);
    const int d = views[view - 1].d.axis;
    // world_coordinate takes the depth component d, so each view checks a different axis of the
    // same starting point (1, 2, 3).
    EXPECT_DOUBLE_EQ(world_coordinate(v(a)->position, d), world_coordinate(vec3{1, 2, 3}, d)) << "view " << view;
  }
}

}  // namespace
