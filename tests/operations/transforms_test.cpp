// The shared centre/extent computations and the drag transforms applied
// directly to the current object.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "model/core_settings.h"
#include "model/core_state.h"
#include "model/journal.h"
#include "model/selection.h"
#include "model/vertices.h"
#include "operations/transforms.h"
#include "operations/operations_fixture.h"

namespace {

// The fixture supplies obj(), the current object that every transform here acts on.
class transforms_test : public current_object_fixture {};

// Each coordinate is compared within 1e-9, so turns by π/2 and π pass despite floating error.
void expect_at(const vertex* v, vec3 p) {
  EXPECT_NEAR(v->position.x, p.x, 1e-9);
  EXPECT_NEAR(v->position.y, p.y, 1e-9);
  EXPECT_NEAR(v->position.z, p.z, 1e-9);
}

// Mode 1 gives the midpoint of the extents: x (0 + 5) / 2 = 2.5, y (0 + 4) / 2 = 2. Mode 2 gives
// the mean: x (0 + 1 + 5) / 3 = 2, y (0 + 4 + 2) / 3 = 2. The hidden vertex at x = 5 counts in
// both modes.
TEST_F(transforms_test, centre_follows_the_centre_mode) {
  add(0, 0, 0);
  add(1, 4, 0);
  add(5, 2, 0)->flags |= vf_hidden;  // hidden vertices count
  core_settings.center_mode = 1;
  EXPECT_DOUBLE_EQ(object_center(obj()).x, 2.5);
  EXPECT_DOUBLE_EQ(object_center(obj()).y, 2.0);
  core_settings.center_mode = 2;
  EXPECT_DOUBLE_EQ(object_center(obj()).x, 2.0);
  EXPECT_DOUBLE_EQ(object_center(obj()).y, 2.0);
}

// Empty extents come back as the sentinels DBL_MAX and -DBL_MAX, and empty centres and radii come
// back as zero. An unselected vertex still leaves the selection empty.
TEST_F(transforms_test, extents_and_centres_of_nothing) {
  vec3 min, max;
  object_extents(obj(), 0, &min, &max);
  EXPECT_EQ(min.x, DBL_MAX);
  EXPECT_EQ(max.z, -DBL_MAX);
  EXPECT_TRUE(object_center(obj()) == vec3{});
  EXPECT_EQ(average_radius(obj(), vec3{}), 0.0);
  add(3, 0, 0);
  EXPECT_TRUE(selection_center() == vec3{});
  selection_extents(&min, &max);
  EXPECT_EQ(min.y, DBL_MAX);
}

TEST_F(transforms_test, extents_skip_hidden_on_request_and_selection_alone) {
  add(-1, 0, 0)->flags |= vf_hidden;
  vertex* a = add(2, -3, 1);
  add(4, 5, -2);
  select_vertex(a);
  vec3 min, max;
  // A flag of 1 skips the hidden (-1, 0, 0), giving min (2, -3, -2) and max (4, 5, 1). A flag of 0
  // includes it.
  object_extents(obj(), 1, &min, &max);
  EXPECT_TRUE(min == (vec3{2, -3, -2}));
  EXPECT_TRUE(max == (vec3{4, 5, 1}));
  object_extents(obj(), 0, &min, &max);
  EXPECT_EQ(min.x, -1);
  selection_extents(&min, &max);
  EXPECT_TRUE(min == a->position && max == a->position);
  EXPECT_TRUE(selection_center() == a->position);
  // The average radius includes the hidden vertex. Its distances are 1, √(4+9+1) = √14 and
  // √(16+25+4) = √45.
  EXPECT_DOUBLE_EQ(average_radius(obj(), vec3{}), (1.0 + std::sqrt(14.0) + std::sqrt(45.0)) / 3);
}

TEST_F(transforms_test, rotation_quarter_turn_with_and_without_mirror) {
  view_axes axes = view_1;  // horizontal x, vertical y
  vertex* a = add(1, 0, 7);
  vertex* b = add(1, 0, -7);
  select_vertex(a);
  rotate_vertices(vec3{}, M_PI / 2, axes);
  expect_at(a, {0, 1, 7});
  expect_at(b, {1, 0, -7});
  deselect_vertex(a);
  select_vertex(b);
  axes.h.mirror = 1;
  rotate_vertices(vec3{}, M_PI / 2, axes);
  expect_at(b, {0, -1, -7});
  expect_at(a, {0, 1, 7});
}

// With nothing selected, all three turn by π about (1, 1, 0). For example, (3, 3) becomes (2·1 −
// 3, 2·1 − 3) = (-1, -1), and c's stored normal (1, 0, 0) flips to (-1, 0, 0).
TEST_F(transforms_test, rotation_without_selection_turns_all_and_normals) {
  vertex* a = add(2, 0, 0);
  vertex* b = add(0, 2, 0);
  vec3 n{1, 0, 0};
  vertex* c = add_vertex(obj(), vec3{3, 3, 3}, &n, nullptr, vf_has_normal, 1);
  console();
  rotate_vertices(vec3{1, 1, 0}, M_PI, view_1);
  EXPECT_EQ(console(), "Rotating 3 verts by 3.141593 rads (180.0000 degs)\n");
  expect_at(a, {0, 2, 0});
  expect_at(b, {2, 0, 0});
  expect_at(c, {-1, -1, 3});
  EXPECT_NEAR(c->normal.x, -1, 1e-12);
  undo(obj());  // positions come back in one step
  expect_at(a, {2, 0, 0});
  expect_at(c, {3, 3, 3});
}

// Scaling by 1.5 about (0, 2, 0) maps (2, 4, 6) to (3, 2 + 2·1.5, 9) = (3, 5, 9).
TEST_F(transforms_test, scale_and_stretch_about_the_pivot) {
  vertex* a = add(2, 4, 6);
  console();
  scale_vertices(vec3{0, 2, 0}, 1.5);
  EXPECT_EQ(console(), "Scaling 1 verts by a factor of 1.50000000\n");
  expect_at(a, {3, 5, 9});
  // View 2: horizontal x, vertical z, depth y (its factor is taken as 1).
  stretch_vertices(vec3{1, 1, 1}, vec3{2, 3, 0.5}, startup_view);
  EXPECT_EQ(console(), "Stretching 1 verts by factors: 2.0000 1.0000 0.5000\n");
  // Tracing the stretch about (1, 1, 1): x is 1 + 2·2 = 5, y is 1 + 4·1 = 5 and z is 1 + 8·0.5 =
  // 5, matching the printed factors 2, 1 and 0.5.
  expect_at(a, {5, 5, 5});
}

// Rotate, scale, stretch and move each reset core_state.copy_made to 0.
TEST_F(transforms_test, drag_transforms_clear_copy_made) {
  add(1, 1, 1);
  for (auto apply : {+[] { rotate_vertices(vec3{}, 1.0, startup_view); }, +[] { scale_vertices(vec3{}, 2.0); },
                     +[] { stretch_vertices(vec3{}, vec3{2, 2, 2}, startup_view); }, +[] { move_selection(vec3{1, 0, 0}); }}) {
    core_state.copy_made = 1;
    apply();
    EXPECT_EQ(core_state.copy_made, 0);
  }
}

// With nothing selected, the move still records one step and changes nothing. With b selected,
// only b moves, by (5, -1, 0). The two undos revert the move and then the empty step, bringing
// unsaved_changes back to 0.
TEST_F(transforms_test, typed_move_touches_the_selection_only) {
  vertex* a = add(1, 1, 1);
  vertex* b = add(2, 2, 2);
  move_selection(vec3{5, 0, 0});  // nothing selected: an empty step
  expect_at(a, {1, 1, 1});
  EXPECT_EQ(obj()->unsaved_changes, 1);
  select_vertex(b);
  move_selection(vec3{5, -1, 0});
  expect_at(a, {1, 1, 1});
  expect_at(b, {7, 1, 2});
  undo(obj());
  expect_at(b, {2, 2, 2});
  undo(obj());
  EXPECT_EQ(obj()->unsaved_changes, 0);
}

// The ring is fixed at 200 bytes and cannot grow. After the rotation, nothing is printed, vertex 2
// stays at (2, 0, 0) and no unsaved change is counted.
TEST_F(transforms_test, refused_overflow_changes_nothing) {
  core_settings.undo_grow = 0;  // the classic fixed ring and its question
  core_settings.action_buf = 200;
  object* small = new_object(20);
  set_current_object(small);
  for (int i = 0; i < 3; ++i) add(i, 0, 0);
  console();
  rotate_vertices(vec3{}, 1.0, startup_view);
  EXPECT_EQ(console(), "");
  expect_at(&small->vertex[2], {2, 0, 0});
  EXPECT_EQ(small->unsaved_changes, 0);
}

}  // namespace
