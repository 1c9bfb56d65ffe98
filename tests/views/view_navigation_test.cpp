// Zoom, pan and view switching.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "model/object.h"
#include "model/vertices.h"
#include "view_fixture.h"
#include "views/editor_state.h"

namespace {

// Fixture for the navigation tests; each test starts from the view_fixture state with grid snap
// turned off, and places the pointer through mouse_at.
class view_navigation_test : public view_fixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(view_fixture::SetUp());
    // With snap at zero, the cursor points computed below are compared as the pointer placed them,
    // with no grid setting applied.
    view_settings.grid_snap = 0;
  }
  // Narrows the coordinates to int16_t, then recomputes cursor_point, so a test sees the model
  // point under the new pointer position before it zooms.
  void mouse_at(int x, int y) {
    view_state.mouse_x = static_cast<int16_t>(x);
    view_state.mouse_y = static_cast<int16_t>(y);
    update_cursor_point();
  }
};

TEST_F(view_navigation_test, ZoomKeepsThePointUnderTheMouse) {
  mouse_at(500, 100);
  vec3 under = view_state.cursor_point;
  // From scale 1.0, one step in gives 0.8 on both axes; the step out below must undo it to within
  // 1e-12, and the point under the pointer must keep its x and z and still project to within a
  // pixel of (500, 100).
  zoom_step(zoom_in);
  EXPECT_DOUBLE_EQ(view_state.scale_x, 0.8);
  EXPECT_DOUBLE_EQ(view_state.scale_y, 0.8);
  EXPECT_NEAR(view_state.cursor_point.x, under.x, 1e-9);
  EXPECT_NEAR(view_state.cursor_point.z, under.z, 1e-9);
  zoom_step(zoom_out);
  EXPECT_NEAR(view_state.scale_x, 1.0, 1e-12);
  EXPECT_NEAR(view_state.cursor_point.x, under.x, 1e-9);
  EXPECT_NEAR(view_state.cursor_point.z, under.z, 1e-9);
  clip_point p = project_point(under);
  EXPECT_NEAR(p.x, 500, 1);
  EXPECT_NEAR(p.y, 100, 1);
}

// The wheel: one classic step per notch about the pointer, in when turned
// away from the user; over the gadget strip it does nothing.
TEST_F(view_navigation_test, WheelZoomsAboutThePointerOverTheViewOnly) {
  mouse_at(500, 100);
  const vec3 under = view_state.cursor_point;
  // Two notches in compound the step: 1.0 × 0.8 × 0.8 = 0.64.
  zoom_wheel(2);
  EXPECT_NEAR(view_state.scale_x, 0.64, 1e-12);
  clip_point p = project_point(under);
  EXPECT_NEAR(p.x, 500, 1);
  EXPECT_NEAR(p.y, 100, 1);
  zoom_wheel(-2);
  EXPECT_NEAR(view_state.scale_x, 1.0, 1e-12);
  // Twenty pixels left of view_state.left is the gadget strip, so the scale must stay at 1.0.
  mouse_at(view_state.left - 20, 100);
  zoom_wheel(1);
  EXPECT_NEAR(view_state.scale_x, 1.0, 1e-12);
}

// A zoom key right after a fit, the pointer not moved since: the fit changed
// what lies under the pointer, so the zoom takes it afresh (the stale point
// once threw the model far out of the view); with the pointer off the view
// the zoom keeps the view's middle.
TEST_F(view_navigation_test, ZoomAfterAFitKeepsTheModelInView) {
  object* o = new_object(20);
  set_current_object(o);
  // The vertices sit around (5000..5100, 5000..5050), far from the origin zeroed below, so a zoom
  // about a stale cursor point would leave none of them on screen.
  add_vertex(o, {5000, 5000, 0}, nullptr, nullptr, 0, 1);
  add_vertex(o, {5100, 5050, 0}, nullptr, nullptr, 0, 1);
  add_vertex(o, {5050, 5025, 0}, nullptr, nullptr, 0, 1);
  // Each pass resets the zoom and origin, so the on-view pointer and the off-view pointer start
  // alike.
  for (const int x : {500, view_state.left - 20}) {
    SCOPED_TRACE(x);
    zoom_reset();
    view_state.view_origin = vec3{};
    mouse_at(x, 100);
    zoom_fit(zoom_all);
    const vec3 middle = view_state.view_origin;
    zoom_step(zoom_in);
    project_object(o);
    int seen = 0;
    // Counts vertices projected strictly inside the view rectangle; at least one must remain after
    // the zoom.
    for (int i = 0; i < o->vertices; ++i) {
      const clip_point q = project_point(o->vertex[i].position);
      if (q.x > view_state.left && q.x < view_state.right && q.y > view_state.top && q.y < view_state.bottom) ++seen;
    }
    EXPECT_GT(seen, 0);
    if (x < view_state.left) EXPECT_EQ(view_state.view_origin, middle);
  }
}

TEST_F(view_navigation_test, ZoomFollowsTheAspect) {
  view_settings.aspect = 2.0;
  zoom_step(zoom_out);
  // With aspect 2.0, scale_y must be exactly twice scale_x after any step.
  EXPECT_DOUBLE_EQ(view_state.scale_y, view_state.scale_x * 2.0);
}

