// What coincides on the screen stays visible: selection boxes of vertices
// that project to one pixel, the crosshair on an axis, edges along an axis;
// and whatever sequence of selecting, deselecting, crosshair moves and
// toggles ran, the view is the picture a full redraw gives.
#include <gtest/gtest.h>

#include <random>

#include "generators/globe.h"
#include "model/journal.h"
#include "model/object.h"
#include "model/lines.h"
#include "model/polys.h"
#include "model/selection.h"
#include "model/vertices.h"
#include "view_fixture.h"
#include "views/crosshair.h"
#include "views/display_toggles.h"
#include "views/editor_state.h"
#include "views/grid.h"
#include "views/marks.h"
#include "views/view_drawing.h"

namespace {

class coincident_marks_test : public view_fixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(view_fixture::SetUp());
    ASSERT_NO_FATAL_FAILURE(make_current_object(200));
    view_state.view = 1;  // front: h = x, v = y
    set_axes(1);
    // The start-up colours of every platform.
    view_settings.bg_color = ui_pen(0);
    view_settings.vert_color = view_settings.xhair_color = ui_pen(15);
    view_settings.poly_color = view_settings.line_color = ui_pen(14);
    view_settings.grid_color = ui_pen(1);
    view_state.show_axes = 1;
  }
  int sx(double x) const { return view_state.center_x + static_cast<int>(x); }
  int sy(double y) const { return view_state.center_y - static_cast<int>(y); }
  // The view's pixels now, then those of a full redraw (which it leaves).
  void expect_as_redrawn(const char* what) {
    const std::vector<ui_pixel> now = pixels();
    redraw_view();
    size_t differing = 0;
    for (size_t i = 0; i < now.size(); ++i) differing += now[i] != pixels()[i];
    EXPECT_EQ(differing, 0u) << what;
  }
};

TEST_F(coincident_marks_test, BoxesOfCoincidingVerticesStayWhileOneIsSelected) {
  vertex* front = add_vertex(obj, vec3{20, 10, 30}, nullptr, nullptr, 0, 1);
  vertex* back = add_vertex(obj, vec3{20, 10, -30}, nullptr, nullptr, 0, 1);
  project_object(obj);
  view_settings.grid_on = 0;
  redraw_view();
  const std::vector<ui_pixel> plain = pixels();
  const int corner = (sy(10) - 2) * width + sx(20) - 2;
  select_vertex(front);
  select_vertex(back);
  EXPECT_NE(pixels()[corner], plain[corner]) << "both selected";
  const std::vector<ui_pixel> both = pixels();
  deselect_vertex(front);
  EXPECT_EQ(pixels(), both) << "one left selected";
  expect_as_redrawn("one left selected");
  deselect_vertex(back);
  EXPECT_EQ(pixels(), plain);
}

TEST_F(coincident_marks_test, DragMarksOfCoincidingVerticesShowOnce) {
  for (double z : {30.0, -30.0, 0.0}) add_vertex(obj, vec3{20, 10, z}, nullptr, nullptr, 0, 1);
  obj->vertex[0].flags = obj->vertex[1].flags = vf_selected;  // the third is not dragged
  for (int i = 0; i < 3; ++i) obj->vertex[i].drag_position = {static_cast<int16_t>(sx(50)), static_cast<int16_t>(sy(5)), 0};
  view_settings.grid_on = 0;
  redraw_view();
  const std::vector<ui_pixel> plain = pixels();
  draw_drag_marks(obj);
  EXPECT_NE(pixel(sx(50), sy(5) - 1), plain[(sy(5) - 1) * width + sx(50)]) << "the mark's upper stroke";
  draw_drag_marks(obj);
  EXPECT_EQ(pixels(), plain);
}

