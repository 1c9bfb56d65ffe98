// Full redraws of a small scene: what is drawn, what is left out, and the
// order that lets every overlay be removed again by drawing it once more.
#include <gtest/gtest.h>

#include <algorithm>

#include "model/journal.h"
#include "model/lines.h"
#include "model/object.h"
#include "model/polys.h"
#include "model/vertex_limit.h"
#include "model/vertices.h"
#include "view_fixture.h"
#include "views/clipping.h"
#include "views/crosshair.h"
#include "views/display_toggles.h"
#include "views/distance_tool.h"
#include "views/editor_state.h"
#include "views/grid.h"
#include "views/marks.h"
#include "views/poly_builder.h"
#include "views/view_drawing.h"

namespace {

class redraw_test : public view_fixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(view_fixture::SetUp());
    ASSERT_NO_FATAL_FAILURE(make_current_object(50));
    view_state.view = 1;  // h = x, v = y, d = z
    set_axes(1);
    view_settings.poly_color = ui_pen(14);
    // A square around the view centre, a line off to the right, one more vertex.
    for (vec3 p : {vec3{-50, -50, 0}, vec3{50, -50, 0}, vec3{50, 50, 0}, vec3{-50, 50, 0}, vec3{100, 0, 0}})
      add_vertex(obj, p, nullptr, nullptr, 0, 1);
    vertex* v = obj->vertex;
    vertex* corners[] = {&v[0], &v[1], &v[2], &v[3]};
    square = add_poly(obj, 4, rgb{255, 0, 0}, corners, 1);
    edge = add_line(obj, &v[2], &v[4], rgb{0, 255, 0}, 1);
    project_object(obj);
  }
  int sx(double x) const { return view_state.center_x + static_cast<int>(x); }
  int sy(double y) const { return view_state.center_y - static_cast<int>(y); }
  ui_pixel bg() const { return ui_color_pixel(view_settings.bg_color); }

  poly* square = nullptr;
  line* edge = nullptr;
};

TEST_F(redraw_test, DrawsPolysLinesAndVerticesInTheirColours) {
  view_settings.grid_on = 0;
  view_state.show_axes = 0;
  redraw_view();
  EXPECT_EQ(pixel(sx(0), sy(-50)), ui_pen_pixel(14)) << "poly edge";
  EXPECT_EQ(pixel(sx(75), sy(25)), ui_color_pixel(view_settings.line_color)) << "line";
  EXPECT_EQ(pixel(sx(100), sy(0) - 1), ui_color_pixel(view_settings.vert_color)) << "vertex mark";
  EXPECT_EQ(pixel(sx(0), sy(0)), bg());
  EXPECT_EQ(pixel(119, 10), ui_color_pixel(editor.display->default_colors[2])) << "gadget strip untouched";
}

TEST_F(redraw_test, HiddenElementsAreLeftOut) {
  view_settings.grid_on = 0;
  view_state.show_axes = 0;
  square->flags |= pf_hidden;
  edge->flags |= lf_hidden;
  obj->vertex[4].flags |= vf_hidden;
  redraw_view();
  EXPECT_EQ(pixel(sx(0), sy(-50)), bg());
  EXPECT_EQ(pixel(sx(75), sy(25)), bg());
  EXPECT_EQ(pixel(sx(100), sy(0) - 1), bg());
}

TEST_F(redraw_test, HideBackDropsPolysFacingAwayBeyondOneHundredth) {
  view_settings.grid_on = 0;
  view_state.show_axes = 0;
  view_state.hide_back = 1;
  struct facing_case {
    double depth_component;
    bool drawn;
  } cases[] = {{0.01, true}, {0.0101, false}, {-1.0, true}};
  for (const facing_case& c : cases) {
    square->normal = {0, 0, c.depth_component};
    redraw_view();
    EXPECT_EQ(pixel(sx(0), sy(-50)) != bg(), c.drawn) << c.depth_component;
  }
}

TEST_F(redraw_test, PolyNormalsWhenSwitchedOn) {
  view_settings.grid_on = 0;
  view_state.show_axes = 0;
  view_settings.pnorm_show = 1;
  view_settings.pnorm_length = 30;
  square->normal = {1, 0, 0};  // from the centre 30 pixels to the right
  redraw_view();
  EXPECT_EQ(pixel(sx(20), sy(0)), ui_pen_pixel(14));
  view_settings.pnorm_show = 0;
  redraw_view();
  EXPECT_EQ(pixel(sx(20), sy(0)), bg());
}

// The overlays come after the scene, so taking each off afterwards leaves
// exactly the picture of a redraw with them switched off; grid and axes lie
// beneath the scene and stay.
TEST_F(redraw_test, OverlaysComeLastAndLiftOffCleanly) {
  view_settings.grid_lines = 1;
  view_settings.crosshair = 1;
  view_settings.display_dtool = 1;
  view_state.show_axes = 1;
  obj->vertex[0].flags |= vf_selected;
  view_state.cursor_point = {50, 20, 0};
  redraw_view();
  draw_crosshair();
  draw_distance_tool();
  obj->vertex[0].flags = 0;
  draw_selection_box(&obj->vertex[0]);
  std::vector<ui_pixel> lifted = pixels();
  view_settings.crosshair = view_settings.display_dtool = 0;
  redraw_view();
  EXPECT_EQ(pixels(), lifted);
}

