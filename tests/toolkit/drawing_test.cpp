// The shared drawing operations on a headless window's framebuffer: line end
// pixels, invert mode, rectangles, pixels, polygons, colours and text cells.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <vector>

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

TEST_F(drawing, PixelRowSetsEachDotInTheCurrentColour) {
  // Columns off either side are left out; the current colour is used, an
  // RGB one too (the dot grid's colour may be either); the changed area
  // covers the dots.
  ui_set_color(w, ui_pen(12));
  ui_set_color(w, ui_rgb(9, 9, 9));
  const int32_t xs[] = {5, -3, 0, 7, 1 << 20, 2, w->fb.width - 1, w->fb.width};
  ui_present_changes(editor.display);
  ui_draw_pixel_row(w, 4, xs, 8);
  ui_draw_pixel_row(w, -1, xs, 8);
  ui_draw_pixel_row(w, w->fb.height, xs, 8);
  raster_image expected;
  raster_resize(expected, w->fb.width, w->fb.height, white);
  for (int32_t x : xs) raster_plot(expected, x, 4, ui_make_pixel(9, 9, 9), raster_replace);
  EXPECT_EQ(w->fb.pixels, expected.pixels);
  EXPECT_EQ(w->changed_left, 0);
  EXPECT_EQ(w->changed_right, w->fb.width);
  EXPECT_EQ(w->changed_top, 4);
  EXPECT_EQ(w->changed_bottom, 5);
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

TEST_F(drawing, ChangedPixelsAreShownOnceWhenTheProgramWaits) {
  ui_present_changes(editor.display);
  hl_window* hw = hl_window_of(w);
  const int before = hw->present_count;
  ui_move_to(w, 1, 1);
  ui_draw_to(w, 5, 5);
  for (int x = 30; x < 60; ++x) ui_draw_pixel(w, x, 40);
  ui_draw_pixel(w, -5, -5);  // off the window: nothing to show
  ui_draw_rectangle(w, 20, 10, 25, 12);
  EXPECT_EQ(hw->present_count, before) << "nothing is shown while drawing goes on";
  // Waiting for input shows the union of everything drawn, once.
  hl_queue_refresh(w);
  ui_wait_event(editor.display);
  EXPECT_EQ(hw->present_count, before + 1);
  EXPECT_EQ(hw->present_left, 1);
  EXPECT_EQ(hw->present_top, 1);
  EXPECT_EQ(hw->present_right, 60);
  EXPECT_EQ(hw->present_bottom, 41);
  ui_present_changes(editor.display);
  EXPECT_EQ(hw->present_count, before + 1) << "nothing new was drawn";
  // A framebuffer that shrank before the changes were shown cuts them.
  ui_draw_rectangle(w, 100, 100, 200, 150);
  raster_resize(w->fb, 120, 110, white);
  ui_present_changes(editor.display);
  EXPECT_EQ(hw->present_right, 120);
  EXPECT_EQ(hw->present_bottom, 110);
}

TEST_F(drawing, LinesInsideTheImageStepAsLinesLeavingIt) {
  // A line whose end lies just outside a 50 x 40 image is drawn with a check
  // per pixel; in a 51 x 41 image the same line lies inside and takes the
  // unchecked path. Both must set the same pixels (the end is never drawn).
  for (raster_mode mode : {raster_replace, raster_invert}) {
    for (int i = 0; i < 200; ++i) {
      const int x0 = (i * 37) % 50, y0 = (i * 53) % 40;
      const int x1 = i % 2 ? 50 : (i * 29) % 51, y1 = i % 2 ? (i * 31) % 41 : 40;
      raster_image edge, roomy;
      raster_resize(edge, 50, 40, 0x00808080u);
      raster_resize(roomy, 51, 41, 0x00808080u);
      raster_line(edge, x0, y0, x1, y1, 0x000000ffu, mode);
      raster_line(roomy, x0, y0, x1, y1, 0x000000ffu, mode);
      for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 50; ++x)
          ASSERT_EQ(raster_get(edge, x, y), raster_get(roomy, x, y))
              << "(" << x0 << "," << y0 << ")-(" << x1 << "," << y1 << ") at " << x << "," << y;
    }
  }
}

namespace {
// Bresenham's steps one at a time (the textbook symmetric form), end pixel
// left out: what raster_line must set, however it places the pixels.
void stepped_line(raster_image& img, int x0, int y0, int x1, int y1, ui_pixel p, raster_mode mode) {
  int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  for (int err = dx + dy; x0 != x1 || y0 != y1;) {
    raster_plot(img, x0, y0, p, mode);
    int e2 = 2 * err;
    if (e2 >= dy) { err += dy; x0 += sx; }
    if (e2 <= dx) { err += dx; y0 += sy; }
  }
}
}  // namespace

TEST_F(drawing, LinesSetBresenhamsPixelsInEveryDirectionAndLength) {
  // Every direction up to 40 pixels each way (short lines step, longer ones
  // use the closed form), and long lines with every kind of slope, whose
  // closed form needs the widest numbers.
  std::vector<std::array<int, 4>> lines;
  for (int dx = -40; dx <= 40; ++dx)
    for (int dy = -40; dy <= 40; ++dy) lines.push_back({41, 41, 41 + dx, 41 + dy});
  for (int i = 0; i <= 64; ++i) {
    const int across = i * 1999 / 64;
    lines.push_back({0, 0, 1999, across});
    lines.push_back({1999, 1999, across, 0});
    lines.push_back({3, 1990, 1996 - across, 7});
  }
  for (raster_mode mode : {raster_replace, raster_invert}) {
    raster_image fast, slow;
    raster_resize(fast, 2000, 2000, 0x00101010u);
    raster_resize(slow, 2000, 2000, 0x00101010u);
    for (const auto& l : lines) {
      raster_line(fast, l[0], l[1], l[2], l[3], 0x00ff00ffu, mode);
      stepped_line(slow, l[0], l[1], l[2], l[3], 0x00ff00ffu, mode);
    }
    ASSERT_EQ(fast.pixels, slow.pixels) << "mode " << mode;
  }
}

TEST_F(drawing, FillsMatchPixelByPixelPlottingInBothModes) {
  // Rectangles and polygon spans write whole rows; the result must be the
  // same as plotting each pixel, also where they are clipped at the edges.
  for (raster_mode mode : {raster_replace, raster_invert}) {
    raster_image fast, slow;
    raster_resize(fast, 50, 40, 0x00123456u);
    raster_resize(slow, 50, 40, 0x00123456u);
    const int rects[][4] = {{-5, -5, 10, 8}, {45, 30, 70, 60}, {10, 10, 10, 20}, {20, 5, 30, 6}, {3, 38, 47, 40}};
    for (const auto& r : rects) {
      raster_rect(fast, r[0], r[1], r[2], r[3], 0x00ff0000u, mode);
      for (int y = r[1]; y < r[3]; ++y)
        for (int x = r[0]; x < r[2]; ++x) raster_plot(slow, x, y, 0x00ff0000u, mode);
    }
    EXPECT_EQ(fast.pixels, slow.pixels) << "mode " << mode;
    const int xs[] = {-10, 30, 60}, ys[] = {5, -8, 50};
    raster_polygon(fast, xs, ys, 3, 0x0000ff00u, mode);
    raster_polygon(fast, xs, ys, 3, 0x0000ff00u, mode);
    if (mode == raster_invert) {
      EXPECT_EQ(fast.pixels, slow.pixels) << "a polygon inverted twice is gone";
    }
  }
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
