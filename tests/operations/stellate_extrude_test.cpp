// Stellate and extrude on small objects: apex placement, the replaced polys,
// the wall modes and the vertex limit.
#include <gtest/gtest.h>

#include <cmath>

#include "model/vertex_limit.h"
#include "model/journal.h"
#include "model/selection.h"
#include "operations/extrude.h"
#include "operations/operations_fixture.h"
#include "operations/stellate.h"

namespace {

using stellate_extrude_test = operations_fixture;

// Vertices 0, 1, 4 and 5 of the open grid select one quad. Stellating it at height 0 puts the
// single new apex at that quad's centre (0.5, 0, 0.5) and replaces the quad with four triangles,
// so five quads remain.
TEST_F(stellate_extrude_test, stellating_a_quad_at_height_zero_meets_at_its_centre) {
  build("open_grid");
  const int before = obj->vertices;
  for (int i = 0; i < before; ++i)
    if (i == 0 || i == 1 || i == 4 || i == 5) select_vertex(v(i));
  stellate_command(0.0, stellate_own_radius, stellate_normal);
  ASSERT_EQ(obj->vertices, before + 1);
  expect_near(v(before)->position, {0.5, 0, 0.5});
  EXPECT_EQ(count_polys_with(obj, 3), 4);
  EXPECT_EQ(count_polys_with(obj, 4), 5);
  // Every poly's flags must read zero afterwards, so whatever marking picked the replaced quad has
  // been cleared.
  for (const poly* p = obj->poly; p; p = p->next) EXPECT_EQ(p->flags, 0) << "no delete mark is left";
}

// The centroid is (2, 0, 0), at distance 2 from the origin. Radial stellation at height 1
// therefore puts the apex at distance 3 along that direction, at (3, 0, 0).
TEST_F(stellate_extrude_test, radial_apex_lies_at_height_plus_radius) {
  // A triangle whose centre is at distance 2 from the origin.
  const int a = add(2, -1, 0), b = add(2, 1, 1), c = add(2, 0, -1);
  face({a, b, c});
  stellate_command(1.0, stellate_own_radius, stellate_radial);
  const vec3 apex = v(3)->position;
  EXPECT_NEAR(std::sqrt(dot(apex, apex)), 3.0, 1e-12);
  expect_near(apex, {3, 0, 0});
  // A single undo removes the apex and the three new triangles and brings back the one face.
  undo(obj);
  EXPECT_EQ(obj->vertices, 3);
  EXPECT_EQ(obj->polys, 1);
}

// This triangle's centroid is the origin, so there is no radial direction to push along. The apex
// stays at the origin for any height, and all_finite confirms no NaN reached the object.
TEST_F(stellate_extrude_test, a_face_centred_on_the_origin_keeps_its_apex_there) {
  const int a = add(-1, 0, -1), b = add(1, 0, -1), c = add(0, 0, 2);
  face({a, b, c});
  stellate_command(5.0, stellate_mean_radius, stellate_radial);
  EXPECT_TRUE(v(3)->position == vec3{});
  EXPECT_TRUE(all_finite(obj));
}

// With only a selected, no face is wholly selected. The command prints its message and leaves
// unsaved_changes at 0, recording no empty undo step.
TEST_F(stellate_extrude_test, nothing_to_stellate_is_said_and_not_recorded) {
  const int a = add(0, 0, 0), b = add(1, 0, 0), c = add(0, 1, 0);
  face({a, b, c});
  select_vertex(v(a));  // the triangle is not wholly selected
  stellate_command(1.0, 0, 0);
  EXPECT_EQ(console(), "There are no polys to stellate.\n");
  EXPECT_EQ(obj->unsaved_changes, 0);
}

// Extrusion makes three unselected copies at y = 1. The result is two triangles (the original and
// the cap) and three quad walls, one per edge.
TEST_F(stellate_extrude_test, extruding_one_triangle_adds_cap_and_walls) {
  const int a = add(0, 0, 0), b = add(1, 0, 0), c = add(0, 0, 1);
  face({a, b, c});
  for (int i = 0; i < 3; ++i) select_vertex(v(i));
  extrude_command(1.0, extrude_depth, walls_all, view_2.d.axis);  // depth axis y
  EXPECT_EQ(obj->vertices, 6);
  EXPECT_EQ(count_polys_with(obj, 3), 2);
  EXPECT_EQ(count_polys_with(obj, 4), 3);
  for (int i = 3; i < 6; ++i) {
    EXPECT_DOUBLE_EQ(v(i)->position.y, 1.0);
    EXPECT_EQ(v(i)->flags & vf_selected, 0);
  }
  // The cap is the triangle of the copies in reverse order.
  const poly* cap = nullptr;
  // The original triangle still starts at a, so the other triangle must be the cap.
  for (const poly* p = obj->poly; p; p = p->next)
    if (p->n == 3 && p->vertices[0] != v(a)) cap = p;
  ASSERT_NE(cap, nullptr);
  // The order 5, 4, 3 reverses the copies 3, 4, 5 made from a, b and c.
  EXPECT_EQ(cap->vertices[0], v(5));
  EXPECT_EQ(cap->vertices[1], v(4));
  EXPECT_EQ(cap->vertices[2], v(3));
}

// Each case gives four triangles (two originals, two caps). walls_open puts walls only on the four
// unshared edges. walls_all puts a wall on every edge of both triangles, counting the shared edge
// twice, for 6.
TEST_F(stellate_extrude_test, wall_modes_on_two_triangles_sharing_an_edge) {
  const struct {
    int mode, walls;
  } cases[] = {{walls_open, 4}, {walls_outline, 5}, {walls_all, 6}};
  for (const auto& c : cases) {
    empty_object(obj);
    build("two_triangles");
    extrude_command(1.0, extrude_depth, c.mode, startup_view.d.axis);
    EXPECT_EQ(count_polys_with(obj, 4), c.walls) << "wall mode " << c.mode;
    EXPECT_EQ(count_polys_with(obj, 3), 4);
    // The pf_extruded_mark bit is left clear on every poly after each mode.
    for (const poly* p = obj->poly; p; p = p->next) EXPECT_EQ(p->flags & pf_extruded_mark, 0);
  }
}

// The three bare vertices have their centre at the origin. (-2, 0, 0) moves outward by 1 to (-3,
// 0, 0), while the copy of the centre vertex stays at the origin, in both radial modes.
TEST_F(stellate_extrude_test, radial_extrusion_leaves_a_vertex_at_the_centre_in_place) {
  for (int direction : {extrude_radial, extrude_radial_flat}) {
    empty_object(obj);
    add(-2, 0, 0);
    add(2, 0, 0);
    add(0, 0, 0);  // the centre of the three
    extrude_command(1.0, direction, walls_all, startup_view.d.axis);
    ASSERT_EQ(obj->vertices, 6);
    expect_near(v(3)->position, {-3, 0, 0});
    expect_near(v(5)->position, {0, 0, 0});
    EXPECT_TRUE(all_finite(obj));
  }
}

// The object is filled to one free slot below max_vertices(), and two triangles are built on it.
TEST_F(stellate_extrude_test, operations_that_cannot_fit_the_vertex_limit_change_nothing) {
  obj = new_object(max_vertices());
  set_current_object(obj);
  while (obj->vertices < max_vertices() - 3) add(obj->vertices, 0, 0);
  const int a = add(0, 1, 0), b = add(1, 1, 0);
  face({a, b, 0});
  face({0, b, 1});
  const mesh_snapshot before = snapshot(obj);
  // This call drains earlier console output, so the finds below see only these commands' messages.
  console();
  extrude_command(1.0, extrude_depth, walls_all, startup_view.d.axis);
  // Both refusals leave the snapshot unchanged, as well as printing the shortfall.
  EXPECT_NE(console().find("not enough memory for 761 more vertices!"), std::string::npos);
  EXPECT_EQ(differences_within_rounding(before, snapshot(obj)), "");
  stellate_command(1.0, 0, 0);  // two apexes, one free slot
  EXPECT_NE(console().find("not enough memory for 2 more vertices!"), std::string::npos);
  EXPECT_EQ(differences_within_rounding(before, snapshot(obj)), "");
}

}  // namespace