// Edges over the grid and the axes keep their colour.
TEST_F(redraw_test, GridAndAxesLieBeneathTheScene) {
  view_settings.grid_lines = 1;
  view_state.show_axes = 1;
  view_settings.grid_color = ui_pen(1);
  view_settings.line_color = ui_pen(2);
  redraw_view();
  EXPECT_EQ(pixel(sx(0), sy(-50)), ui_pen_pixel(14)) << "poly edge over the vertical axis";
  EXPECT_EQ(pixel(sx(-50), sy(-25)), ui_pen_pixel(14)) << "poly edge along a grid line";
  EXPECT_EQ(pixel(sx(75), sy(25)), ui_pen_pixel(2)) << "line over a grid line";
  EXPECT_EQ(pixel(sx(0), sy(75)), ui_color_pixel(axes_color())) << "the axis itself";
}

TEST_F(redraw_test, ARedrawRepaintsTheWholeViewArea) {
  redraw_view();
  std::vector<ui_pixel> clean = pixels();
  ui_set_color(editor.main_window, ui_pen(9));
  ui_draw_rectangle(editor.main_window, 120, 0, width, height);
  redraw_view();
  EXPECT_EQ(pixels(), clean);
}

TEST_F(redraw_test, BuildShowsEdgesAndMarkersByMode) {
  view_settings.grid_on = 0;
  view_state.show_axes = 0;
  redraw_view();
  std::vector<ui_pixel> plain = pixels();
  build.picked[0] = 0;
  build.picked[1] = 2;
  build.count = 2;
  build.build_mode = 11;
  redraw_view();
  EXPECT_EQ(pixel(sx(0), sy(0)), ui_pen_pixel(14)) << "edge between the picks";
  EXPECT_NE(pixel(sx(-50), sy(-50) - 4), plain[(sy(-50) - 4) * width + sx(-50)]) << "marker points up";
  build.build_mode = 8;
  redraw_view();
  EXPECT_EQ(pixel(sx(0), sy(0)), bg()) << "no edges while a line is built";
  build.build_mode = 13;
  redraw_view();
  EXPECT_NE(pixel(sx(-50), sy(-50) + 4), plain[(sy(-50) + 4) * width + sx(-50)]) << "marker points down";
}

TEST_F(redraw_test, ColourSwatchShowsTheCurrentColour) {
  redraw_view();
  int top = ui_row_y(editor.display, 25);
  EXPECT_EQ(pixel(2, top + 2), ui_make_pixel(255, 255, 255));
  EXPECT_EQ(pixel(ui_column_x(editor.display, 2) - 1, top + 13), ui_make_pixel(255, 255, 255));
  EXPECT_NE(pixel(2, top + 14), ui_make_pixel(255, 255, 255));
}

TEST_F(redraw_test, SingleElementsDrawnInTheBackgroundWipeThemselves) {
  view_settings.grid_on = 0;
  view_state.show_axes = 0;
  redraw_view();
  draw_poly_outline(square, view_settings.bg_color);
  draw_line_element(edge, view_settings.bg_color);
  for (int i = 0; i < obj->vertices; ++i) draw_vertex_mark(&obj->vertex[i], view_settings.bg_color);
  std::vector<ui_pixel> wiped = pixels();
  reset_object_list();
  obj = new_object(20);
  set_current_object(obj);
  redraw_view();
  EXPECT_EQ(pixels(), wiped);
}

TEST_F(redraw_test, DistanceToolEndsFollowTheirVertices) {
  distance_tool_attach(0, obj, &obj->vertex[4]);
  EXPECT_DOUBLE_EQ(distance_tool_end(0).x, 100);
  move_vertex(&obj->vertex[4], {5, 0, 0});
  EXPECT_DOUBLE_EQ(distance_tool_end(0).x, 105);
  // Vertex 3 goes: the last vertex (4) moves into its slot and the end follows.
  remove_poly(obj, square, 1);
  remove_vertex(obj, &obj->vertex[3], 1);
  EXPECT_DOUBLE_EQ(distance_tool_end(0).x, 105);
  // Its own vertex goes: the end stays where the vertex was.
  remove_line(obj, edge, 1);
  remove_vertex(obj, &obj->vertex[3], 1);
  EXPECT_EQ(view_state.dtool[0].slot, -1);
  EXPECT_DOUBLE_EQ(distance_tool_end(0).x, 105);
}

}  // namespace

