// Cohen-Sutherland clipping against the view area and its integer rounding.
#include <gtest/gtest.h>

#include "view_fixture.h"
#include "views/clipping.h"

namespace {

class clipping_test : public view_fixture {
 protected:
  static clip_point pt(int32_t x, int32_t y) { return {x, y, clip_code(x, y)}; }
};

TEST_F(clipping_test, CutsAtTheFirstBoundaryWithTruncatedQuotients) {
  struct cut_case {
    clip_point a, b;
    int ax, ay;  // where a lands
  } cases[] = {
      {pt(100, 0), pt(200, 30), 120, 6},      // exact
      {pt(100, 0), pt(203, 10), 120, 1},      // 1.94 truncated
      {pt(100, 10), pt(203, 0), 120, 9},      // -1.94 truncated toward zero
      {pt(300, -10), pt(320, 10), 310, 0},    // top edge
      {pt(300, 490), pt(300, 10), 300, 480},  // bottom edge, vertical line
      {pt(700, 20), pt(600, 30), 640, 26},    // right edge
  };
  for (cut_case& c : cases) {
    ASSERT_TRUE(clip_line(c.a, c.b));
    EXPECT_EQ(c.a.x, c.ax);
    EXPECT_EQ(c.a.y, c.ay);
    EXPECT_EQ(c.a.code, 0);
  }
}

TEST_F(clipping_test, LinesOutsideOnOneSideDrawNothing) {
  std::vector<ui_pixel> before = pixels();
  draw_clipped_line(pt(10, 10), pt(100, 300));     // both in the gadget strip
  draw_clipped_line(pt(200, -5), pt(600, -50));     // both above
  draw_clipped_line(pt(100, 470), pt(200, 600));    // corner: left then below
  EXPECT_EQ(pixels(), before);
}

TEST_F(clipping_test, ACrossingLineIsCutAtTheViewEdges) {
  ui_set_color(editor.main_window, ui_pen(13));
  ui_pixel strip = pixel(119, 150);
  draw_clipped_line(pt(0, 150), pt(1000, 150));
  EXPECT_EQ(pixel(119, 150), strip);
  EXPECT_EQ(pixel(120, 150), ui_pen_pixel(13));
  EXPECT_EQ(pixel(639, 150), ui_pen_pixel(13));
}

// Points beyond the 16-bit range keep their true direction: a shallow line
// between two far-off points crosses the view where it really does.
TEST_F(clipping_test, FarEndsKeepTheirDirection) {
  clip_point a = pt(-100000, 0), b = pt(100000, 400);
  ASSERT_TRUE(clip_line(a, b));
  EXPECT_EQ(a.x, 120);
  EXPECT_EQ(a.y, 200);  // 400 * 100120 / 200000, truncated
  EXPECT_EQ(b.x, 640);
  EXPECT_NEAR(b.y, 201.28, 1.0);  // the true crossing of the right edge
}

}  // namespace
