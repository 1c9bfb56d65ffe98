// Projection, its inverse, the view-axes table, clip codes and snapping.
#include <gtest/gtest.h>

#include "model/mesh.h"
#include "view_fixture.h"
#include "views/editor_state.h"

namespace {

// set picks the view and the axes convention, and set_axes fills in the h, v and d view axes that
// projection reads.
class view_geometry_test : public view_fixture {
 protected:
  void set(int view, int axes) {
    view_state.view = static_cast<uint8_t>(view);
    set_axes(axes);
  }
  int cx() const { return view_state.center_x; }
  int cy() const { return view_state.center_y; }
};

TEST_F(view_geometry_test, LayoutCentresTheViewRightOfTheGadgetStrip) {
  EXPECT_EQ(view_state.left, 120);
  EXPECT_EQ(view_state.right, width);
  EXPECT_EQ(view_state.bottom, height);
  // The gadget strip takes the first 120 pixels, so the centre is halfway across the rest: (640 -
  // 120) / 2 + 120 = 380, and 240 down.
  EXPECT_EQ(cx(), (width - 120) / 2 + 120);
  EXPECT_EQ(cy(), height / 2);
}

TEST_F(view_geometry_test, ViewTwoShowsZUpAndYIntoTheScreen) {
  clip_point p = project_point({0, 5, 0});
  EXPECT_EQ(p.x, cx());
  EXPECT_EQ(p.y, cy());
  // In this view y is depth and has no effect, while z goes up the screen, to a smaller y.
  p = project_point({0, 0, 5});
  EXPECT_EQ(p.x, cx());
  EXPECT_EQ(p.y, cy() - 5);
  // Scale is world units per pixel: at 0.5, 5 units span 10 pixels.
  view_state.scale_y = 0.5;
  EXPECT_EQ(project_point({0, 0, 5}).y, cy() - 10);
}

TEST_F(view_geometry_test, PixelsAreTruncatedTowardZero) {
  set(1, 1);
  // 1.9 and -1.9 move one pixel each way, not -2 on the negative side, so the conversion truncates
  // rather than floors.
  EXPECT_EQ(project_point({1.9, 0, 0}).x, cx() + 1);
  EXPECT_EQ(project_point({-1.9, 0, 0}).x, cx() - 1);
  EXPECT_EQ(project_point({0, 1.9, 0}).y, cy() - 1);
  EXPECT_EQ(project_point({0, -1.9, 0}).y, cy() + 1);
}

// Moving a world point along the view's horizontal (vertical) axis, against it
// when mirrored, moves it right (up) on screen, for every view and axes
// convention; the depth axis never moves it while depth_view is off.
TEST_F(view_geometry_test, ViewAxesAgreeWithTheProjection) {
  for (int axes = 1; axes <= 3; ++axes)
    for (int view = 1; view <= 3; ++view) {
      SCOPED_TRACE(testing::Message() << "view " << view << " axes " << axes);
      set(view, axes);
      auto along = [](view_axis a) {
        vec3 p;
        // world_coordinate gives the coordinate of p chosen by the axis index. A mirrored axis is
        // set to -10, so the point still lands 10 pixels right or up.
        world_coordinate(p, a.axis) = a.mirror ? -10.0 : 10.0;
        return project_point(p);
      };
      clip_point h = along(view_state.h), v = along(view_state.v), d = along(view_state.d);
      EXPECT_EQ(h.x, cx() + 10);
      EXPECT_EQ(h.y, cy());
      EXPECT_EQ(v.x, cx());
      EXPECT_EQ(v.y, cy() - 10);
      EXPECT_EQ(d.x, cx());
      EXPECT_EQ(d.y, cy());
      EXPECT_NE(view_state.h.axis, view_state.v.axis);
      EXPECT_NE(view_state.h.axis, view_state.d.axis);
    }
}

TEST_F(view_geometry_test, DepthViewShiftsByAQuarterAndAFifthOfTheDepth) {
  set(1, 1);
  // With depth_view on, depth 20 shifts the point right by 20 / 4 = 5 and up by 20 / 5 = 4.
  view_state.depth_view = 1;
  clip_point p = project_point({0, 0, 20});  // depth 20
  EXPECT_EQ(p.x, cx() + 5);
  EXPECT_EQ(p.y, cy() - 4);
}

TEST_F(view_geometry_test, ScreenToWorldInvertsTheProjectionOnTheViewPlane) {
  view_settings.grid_snap = 0;
  view_state.view_origin = {3, -4, 7};
  view_state.scale_x = 0.5;
  view_state.scale_y = 0.25;
  for (int axes = 1; axes <= 3; ++axes)
    for (int view = 1; view <= 3; ++view) {
      SCOPED_TRACE(testing::Message() << "view " << view << " axes " << axes);
      set(view, axes);
      // Grid snap is off here. At scale_x 0.5 the 20-pixel offset is 10 units from the origin
      // along h, and the depth coordinate stays the origin's.
      vec3 p = screen_to_world(cx() + 20, cy() - 8);
      EXPECT_DOUBLE_EQ(world_coordinate(p, view_state.d.axis), world_coordinate(view_state.view_origin, view_state.d.axis));
      clip_point s = project_point(p);
      EXPECT_EQ(s.x, cx() + 20);
      EXPECT_EQ(s.y, cy() - 8);
    }
}

TEST_F(view_geometry_test, ClipCodesCountTheEdgesAsInside) {
  struct edge_case {
    int x, y;
    int16_t code;
  } cases[] = {
      {120, 100, 0}, {119, 100, 8}, {width, 100, 0}, {width + 1, 100, 4},
      {200, 0, 0},   {200, -1, 2},  {200, height, 0}, {200, height + 1, 1}, {119, -1, 10}, {width + 1, height + 1, 5},
  };
  // The codes are 8 left of 120, 4 right of width, 2 above 0 and 1 below height, ORed at corners,
  // so (119, -1) gives 10; the edges themselves count as inside.
  for (const edge_case& c : cases) EXPECT_EQ(clip_code(c.x, c.y), c.code) << c.x << "," << c.y;
}

// Far-off points stay outside: the 16-bit cache saturates rather than wraps,
// and the clip code comes from where the point really is.
TEST_F(view_geometry_test, FarPointsNeverWrapIntoTheView) {
  set(1, 1);
  view_state.scale_x = view_state.scale_y = 1.0 / 1024;
  vertex v;
  v.position = {65736.0 / 1024, 0, 0};  // 65736 pixels right: 200 after a 16-bit wrap
  project_vertex(&v);
  EXPECT_EQ(v.screen_position.clip, 4);
  // The cache saturates at INT16_MAX, while vertex_clip_point recomputes the full value; at 1/1024
  // units per pixel, each world unit is 1024 pixels.
  EXPECT_EQ(v.screen_position.x, INT16_MAX);
  clip_point wide = vertex_clip_point(&v);
  EXPECT_EQ(wide.x, cx() + 65736);
  v.position = {-1e300, 1e300, 0};
  project_vertex(&v);
  // Values far past any integer range still get the right sides: positive y is up, so 1e300 is
  // above.
  EXPECT_EQ(v.screen_position.clip, 8 | 2);  // left and above
}

TEST_F(view_geometry_test, SnappingRoundsHalvesTowardMinusInfinity) {
  set(1, 1);  // h = x, v = y, d = z
  struct snap_case {
    double in, out;
  } cases[] = {{12.5, 10}, {-12.5, -15}, {12.6, 15}, {7.4, 5}, {-2.4, 0}, {0, 0}};
  for (const snap_case& c : cases) {
    vec3 s = snap_point({c.in, c.in, c.in});
    EXPECT_DOUBLE_EQ(s.x, c.out) << c.in;
    EXPECT_DOUBLE_EQ(s.y, c.out) << c.in;
    EXPECT_DOUBLE_EQ(s.z, c.in) << "depth is left alone";
  }
  view_settings.sgrid_y = 2.0;
  // With a spacing of 2, 3.0 is halfway between 2 and 4 and goes down to 2.
  EXPECT_DOUBLE_EQ(snap_point({0, 3.0, 0}).y, 2.0);
}

TEST_F(view_geometry_test, ZeroSnapSpacingLeavesTheAxisUnsnapped) {
  set(1, 1);
  view_settings.sgrid_x = 0.0;
  vec3 s = snap_point({12.5, 12.5, 0});
  EXPECT_DOUBLE_EQ(s.x, 12.5);
  EXPECT_DOUBLE_EQ(s.y, 10.0);
}

TEST_F(view_geometry_test, ScreenToWorldSnapsOnlyWhenGridSnapIsOn) {
  set(1, 1);
  view_settings.grid_snap = 1;
  // At this scale, 13 pixels right and 2 up are 13 and 2 units, which snap to 15 and 0.
  vec3 p = screen_to_world(cx() + 13, cy() - 2);
  EXPECT_DOUBLE_EQ(p.x, 15);
  EXPECT_DOUBLE_EQ(p.y, 0);
  view_settings.grid_snap = 0;
  EXPECT_DOUBLE_EQ(screen_to_world(cx() + 13, cy()).x, 13);
  view_settings.grid_snap = 1;
  EXPECT_DOUBLE_EQ(screen_to_world(cx() + 13, cy(), false).x, 13);
}

TEST_F(view_geometry_test, AxesOutsideOneToThreeFallBackToOne) {
  set(2, 7);
  // Axes 7 is stored back as 1, and under it view 2 puts axis index 2, z, on the vertical.
  EXPECT_EQ(view_settings.axes, 1);
  EXPECT_EQ(view_state.v.axis, 2);
}

}  // namespace