// The shortcuts of a full redraw (compact corner copy, polys beyond one side
// skipped, edges that draw nothing or only what the vertex marks cover later
// left out) give the very pixels of drawing every edge of every poly.
TEST_F(redraw_test, ShortcutsLeaveEveryPixelAsDrawingEveryEdge) {
  view_settings.grid_on = 0;
  view_state.show_axes = 0;
  view_state.show_others = 0;  // the reference below draws the current object only
  view_settings.poly_color = ui_pen(14);
  view_settings.vert_color = ui_pen(2);
  set_max_vertices(max_max_vertices);
  ASSERT_NO_FATAL_FAILURE(make_current_object(4000));
  // A lattice whose steps are 0..3 pixels (every short-edge case), reaching
  // past the view on the right, with a few hidden vertices.
  const int columns = 60, rows = 40;
  std::vector<double> xs(columns), ys(rows);
  for (int c = 1; c < columns; ++c) xs[c] = xs[c - 1] + (c % 15 == 0 ? 120 : c % 4);  // 0..3 and jumps
  for (int r = 1; r < rows; ++r) ys[r] = ys[r - 1] + r % 3;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      const double x = xs[c] - 200 + r % 2, y = ys[r] - 30;
      add_vertex(obj, vec3{x, y, 0}, nullptr, nullptr, 0, 1);
      if ((r * columns + c) % 37 == 0) obj->vertex[r * columns + c].flags |= vf_hidden;
    }
  vertex* v = obj->vertex;
  for (int r = 0; r + 1 < rows; ++r)
    for (int c = 0; c + 1 < columns; ++c) {
      const int a = r * columns + c;
      add_triangle(obj, &v[a], &v[a + 1], &v[a + columns + 1], rgb{1, 1, 1}, 1);
      add_triangle(obj, &v[a], &v[a + columns + 1], &v[a + columns], rgb{1, 1, 1}, 1);
    }
  project_object(obj);
  redraw_view();
  const std::vector<ui_pixel> fast = pixels();

  ui_window* w = editor.main_window;
  ui_set_draw_mode(w, 1);
  ui_set_color(w, view_settings.bg_color);
  ui_draw_rectangle(w, view_state.left, view_state.top, view_state.right, view_state.bottom);
  ui_set_color(w, view_settings.poly_color);
  for (const poly* p = obj->poly; p; p = p->next)
    for (int i = 0; i < p->n; ++i)
      draw_clipped_line(vertex_clip_point(p->vertices[i]), vertex_clip_point(p->vertices[(i + 1) % p->n]));
  ui_set_color(w, view_settings.vert_color);
  for (int i = 0; i < obj->vertices; ++i)
    if (!(v[i].flags & vf_hidden) && v[i].screen_position.clip == 0)
      draw_mark_at(w, v[i].screen_position.x, v[i].screen_position.y);
  EXPECT_TRUE(fast == pixels());
}

namespace {

// Undo and redo draw single elements, and wiping one in the background colour
// also wipes what it shares with others: afterwards the view must show what a
// full redraw shows.
TEST_F(redraw_test, UndoAndRedoLeaveThePictureOfAFullRedraw) {
  view_settings.grid_on = 0;
  view_state.show_axes = 0;
  // A triangle on the square's right edge, as one undo step.
  begin_operation(obj);
  vertex* tip = add_vertex(obj, vec3{90, 0, 0}, nullptr, nullptr, 0, 0);
  ASSERT_NE(tip, nullptr);
  ASSERT_NE(add_triangle(obj, &obj->vertex[1], tip, &obj->vertex[2], rgb{0, 0, 255}, 0), nullptr);
  end_operation(obj);
  redraw_view();
  for (bool undoing : {true, false}) {
    SCOPED_TRACE(undoing ? "undo" : "redo");
    if (undoing)
      undo(obj);
    else
      redo(obj);
    std::vector<ui_pixel> after = pixels();
    redraw_view();
    size_t differing = 0;
    for (size_t i = 0; i < after.size(); ++i) differing += after[i] != pixels()[i];
    EXPECT_EQ(differing, 0u);
    EXPECT_EQ(pixel(sx(50), sy(0)), ui_pen_pixel(14)) << "the square's shared edge";
  }
}

}  // namespace

namespace {

// Other objects show dimmed behind the current one while Display's Other
// Objects is on (the default); off, only the current object is drawn.
TEST_F(redraw_test, OtherObjectsShowDimmedBehindTheCurrentOne) {
  view_settings.grid_on = 0;
  view_state.show_axes = 0;
  object* other = new_object(20);
  add_vertex(other, vec3{-100, -50, 0}, nullptr, nullptr, 0, 1);
  add_vertex(other, vec3{100, -50, 0}, nullptr, nullptr, 0, 1);
  add_vertex(other, vec3{0, 80, 0}, nullptr, nullptr, 0, 1);
  add_triangle(other, &other->vertex[0], &other->vertex[1], &other->vertex[2], rgb{1, 1, 1}, 1);
  ASSERT_NO_FATAL_FAILURE(make_current_object(20));
  const ui_pixel dim = ui_color_pixel(ui_rgb(80, 80, 80));
  auto dimmed_pixels = [&] {
    redraw_view();
    const std::vector<ui_pixel> all = pixels();
    return std::count(all.begin(), all.end(), dim);
  };
  EXPECT_GT(dimmed_pixels(), 100);
  set_show_others(0);
  EXPECT_EQ(dimmed_pixels(), 0);
  set_show_others(1);
}

}  // namespace