TEST_F(coincident_marks_test, CrosshairOnAnAxisShowsAndLeavesTheAxis) {
  view_settings.grid_on = 0;
  view_settings.crosshair = 1;
  view_settings.xhair_color = ui_pen(9);
  view_state.cursor_point = {30, 0, 0};  // its row on the horizontal axis
  redraw_view();
  const ui_pixel axis = ui_color_pixel(axes_color());
  EXPECT_EQ(pixel(200, sy(0)), ui_pen_pixel(9)) << "crosshair over the axis";
  EXPECT_EQ(pixel(sx(0), 100), axis) << "the other axis";
  EXPECT_EQ(pixel(sx(30), 100), ui_pen_pixel(9)) << "the crosshair's column";
  set_crosshair(0);
  EXPECT_EQ(pixel(200, sy(0)), axis) << "the axis again";
  expect_as_redrawn("crosshair off");
}

TEST_F(coincident_marks_test, EdgesAlongAnAxisKeepTheirColour) {
  vertex* v[3];
  const vec3 at[] = {{-60, 0, 0}, {60, 0, 0}, {0, 0, 40}};  // an edge along x, seen edge-on
  for (int i = 0; i < 3; ++i) v[i] = add_vertex(obj, at[i], nullptr, nullptr, 0, 1);
  add_poly(obj, 3, rgb{1, 2, 3}, v, 1);
  add_line(obj, v[0], v[2], rgb{1, 2, 3}, 1);
  project_object(obj);
  view_settings.line_color = ui_pen(10);
  redraw_view();
  EXPECT_EQ(pixel(sx(30), sy(0)), ui_pen_pixel(14)) << "poly edge on the horizontal axis";
  EXPECT_EQ(pixel(sx(0), sy(0) + 20), ui_color_pixel(axes_color())) << "the vertical axis";
  EXPECT_EQ(pixel(sx(-30), sy(0)), ui_pen_pixel(10)) << "line on the horizontal axis";
}

// Random sequences on a small globe seen along its axis of symmetry's
// normal (front and back vertices coincide, the poles and outline lie on
// the axes), each ending in a comparison with a full redraw.
TEST_F(coincident_marks_test, AnySequenceLeavesThePictureOfAFullRedraw) {
  begin_operation(obj);
  make_globe(90, 6, 8, 0);
  end_operation(obj);
  ASSERT_EQ(obj->vertices, 42);
  project_object(obj);
  std::mt19937 random(20261213);
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  auto some_vertex = [&] { return &obj->vertex[pick(obj->vertices)]; };
  // Points on the axes, at vertices and anywhere, so the crosshair meets
  // what it may cover.
  auto some_point = [&]() -> vec3 {
    switch (pick(4)) {
      case 0: return {pick(200) - 100.0, 0, 0};
      case 1: return {0, pick(200) - 100.0, 0};
      case 2: return some_vertex()->position;
      default: return {pick(200) - 100.0, pick(200) - 100.0, 0};
    }
  };
  for (int sequence = 0; sequence < 40; ++sequence) {
    SCOPED_TRACE(sequence);
    set_crosshair(pick(2));
    view_settings.grid_lines = static_cast<uint8_t>(pick(2));
    redraw_view();
    for (int step = 0; step < 30; ++step) {
      switch (pick(9)) {
        case 0:
        case 1: select_vertex(some_vertex()); break;
        case 2:
        case 3: deselect_vertex(some_vertex()); break;
        case 4: pick(2) ? select_all() : deselect_all(); break;
        case 5:  // a mouse move: off, the new point, on
          hide_crosshair();
          view_state.cursor_point = some_point();
          if (view_settings.crosshair) show_crosshair();
          break;
        case 6:  // a command that redraws while the crosshair is off
          hide_crosshair();
          redraw_view();
          if (view_settings.crosshair) show_crosshair();
          break;
        case 7: set_crosshair(!view_settings.crosshair); break;
        default: pick(2) ? set_show_axes(!view_state.show_axes) : set_grid_on(!view_settings.grid_on); break;
      }
    }
    expect_as_redrawn("after the sequence");
  }
}

}  // namespace
