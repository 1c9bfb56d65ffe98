// The shared drawing operations on a headless window's framebuffer: line end
// pixels, invert mode, rectangles, pixels, polygons, colours and text cells.
#include <gtest/gtest.h>

#include "toolkit/toolkit_test_support.h"

namespace {
class drawing : public toolkit_fixture {
 protected:
  void SetUp() override {
    toolkit_fixture::SetUp();
    w = open_window("canvas");
    ASSERT_NE(w, nullptr);
    raster_clear(w->fb, white);
  }
  ui_pixel at(int x, int y) const { return raster_get(w->fb, x, y); }
  int count(ui_pixel p) const {
    int n = 0;
    for (ui_pixel q : w->fb.pixels) n += q == p;
    return n;
  }
  static constexpr ui_pixel white = ui_make_pixel(255, 255, 255);
  static constexpr ui_pixel black = ui_make_pixel(0, 0, 0);
  ui_window* w = nullptr;
};
}  // namespace

TEST(ColorWords, PenAndRgbEncodings) {
  EXPECT_EQ(ui_pen(7), 7u << 16);
  EXPECT_EQ(ui_pen(7) & 255, 0u);
  EXPECT_EQ(ui_color_pen_number(ui_pen(7)), 7);
  ui_color red = ui_rgb(255, 0, 0);
  EXPECT_EQ(red & 255, 1u);
  EXPECT_EQ((red >> 8) & 255, 255u);
  EXPECT_EQ(red >> 16, 0u);
  EXPECT_EQ(ui_rgb(1, 2, 3), 1u + 1 * 256 + 2 * 65536 + 3u * 16777216);
  EXPECT_EQ(ui_color_pixel(ui_pen(13)), ui_make_pixel(255, 0, 0));
  EXPECT_EQ(ui_color_pixel(ui_rgb(10, 20, 30)), ui_make_pixel(10, 20, 30));
}

TEST_F(drawing, LineLeavesOutItsEndPixel) {
  ui_set_color(w, ui_pen(0));
  ui_move_to(w, 2, 3);
  ui_draw_to(w, 8, 3);
  EXPECT_EQ(at(2, 3), black);
  EXPECT_EQ(at(7, 3), black);
  EXPECT_EQ(at(8, 3), white);
  EXPECT_EQ(count(black), 6);
  EXPECT_EQ(w->draw.pen_x, 8);  // the end becomes the pen position
  ui_draw_to(w, 8, 3);          // a zero-length line draws nothing
  EXPECT_EQ(count(black), 6);
}

TEST_F(drawing, InvertTwiceRestoresThePicture) {
  ui_set_color(w, ui_pen(4));
  ui_draw_rectangle(w, 5, 5, 30, 20);
  std::vector<ui_pixel> before = w->fb.pixels;
  ui_set_draw_mode(w, 2);
  for (int pass = 0; pass < 2; ++pass) {
    ui_move_to(w, 0, 0);
    ui_draw_to(w, 37, 23);
    ui_draw_rectangle(w, 10, 2, 18, 40);
  }
  EXPECT_EQ(w->fb.pixels, before);
  ui_move_to(w, 0, 0);
  ui_draw_to(w, 37, 23);
  EXPECT_EQ(at(0, 0), black);  // inverted, whatever the colour
}

TEST_F(drawing, ClosedInvertedOutlineKeepsItsCorners) {
  ui_set_draw_mode(w, 2);
  const int xs[] = {10, 10, 14, 14}, ys[] = {10, 14, 14, 10};
  ui_move_to(w, xs[3], ys[3]);
  for (int i = 0; i < 4; ++i) ui_draw_to(w, xs[i], ys[i]);
  const ui_pixel inverted = black;
  for (int i = 0; i < 4; ++i) EXPECT_EQ(at(xs[i], ys[i]), inverted) << i;
  EXPECT_EQ(count(inverted), 16);  // every outline pixel exactly once
}

TEST_F(drawing, RectangleLeavesOutRightColumnAndBottomRow) {
  ui_set_color(w, ui_pen(0));
  ui_draw_rectangle(w, 4, 6, 9, 10);
  EXPECT_EQ(count(black), 5 * 4);
  EXPECT_EQ(at(4, 6), black);
  EXPECT_EQ(at(8, 9), black);
  EXPECT_EQ(at(9, 9), white);
  EXPECT_EQ(at(8, 10), white);
}

TEST_F(drawing, PixelUsesTheLastPenEvenAfterAnRgbColour) {
  ui_set_color(w, ui_pen(13));
  ui_set_color(w, ui_rgb(1, 2, 3));
  ui_set_draw_mode(w, 2);  // pixels are set, never inverted
  ui_draw_pixel(w, 3, 3);
  EXPECT_EQ(at(3, 3), ui_pen_pixel(13));
  ui_move_to(w, 0, 1);
  ui_set_draw_mode(w, 1);
  ui_draw_to(w, 1, 1);  // lines do use the RGB colour
  EXPECT_EQ(at(0, 1), ui_make_pixel(1, 2, 3));
}

