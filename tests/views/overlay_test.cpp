// Marks and overlays drawn by inversion leave the picture exactly as it was
// when drawn a second time, and so does the crosshair, which keeps what it
// covers; the grid, the axes and plain marks are set instead.
#include <gtest/gtest.h>

#include <functional>

#include "model/object.h"
#include "view_fixture.h"
#include "views/clipping.h"
#include "views/crosshair.h"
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
      {"selection box",
       [&] {
         marked.flags ^= vf_selected;
         draw_selection_box(&marked);
       }},
      {"pick marker up", [&] { draw_pick_marker(&marked, false); }},
      {"pick marker down", [&] { draw_pick_marker(&marked, true); }},
      {"drag marks", [&] { draw_drag_marks(&o); }},
      {"crosshair", [] { draw_crosshair(); }},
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

TEST_F(overlay_test, GridLinesAndAxesAreSetInTheirColours) {
  view_settings.grid_lines = 1;
  view_settings.grid_color = ui_rgb(90, 20, 20);
  view_settings.bg_color = ui_rgb(0, 0, 40);
  draw_grid();
  draw_axes();
  int ox = view_state.center_x, oy = view_state.center_y;
  const ui_pixel axis = ui_make_pixel(255, 255, 215), grid = ui_make_pixel(90, 20, 20);
  EXPECT_EQ(pixel(ox, 60), axis) << "vertical axis, over the grid line at the origin";
  EXPECT_EQ(pixel(200, oy), axis) << "horizontal axis";
  EXPECT_EQ(pixel(ox + 25, 60), grid) << "next grid line";
  EXPECT_EQ(pixel(ox + 25, oy + 25), grid) << "where two grid lines cross";
  EXPECT_EQ(pixel(ox + 25, oy), axis) << "where a grid line crosses an axis";
  draw_grid();
  EXPECT_EQ(pixel(ox + 25, 60), grid) << "drawn twice, still there";
}

// Lines or dots closer than min_grid_pixels would tint the whole view rather
// than read as a grid; a spacing that is no positive number draws nothing.
TEST_F(overlay_test, DenseOrBrokenGridsAreNotDrawn) {
  struct spacing_case {
    double x, y;
    bool drawn;
  } cases[] = {{0.0, 25.0, false},  {-25.0, 25.0, false}, {0.01, 25.0, false}, {3.9, 25.0, false},
               {25.0, 3.9, false},  {4.0, 4.0, true},     {4.0, 25.0, true}};
  const std::vector<ui_pixel> before = pixels();
  for (int lines : {1, 0}) {
    for (const spacing_case& c : cases) {
      view_settings.grid_lines = static_cast<uint8_t>(lines);
      view_settings.vgrid_x = c.x;
      view_settings.vgrid_y = c.y;
      draw_grid();
      EXPECT_EQ(pixels() != before, c.drawn) << c.x << " by " << c.y << (lines ? " lines" : " dots");
      ui_draw_image(editor.main_window, 0, 0, width, height, before.data());
    }
  }
  view_state.scale_x = view_state.scale_y = 0.5;  // two pixels a unit: 2 units are 4 pixels
  view_settings.vgrid_x = view_settings.vgrid_y = 2.0;
  draw_grid();
  EXPECT_NE(pixels(), before) << "spacing counted in pixels, not in units";
}

// The crosshair is set on top and keeps what it covers: an inverted
// overlay drawn or taken off under it goes beneath it, and taking the
// crosshair off afterwards leaves the picture of the overlay alone.
TEST_F(overlay_test, InvertedOverlaysGoBeneathTheCrosshair) {
  view_settings.xhair_color = ui_pen(9);
  view_state.cursor_point = marked.position;  // crossing at the box's vertex
  const std::vector<ui_pixel> clean = pixels();
  marked.flags = vf_selected;
  draw_selection_box(&marked);
  const std::vector<ui_pixel> boxed = pixels();
  marked.flags = 0;
  draw_selection_box(&marked);
  draw_crosshair();
  const int x = marked.screen_position.x, y = marked.screen_position.y;
  marked.flags = vf_selected;
  draw_selection_box(&marked);
  EXPECT_EQ(pixel(x - 2, y), ui_pen_pixel(9)) << "the crosshair stays on top of the box";
  EXPECT_EQ(pixel(x - 2, y - 1), boxed[(y - 1) * width + x - 2]) << "the box beside it";
  draw_crosshair();
  EXPECT_EQ(pixels(), boxed);
  draw_crosshair();
  marked.flags = 0;
  draw_selection_box(&marked);
  draw_crosshair();
  EXPECT_EQ(pixels(), clean);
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
