// The editing modes end to end: the real start-up and resource file, mouse
// input on the main window's view area, modes chosen with its gadgets and
// keys, results checked in the model.
#include <gtest/gtest.h>

#include <cmath>

#include "model/object.h"
#include "support/app_session.h"
#include "views/editing_modes.h"
#include "views/editor_state.h"
#include "views/view_state.h"

namespace {

class mouse_session : public app_session {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(app_session::SetUp());
    ASSERT_NO_FATAL_FAILURE(start_ok());
  }
  // The pixel of world (x, 0, z) in the start-up view (x right, z up, one
  // unit per pixel).
  static int px(double x) { return view_state.center_x + static_cast<int>(x); }
  static int py(double z) { return view_state.center_y - static_cast<int>(z); }
  void click(double x, double z, int buttons = 1) {
    hl_queue_click("gim", px(x), py(z), buttons);
    run();
  }
  void drag(std::initializer_list<std::pair<double, double>> points, int buttons = 1) {
    auto p = points.begin();
    hl_queue_mouse_move("gim", px(p->first), py(p->second));
    hl_queue_button_down("gim", buttons);
    for (++p; p != points.end(); ++p) hl_queue_mouse_move("gim", px(p->first), py(p->second));
    hl_queue_button_up("gim", buttons);
    run();
  }
  vec3 at(int slot) const { return current()->vertex[slot].position; }
  bool selected(int slot) const { return (current()->vertex[slot].flags & vf_selected) != 0; }
  // Three vertices of a right triangle added in mode 1.
  void add_triangle_corners() {
    click(0, 0);
    click(50, 0);
    click(0, 50);
    ASSERT_EQ(current()->vertices, 3);
  }
};

void expect_at(vec3 p, vec3 q) {
  EXPECT_NEAR(p.x, q.x, 1e-9);
  EXPECT_NEAR(p.y, q.y, 1e-9);
  EXPECT_NEAR(p.z, q.z, 1e-9);
}

TEST_F(mouse_session, vertices_then_a_triangle_once_with_undo_and_redo) {
  EXPECT_EQ(current_mode(), mode_add_vertex);
  ASSERT_NO_FATAL_FAILURE(add_triangle_corners());
  expect_at(at(1), {50, 0, 0});
  gadget(6);  // add triangle
  ASSERT_EQ(current_mode(), mode_add_triangle);
  click(0, 0);
  click(50, 0);
  click(0, 50);
  EXPECT_EQ(current()->triangles, 1);
  new_console();
  click(50, 0);
  click(0, 50);
  click(0, 0);
  EXPECT_EQ(current()->triangles, 1);
  EXPECT_EQ(new_console(), "Yo! McFly! Those three vertices are already connected by a poly.\n");
  gadget(1);  // leaving the mode drops the two picks
  keys("u");
  EXPECT_EQ(current()->polys, 0);
  keys("U");
  EXPECT_EQ(current()->polys, 1);
}

TEST_F(mouse_session, area_select_with_and_without_shift) {
  ASSERT_NO_FATAL_FAILURE(add_triangle_corners());
  gadget(18);  // area select
  drag({{-10, -10}, {60, 10}});
  EXPECT_TRUE(selected(0) && selected(1));
  EXPECT_FALSE(selected(2));
  drag({{-10, 40}, {10, 60}});  // a new band replaces the selection
  EXPECT_FALSE(selected(0) || selected(1));
  EXPECT_TRUE(selected(2));
  drag({{-10, -10}, {10, 10}}, 1 + hl_shift);  // with Shift it adds to it
  EXPECT_TRUE(selected(0) && selected(2));
  EXPECT_FALSE(selected(1));
}

TEST_F(mouse_session, dragging_the_selection_and_undoing_the_move) {
  ASSERT_NO_FATAL_FAILURE(add_triangle_corners());
  keys("\x1b");  // Esc: nothing selected, so select all
  keys("m");
  ASSERT_EQ(current_mode(), mode_move_selection);
  drag({{100, 100}, {110, 90}, {130, 80}});
  expect_at(at(0), {30, 0, -20});
  expect_at(at(2), {30, 0, 30});
  keys("u");
  expect_at(at(0), {0, 0, 0});
  expect_at(at(2), {0, 0, 50});
}

TEST_F(mouse_session, rotate_drag_snaps_to_five_degrees) {
  view_settings.grid_snap = 0;
  click(50, 0);
  keys("\x1b" "r");
  ASSERT_EQ(current_mode(), mode_rotate);
  // atan(8/100) is 4.57 degrees: no turn; atan(9/100) is 5.14: five degrees.
  new_console();
  drag({{0, 0}, {100, 8}});
  expect_at(at(0), {50, 0, 0});
  EXPECT_EQ(new_console(), "Rotating 1 verts by 0.000000 rads (0.0000 degs)\n");
  drag({{0, 0}, {100, 9}});
  const double five = 5 * M_PI / 180;
  expect_at(at(0), {50 * std::cos(five), 0, 50 * std::sin(five)});
  keys("u");
  expect_at(at(0), {50, 0, 0});
}

TEST_F(mouse_session, scale_drag_starting_on_the_centre_changes_nothing) {
  for (auto [x, z] : {std::pair{50, 0}, {-50, 0}, {0, 30}, {0, -30}}) click(x, z);
  gadget(15);  // scale
  ASSERT_EQ(current_mode(), mode_scale);
  new_console();
  drag({{0, 0}, {80, 60}, {-20, -30}});  // starts on the centre (0, 0, 0)
  EXPECT_EQ(new_console(), "Scaling 4 verts by a factor of 1.00000000\n");
  expect_at(at(0), {50, 0, 0});
  expect_at(at(3), {0, 0, -30});
  drag({{25, 0}, {50, 0}});  // from half way out to the rim: twice the size
  expect_at(at(0), {100, 0, 0});
  expect_at(at(3), {0, 0, -60});
}

}  // namespace