TEST_F(drawing, DrawModeAcceptsOnlyReplaceAndInvert) {
  ui_set_draw_mode(w, 2);
  ui_set_draw_mode(w, 0);
  ui_set_draw_mode(w, 3);
  EXPECT_EQ(w->draw.mode, 2);
  ui_set_draw_mode(w, 1);
  EXPECT_EQ(w->draw.mode, 1);
}

TEST_F(drawing, NoColourChangesNothing) {
  ui_set_color(w, ui_pen(5));
  ui_set_background(w, ui_pen(3));
  ui_set_color(w, ui_no_color);
  ui_set_background(w, ui_no_color);
  EXPECT_EQ(w->draw.color, ui_pen(5));
  EXPECT_EQ(w->draw.background, ui_pen(3));
}

TEST_F(drawing, TextGoesThroughThePlatformAndAdvancesThePen) {
  ui_set_color(w, ui_pen(1));
  ui_set_background(w, ui_rgb(9, 8, 7));
  ui_set_font(w, 0);
  ui_move_to(w, 20, 30);
  ui_draw_text(w, "abcdef", 4);
  ui_draw_text(w, "xy", 10);  // never reads past the text's end
  ASSERT_GE(hl_text_log().size(), 2u);
  const hl_text_draw& t = hl_text_log()[hl_text_log().size() - 2];
  EXPECT_EQ(t.text, "abcd");
  EXPECT_EQ(t.x, 20);
  EXPECT_EQ(t.y, 30);
  EXPECT_EQ(t.fg, ui_pen_pixel(1));
  EXPECT_EQ(t.bg, ui_make_pixel(9, 8, 7));
  EXPECT_FALSE(t.fixed);
  EXPECT_EQ(hl_text_log().back().text, "xy");
  EXPECT_EQ(hl_text_log().back().x, 20 + 4 * hl_char_width);
  EXPECT_EQ(w->draw.pen_x, 20 + 6 * hl_char_width);
  EXPECT_EQ(w->draw.pen_y, 30);
}

TEST_F(drawing, DrawingPresentsTheTouchedPixels) {
  int before = hl_window_of(w)->present_count;
  ui_move_to(w, 1, 1);
  ui_draw_to(w, 5, 5);
  ui_draw_pixel(w, -5, -5);  // off the window: nothing to show
  EXPECT_EQ(hl_window_of(w)->present_count, before + 1);
}

TEST_F(drawing, PolygonIsFilledAndOutlinedAndKeepsEveryCornerOfAPoly) {
  ui_set_color(w, ui_pen(0));
  ui_polygon_begin(w, 10, 10);
  ui_polygon_point(w, 20, 10);
  ui_polygon_point(w, 20, 20);
  ui_polygon_point(w, 10, 20);
  ui_polygon_fill(w);
  EXPECT_EQ(count(black), 11 * 11);  // the outline covers the far edges too

  raster_clear(w->fb, white);
  ui_set_draw_mode(w, 2);
  for (int pass = 0; pass < 2; ++pass) {
    ui_polygon_begin(w, 0, 0);
    for (int i = 1; i < 100; ++i) ui_polygon_point(w, i, i % 2 ? 30 : 0);
    EXPECT_EQ(w->draw.polygon_count, ui_max_polygon_corners);
    ui_polygon_fill(w);
  }
  EXPECT_EQ(count(white), w->fb.width * w->fb.height);

  // A poly's 80th corner still shapes the polygon: a spike out to x = 79.
  raster_clear(w->fb, white);
  ui_set_draw_mode(w, 1);
  ui_polygon_begin(w, 0, 0);
  for (int i = 1; i < 78; ++i) ui_polygon_point(w, 1, i % 40);
  ui_polygon_point(w, 79, 5);
  ui_polygon_point(w, 0, 10);
  ASSERT_EQ(w->draw.polygon_count, 80);
  ui_polygon_fill(w);
  EXPECT_EQ(raster_get(w->fb, 79, 5), black);
}

TEST(TextCells, ColumnAndRowArithmetic) {
  ui_display d;
  d.char_width = 7;
  d.line_height = 16;
  EXPECT_EQ(ui_column_x(&d, 3), 22);
  EXPECT_EQ(ui_row_y(&d, 2), 33);
  EXPECT_EQ(ui_x_column(&d, 1), 0);
  EXPECT_EQ(ui_x_column(&d, 7), 0);
  EXPECT_EQ(ui_x_column(&d, 8), 1);
  EXPECT_EQ(ui_x_column(&d, 0), 0);  // truncated toward zero
  EXPECT_EQ(ui_y_row(&d, 17), 1);
  EXPECT_EQ(ui_y_row(&d, 16), 0);
  d.char_width = 0;
  EXPECT_EQ(ui_x_column(&d, 50), 0);
  EXPECT_EQ(ui_column_x(nullptr, 3), 0);
}