TEST_F(view_navigation_test, ResetPrintsAndRestoresTheScale) {
  view_settings.aspect = 1.5;
  view_state.scale_x = 3.0;
  view_state.view_origin = {1, 2, 3};
  zoom_reset();
  EXPECT_EQ(hl_console_output(), "Resetting zoom.\n");
  EXPECT_DOUBLE_EQ(view_state.scale_x, 1.0);
  // After the reset, scale_y is the aspect times scale_x: 1.5 × 1.0.
  EXPECT_DOUBLE_EQ(view_state.scale_y, 1.5);
  EXPECT_DOUBLE_EQ(view_state.view_origin.x, 1.0) << "the origin stays while there is no object";
}

// Up moves the origin up the view's vertical axis by a tenth of the view
// height, whatever the mirror; right moves it along the horizontal axis.
TEST_F(view_navigation_test, PanMovesATenthOfTheView) {
  // The expected moves imply a view 480 units high and 520 wide at scale 1.0; view 1 with axes 2
  // moves up along −y.
  struct pan_case {
    int view, axes, key;
    vec3 expect;
  } cases[] = {
      {2, 1, key_up, {0, 0, 48}},   {2, 1, key_down, {0, 0, -48}}, {2, 1, key_right, {52, 0, 0}},
      {2, 1, key_left, {-52, 0, 0}}, {1, 2, key_up, {0, -48, 0}},   {3, 1, key_right, {0, 0, 52}},
  };
  for (const pan_case& c : cases) {
    view_state.view_origin = {};
    view_state.view = static_cast<uint8_t>(c.view);
    set_axes(c.axes);
    pan_view(c.key);
    // The failure message runs view, axes and key together with no separator.
    EXPECT_DOUBLE_EQ(view_state.view_origin.x, c.expect.x) << c.view << c.axes << c.key;
    EXPECT_DOUBLE_EQ(view_state.view_origin.y, c.expect.y) << c.view << c.axes << c.key;
    EXPECT_DOUBLE_EQ(view_state.view_origin.z, c.expect.z) << c.view << c.axes << c.key;
  }
}

TEST_F(view_navigation_test, ZoomFitFramesTheSelectionOrEverything) {
  object* o = new_object(20);
  set_current_object(o);
  view_settings.aspect = 2.0;
  add_vertex(o, {-10, 0, 0}, nullptr, nullptr, 0, 1);
  add_vertex(o, {30, 0, 0}, nullptr, nullptr, 0, 1)->flags |= vf_selected;
  add_vertex(o, {0, 944, 0}, nullptr, nullptr, 0, 1)->flags |= vf_selected;
  zoom_fit(zoom_all);
  EXPECT_THAT(hl_console_output(), testing::EndsWith("Zooming to show all.\n"));
  // The fit takes midpoints of the bounds: x over −10..30 gives 10, y over 0..944 gives 472.
  EXPECT_DOUBLE_EQ(view_state.view_origin.x, 10);
  EXPECT_DOUBLE_EQ(view_state.view_origin.y, 472);
  // The 944-unit height fills the view height less 8 pixels.
  EXPECT_DOUBLE_EQ(view_state.scale_x, 944.0 / (height - 8));
  EXPECT_DOUBLE_EQ(view_state.scale_y, 2 * view_state.scale_x);
  zoom_fit(zoom_selection);
  EXPECT_THAT(hl_console_output(), testing::EndsWith("Zooming to selection.\n"));
  // Only (30,0,0) and (0,944,0) are selected, so x spans 0..30 and centres at 15.
  EXPECT_DOUBLE_EQ(view_state.view_origin.x, 15);
}

TEST_F(view_navigation_test, ZoomFitOfOnePointResetsOrStays) {
  object* o = new_object(20);
  set_current_object(o);
  vertex* a = add_vertex(o, {5, 5, 5}, nullptr, nullptr, 0, 1);
  a->flags |= vf_selected;
  view_state.scale_x = 4.0;
  view_state.view_origin = {1, 1, 1};
  // A single point has no extent, so the fit resets instead; the origin goes to 0, not to the
  // vertex at 5.
  zoom_fit(zoom_selection);  // one selected vertex
  EXPECT_THAT(hl_console_output(), testing::EndsWith("Resetting zoom.\n"));
  EXPECT_DOUBLE_EQ(view_state.scale_x, 1.0);
  EXPECT_DOUBLE_EQ(view_state.view_origin.x, 0.0);
  add_vertex(o, {5, 5, 5}, nullptr, nullptr, 0, 1);  // same place: no extent
  view_state.scale_x = 4.0;
  // Two coincident vertices also have no extent, yet this fit leaves the 4.0 scale as it was.
  zoom_fit(zoom_all);
  EXPECT_DOUBLE_EQ(view_state.scale_x, 4.0);
}

TEST_F(view_navigation_test, SetViewSwitchesAxesOnlyForANewValidView) {
  set_view(1);
  EXPECT_EQ(view_state.view, 1);
  EXPECT_EQ(view_state.v.axis, 1);
  // View 4 is refused, so view_state.view stays 1.
  set_view(4);
  EXPECT_EQ(view_state.view, 1);
}

TEST_F(view_navigation_test, ResizeLaysOutAgain) {
  hl_queue_resize(editor.main_window, 300, 201);
  // The resize is only queued; dispatching delivers it before layout_view recomputes the edges and
  // middle.
  hl_dispatch();
  layout_view();
  EXPECT_EQ(view_state.right, 300);
  EXPECT_EQ(view_state.bottom, 201);
  EXPECT_EQ(view_state.center_x, 210);
  EXPECT_EQ(view_state.center_y, 100);
}

}  // namespace
