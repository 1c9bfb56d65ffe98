// Marks and overlays drawn by inversion leave the picture exactly as it was
// when drawn a second time; the dot grid and plain marks are set instead.
#include <gtest/gtest.h>

#include <functional>

#include "model/object.h"
#include "view_fixture.h"
#include "views/clipping.h"
#include "views/distance_tool.h"
#include "views/editor_state.h"
#include "views/grid.h"
#include "views/marks.h"
#include "views/rotation_dial.h"
#include "views/transform_box.h"
#include "views/view_drawing.h"

namespace {

class overlay_test : public view_fixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(view_fixture::SetUp());
    view_state.view = 1;
    set_axes(1);
    // Something under the overlays besides the background.
    ui_window* w = editor.main_window;
    ui_set_color(w, view_settings.bg_color);
    ui_draw_rectangle(w, 0, 0, width, height);
    ui_set_color(w, ui_pen(13));
    ui_draw_rectangle(w, 300, 150, 420, 260);
    marked.position = {10, 10, 0};
    project_vertex(&marked);
  }
  vertex marked;
};

TEST_F(overlay_test, InvertedOverlaysVanishWhenDrawnTwice) {
  vertex drag[2];
  drag[0].flags = drag[1].flags = vf_selected;
  drag[0].drag_position = {330, 170, 0};
  drag[1].drag_position = {500, 300, 0};
  object o;
  o.vertex = drag;
  o.vertices = 2;
  clip_point box[8];
  for (int i = 0; i < 8; ++i) box[i] = project_point({i & 1 ? 40.0 : -40.0, i & 2 ? 30.0 : -30.0, i & 4 ? 20.0 : -20.0});
  view_settings.grid_lines = 1;
  view_state.depth_view = 1;
  struct overlay {
    const char* name;
    std::function<void()> draw;
  } overlays[] = {
      {"selection box", [&] { draw_selection_box(&marked); }},
      {"pick marker up", [&] { draw_pick_marker(&marked, false); }},
      {"pick marker down", [&] { draw_pick_marker(&marked, true); }},
      {"drag marks", [&] { draw_drag_marks(&o); }},
      {"crosshair", [] { draw_crosshair(); }},
      {"grid lines", [] { draw_grid(); }},
      {"axes", [] { draw_axes(); }},
      {"distance tool", [] { draw_distance_tool(); }},
      {"transform box", [&] { draw_transform_box(box); }},
      {"rotation dial", [] { draw_rotation_dial(project_point({}), 0.7); }},
  };
  for (const overlay& ov : overlays) {
    std::vector<ui_pixel> before = pixels();
    ov.draw();
    EXPECT_NE(pixels(), before) << ov.name << " drew nothing";
    ov.draw();
    EXPECT_EQ(pixels(), before) << ov.name << " left pixels behind";
  }
}

TEST_F(overlay_test, DotGridStaysWhenDrawnTwice) {
  std::vector<ui_pixel> before = pixels();
  draw_grid();
  std::vector<ui_pixel> once = pixels();
  EXPECT_NE(once, before);
  draw_grid();
  EXPECT_EQ(pixels(), once);
}

TEST_F(overlay_test, GridLinesLeaveTheAxesVisible) {
  view_settings.grid_lines = 1;
  ui_pixel bg = pixel(200, 60);  // on no grid line
  draw_grid();
  draw_axes();
  int ox = view_state.center_x, oy = view_state.center_y;
  EXPECT_NE(pixel(ox, 60), bg) << "vertical axis";
  EXPECT_NE(pixel(200, oy), bg) << "horizontal axis";
  EXPECT_NE(pixel(ox + 25, 60), bg) << "next grid line";
  draw_grid();
  view_state.show_axes = 0;  // without axes the grid line at the origin is drawn
  draw_grid();
  EXPECT_EQ(pixel(ox, 60), bg) << "grid line cancels the axis";
}

TEST_F(overlay_test, DenseOrBrokenGridsAreNotDrawn) {
  view_settings.grid_lines = 1;
  std::vector<ui_pixel> before = pixels();
  for (double spacing : {0.0, -25.0, 0.01}) {
    view_settings.vgrid_x = spacing;
    draw_grid();
    EXPECT_EQ(pixels(), before) << spacing;
  }
}

TEST_F(overlay_test, VertexMarksNeedToBeInsideTheView) {
  vertex edge, beyond;
  edge.position = {120.0 - view_state.center_x, 0, 0};
  beyond.position = {119.0 - view_state.center_x, 0, 0};
  project_vertex(&edge);
  project_vertex(&beyond);
  ASSERT_EQ(edge.screen_position.clip, 0);
  ASSERT_EQ(beyond.screen_position.clip, 8);
  std::vector<ui_pixel> before = pixels();
  draw_vertex_mark(&beyond, ui_pen(15));
  draw_selection_box(&beyond);
  EXPECT_EQ(pixels(), before);
  int y = view_state.center_y;
  draw_vertex_mark(&edge, ui_pen(15));
  // Both strokes leave out their end pixel.
  EXPECT_EQ(pixel(120, y - 1), ui_pen_pixel(15));
  EXPECT_EQ(pixel(119, y), ui_pen_pixel(15));
  EXPECT_EQ(pixel(120, y + 1), before[(y + 1) * width + 120]);
  EXPECT_EQ(pixel(121, y), before[y * width + 121]);
  edge.flags = vf_hidden;
  draw_vertex_mark(&edge, ui_pen(13));
  EXPECT_EQ(pixel(120, y - 1), ui_pen_pixel(15)) << "hidden vertices are not drawn";
}

}  // namespace
