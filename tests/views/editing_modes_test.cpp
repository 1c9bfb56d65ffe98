// Editing modes driven by scripted mouse input on the main window: adding,
// deleting, picking and selecting vertices, area tools, the drags and the
// distance tool.
#include <gtest/gtest.h>

#include <cmath>

#include "model/core_settings.h"
#include "model/journal.h"
#include "model/lines.h"
#include "model/polys.h"
#include "model/selection.h"
#include "views/distance_tool.h"
#include "views/modes_fixture.h"
#include "views/view_drawing.h"

namespace {

constexpr double degree = M_PI / 180.0;

bool selected(const vertex* v) { return (v->flags & vf_selected) != 0; }

void expect_at(const vertex* v, vec3 p) {
  EXPECT_NEAR(v->position.x, p.x, 1e-9);
  EXPECT_NEAR(v->position.y, p.y, 1e-9);
  EXPECT_NEAR(v->position.z, p.z, 1e-9);
}

// Each case pairs a value near a step boundary, for both signs and for a zero step, with its
// expected snap. For example, 1.04 with a step of 0.05 is 20.8 steps and gives 1.0.
TEST(step_round, snaps_to_whole_steps_truncating_toward_zero) {
  struct {
    double value, step, expected;
  } cases[] = {
      {4.7 * degree, 5 * degree, 0.0},        {4.9 * degree, 5 * degree, 5 * degree},
      {-4.9 * degree, 5 * degree, 0.0},       {-9.8 * degree, 5 * degree, -5 * degree},
      {2.0, 0.05, 2.0},                       {1.04, 0.05, 1.0},
      {0.7, 0.0, 0.7},  // a zero step leaves the value alone
  };
  // Results only need to agree within 1e-12, because the degree cases come from multiplying by
  // M_PI / 180. A failing case prints its input value.
  for (const auto& c : cases) EXPECT_NEAR(step_round(c.value, c.step), c.expected, 1e-12) << c.value;
}

class editing_modes_test : public modes_fixture {};

// The expected positions are the clicked world points moved to the nearest multiple of 10. For
// example, (12, 8) gives (10, 0, 10) and (-31, -2) gives (-30, 0, 0).
TEST_F(editing_modes_test, mode_1_adds_vertices_at_the_snapped_cursor) {
  click(px(12), py(8));
  click(px(-31), py(-2));
  click(px(40), py(40));
  // x = 100 lies left of the view area, which starts at 120, so only three vertices are added.
  click(100, py(0));  // in the gadget strip: not view input
  ASSERT_EQ(obj()->vertices, 3);
  expect_at(&obj()->vertex[0], {10, 0, 10});
  expect_at(&obj()->vertex[1], {-30, 0, 0});
  // Undo takes away only the last add. Redo brings it back at the same snapped point, (40, 0, 40).
  undo(obj());
  EXPECT_EQ(obj()->vertices, 2);
  redo(obj());
  EXPECT_EQ(obj()->vertices, 3);
  expect_at(&obj()->vertex[2], {40, 0, 40});
}

TEST_F(editing_modes_test, mode_2_deletes_the_nearest_unused_vertex) {
  vertex* used = add(0, 0, 0);
  add(100, 0, 0);
  add_line(obj(), used, add(-100, 0, 0), rgb{}, 1);
  set_mode(mode_delete_vertex);
  // World (190, 150) is about 175 units from (100, 0, 0) and about 242 from the origin, so (100,
  // 0, 0) is deleted.
  click(px(190), py(150));  // far away, nearest to (100, 0, 0)
  ASSERT_EQ(obj()->vertices, 2);
  click(px(5), py(0));  // nearest is used by the line: it stays
  EXPECT_EQ(obj()->vertices, 2);
}

TEST_F(editing_modes_test, picking_prefers_lower_index_and_skips_hidden) {
  vertex* a = add(10, 0, 10);
  vertex* b = add(10, 5, 10);  // same pixel in view 2
  // a and b differ only in y, which view 2 does not show, so both project to one pixel. The lower
  // index wins, and passing a as the third argument yields b.
  EXPECT_EQ(pick_nearest_vertex(px(10), py(10), nullptr), a);
  EXPECT_EQ(pick_nearest_vertex(px(10), py(10), a), b);
  a->flags |= vf_hidden;
  b->flags |= vf_hidden;
  EXPECT_EQ(pick_nearest_vertex(px(10), py(10), nullptr), nullptr);
  set_mode(mode_select_vertex);
  // With both vertices hidden there is nothing to pick, so the click selects nothing.
  click(px(10), py(10));  // nothing visible to pick: nothing happens
  EXPECT_FALSE(selected(a) || selected(b));
}

TEST_F(editing_modes_test, mode_3_toggles_and_double_click_spreads) {
  vertex* a = add(0, 0, 0);
  vertex* b = add(50, 0, 0);
  vertex* c = add(50, 0, 50);
  vertex* lonely = add(-50, 0, -50);
  vertex* corners[] = {a, b, c};
  add_poly(obj(), 3, rgb{}, corners, 1);
  set_mode(mode_select_vertex);
  click_vertex(a);
  EXPECT_TRUE(selected(a));
  click_vertex(a);
  EXPECT_FALSE(selected(a));
  // The second press carries hl_double_click. After it, b and c, which share the poly with a, are
  // selected as well, while lonely, in no poly, is not.
  click_vertex(a);                         // first press of a double click
  click_vertex(a, 1 + hl_double_click);   // second press
  EXPECT_TRUE(selected(b) && selected(c));
  EXPECT_FALSE(selected(lonely));
}

TEST_F(editing_modes_test, area_select_replaces_or_with_shift_extends) {
  vertex* in1 = add(10, 0, 10);
  vertex* in2 = add(20, 0, 20);
  vertex* hidden = add(15, 0, 15);
  vertex* out = add(-50, 0, 0);
  hidden->flags |= vf_hidden;
  select_vertex(out);
  select_vertex(in1);
  set_mode(mode_area_select);
  // This discards earlier console text, so the next check sees only the drag's message.
  console();
  // The band from world (0, 0) to (30, 30) covers in1, in2 and hidden. hidden is skipped, and out,
  // outside the band, loses its selection.
  drag({{px(0), py(0)}, {px(30), py(10)}, {px(30), py(30)}});
  EXPECT_EQ(console(), "Selected 2 verts\n");
  EXPECT_FALSE(selected(out));
  EXPECT_FALSE(selected(hidden));
  EXPECT_TRUE(selected(in1) && selected(in2));

  select_vertex(out);
  deselect_vertex(in2);
  drag({{px(30), py(30)}, {px(0), py(0)}}, 1 + hl_shift);  // corners in any order
  // in1 is already selected, so only in2 counts as new and in1 goes into the parenthesis.
  EXPECT_EQ(console(), "Selected 1 verts (1 in the area were already selected)\n");
  EXPECT_TRUE(selected(out) && selected(in1) && selected(in2));
}

TEST_F(editing_modes_test, flat_band_selects_nothing_and_prints_nothing) {
  add(10, 0, 10);
  set_mode(mode_area_select);
  console();
  // The first and last points share x = 10, so the band has zero width and encloses nothing.
  drag({{px(10), py(0)}, {px(40), py(20)}, {px(10), py(20)}});
  EXPECT_EQ(console(), "");
}

TEST_F(editing_modes_test, area_deselect_reaches_hidden_vertices) {
  vertex* hidden = add(10, 0, 10);
  vertex* out = add(-50, 0, 0);
  select_all();
  hidden->flags |= vf_hidden;
  set_mode(mode_area_deselect);
  drag({{px(0), py(0)}, {px(30), py(30)}});
  // Unlike area select, area deselect also clears the hidden vertex inside the band.
  EXPECT_FALSE(selected(hidden));
  EXPECT_TRUE(selected(out));
}

TEST_F(editing_modes_test, band_leaves_the_picture_as_it_was) {
  add(10, 0, 10);
  redraw_view();
  const std::vector<ui_pixel> before = editor.main_window->fb.pixels;
  set_mode(mode_area_deselect);
  // The band is drawn and erased at each corner of the path. The final picture must match the one
  // taken before the drag.
  drag({{px(-40), py(-40)}, {px(-20), py(-10)}, {px(-60), py(30)}, {px(-30), py(-20)}});
  EXPECT_TRUE(editor.main_window->fb.pixels == before);
}

TEST_F(editing_modes_test, area_zoom_centres_and_scales) {
  set_mode(mode_area_zoom);
  drag({{px(0), py(0)}, {px(100), py(-100)}});
  // Band 100 x 100 in a 520 x 400 view: kx 5, ky 4.
  EXPECT_DOUBLE_EQ(view_state.scale_x, 1.0 / 4.5);
  // The new origin is the band's centre: x from 0 to 100 gives 50, and z from 0 to -100 gives -50.
  EXPECT_DOUBLE_EQ(view_state.view_origin.x, 50.0);
  EXPECT_DOUBLE_EQ(view_state.view_origin.z, -50.0);
}

TEST_F(editing_modes_test, click_zoom_left_out_right_in) {
  set_mode(mode_click_zoom);
  // Button 1 gives scale 1 / 0.8. Button 2 at the same point brings the scale back to 1.
  click(px(40), py(0), 1);
  EXPECT_DOUBLE_EQ(view_state.scale_x, 1.0 / 0.8);
  click(px(40), py(0), 2);
  EXPECT_NEAR(view_state.scale_x, 1.0, 1e-12);
}

TEST_F(editing_modes_test, vertex_drag_moves_one_vertex_and_undoes) {
  vertex* a = add(10, 0, 10);
  set_mode(mode_move_vertex);
  // The stretch in the gadget strip is ignored: the mouse is outside the view.
  drag({{px(10), py(10)}, {px(30), py(20)}, {110, py(0)}, {px(60), py(-20)}});
  // The vertex ends at the last point of the drag, (60, -20). Undo restores it in one step.
  expect_at(a, {60, 0, -20});
  undo(obj());
  expect_at(a, {10, 0, 10});
}

TEST_F(editing_modes_test, selection_drag_moves_only_the_selection) {
  vertex* a = add(10, 0, 10);
  vertex* b = add(20, 0, 10);
  vertex* c = add(50, 0, 50);
  vertex* ab[] = {a, b, c};
  add_poly(obj(), 3, rgb{}, ab, 1);
  select_vertex(a);
  select_vertex(b);
  // With show_move_as 2 the drag also draws rubber edges. The move is still the offset from the
  // first point to the last, (-20, 15), and it is applied only to a and b.
  view_settings.show_move_as = 2;  // with rubber edges
  set_mode(mode_move_selection);
  drag({{px(0), py(0)}, {px(5), py(5)}, {px(-20), py(15)}});
  expect_at(a, {-10, 0, 25});
  expect_at(b, {0, 0, 25});
  expect_at(c, {50, 0, 50});
  undo(obj());
  expect_at(a, {10, 0, 10});
  expect_at(b, {20, 0, 10});
}

TEST_F(editing_modes_test, shift_drag_lands_the_grabbed_vertex_on_the_target) {
  // Snapping is off, so the fractional target position survives unrounded.
  view_settings.grid_snap = 0;
  vertex* a = add(1.5, 0, 2.5);
  vertex* b = add(-3, 0, 1);
  vertex* target = add(33.3, 0, 21.7);
  select_vertex(a);
  select_vertex(b);
  set_mode(mode_move_selection);
  // The press at (1, 2) grabs a. With Shift, a lands exactly on target, which is near the release
  // at (33, 21), and b keeps its offset from a.
  drag({{px(1), py(2)}, {px(20), py(20)}, {px(33), py(21)}}, 1 + hl_shift);
  expect_at(a, target->position);
  expect_at(b, vec3{-3, 0, 1} + (target->position - vec3{1.5, 0, 2.5}));
}

TEST_F(editing_modes_test, refused_overflow_leaves_the_drag_without_change) {
  // The ring has room for five moves but six vertices move. The drag is refused, so no position
  // changes and unsaved_changes stays 0.
  core_settings.undo_grow = 0;  // the classic fixed ring and its question
  core_settings.action_buf = 300;  // room for five moves
  object* small = new_object(50);
  set_current_object(small);
  for (int i = 0; i < 6; ++i) select_vertex(add(10.0 * i, 0, 0));
  set_mode(mode_move_selection);
  drag({{px(0), py(0)}, {px(0), py(20)}});
  for (int i = 0; i < 6; ++i) expect_at(&small->vertex[i], {10.0 * i, 0, 0});
  EXPECT_EQ(small->unsaved_changes, 0);
}

TEST_F(editing_modes_test, scale_drag_scales_about_the_selection_centre) {
  vertex* a = add(-20, 0, 0);
  vertex* b = add(20, 0, 0);
  vertex* other = add(0, 0, 40);
  select_vertex(a);
  select_vertex(b);
  set_mode(mode_scale);
  // The selection centre is (0, 0, 0). Moving from 20 to 40 units away from it gives a factor of
  // 2, and the unselected vertex stays put.
  drag({{px(20), py(0)}, {px(30), py(0)}, {px(40), py(0)}});
  expect_at(a, {-40, 0, 0});
  expect_at(b, {40, 0, 0});
  expect_at(other, {0, 0, 40});
}

TEST_F(editing_modes_test, stretch_drag_never_touches_the_depth_axis) {
  vertex* a = add(-20, 10, -20);
  vertex* b = add(20, 10, 20);
  set_mode(mode_stretch);
  console();
  // The centre of a and b is (0, 10, 0). From (20, 20) to (40, 10) x scales by 40 / 20 = 2 and z
  // by 10 / 20 = 0.5, while y, the depth axis of view 2, stays at 1.
  drag({{px(20), py(20)}, {px(40), py(10)}});
  EXPECT_EQ(console(), "Stretching 2 verts by factors: 2.0000 1.0000 0.5000\n");
  expect_at(a, {-40, 10, -10});
  expect_at(b, {40, 10, 10});
  // A start level with the centre on one axis keeps that axis's factor at 1.
  drag({{px(0), py(20)}, {px(30), py(40)}});
  expect_at(a, {-40, 10, -20});
}

TEST_F(editing_modes_test, distance_tool_ends_are_dragged_and_attached) {
  set_mode(mode_distance_tool);
  EXPECT_EQ(view_settings.display_dtool, 1);
  // The press lands near end 1, which moves to the release point, world (10, 10).
  drag({{px(75), py(75)}, {px(10), py(10)}});  // near end 1 at (80, 80, 80)
  vec3 end1 = distance_tool_end(1);
  EXPECT_EQ(end1.x, 10);
  EXPECT_EQ(end1.z, 10);
  vertex* v = add(-50, 0, -50);
  click(px(-70), py(-70), 1);                    // first press grabs end 0
  // End 0 attaches to v, the vertex nearest the double click, so it then follows v when v is
  // dragged to (-40, 0, -30).
  click(px(-70), py(-70), 1 + hl_double_click);  // the double click attaches it
  EXPECT_TRUE(distance_tool_end(0) == v->position);
  set_mode(mode_move_vertex);
  drag({{px(-50), py(-50)}, {px(-40), py(-30)}});
  EXPECT_TRUE(distance_tool_end(0) == (vec3{-40, 0, -30}));
}

TEST_F(editing_modes_test, merge_mode_welds_the_nearest_vertex) {
  vertex* a = add(0, 0, 0);
  add(10, 0, 0);
  add(100, 0, 0);
  set_mode(mode_merge_nearest);
  // a and its nearest neighbour (10, 0, 0) are welded at their midpoint (5, 0, 0) in slot 0. (100,
  // 0, 0) is left alone.
  click_vertex(a);
  ASSERT_EQ(obj()->vertices, 2);
  expect_at(&obj()->vertex[0], {5, 0, 0});
  undo(obj());
  ASSERT_EQ(obj()->vertices, 3);
  expect_at(&obj()->vertex[0], {0, 0, 0});
  expect_at(&obj()->vertex[1], {10, 0, 0});
}

}  // namespace
