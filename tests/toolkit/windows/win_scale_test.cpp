// The Win32 layer's whole-factor scale: at a factor of N the client area is
// N times the framebuffer, each framebuffer pixel shown as an exact N x N
// block, controls N times their size, and input positions divided by N.
// A factor taken from the screen follows the monitor's DPI when it changes.
#include <algorithm>

#include "win_fixture.h"

namespace {

// The client area's pixels as shown, read back from the window's device context.
std::vector<ui_pixel> shown_pixels(HWND hwnd, int width, int height) {
  BITMAPINFO bmi = win_top_down_bitmap(width, height);
  HDC dc = GetDC(hwnd);
  HDC copy = CreateCompatibleDC(dc);
  void* bits = nullptr;
  HBITMAP bm = CreateDIBSection(dc, &bmi, DIB_RGB_COLORS, &bits, nullptr, 0);
  std::vector<ui_pixel> out;
  if (bm && bits) {
    HGDIOBJ old = SelectObject(copy, bm);
    BitBlt(copy, 0, 0, width, height, dc, 0, 0, SRCCOPY);
    GdiFlush();
    const auto* p = static_cast<const ui_pixel*>(bits);
    out.assign(p, p + static_cast<size_t>(width) * height);
    for (ui_pixel& px : out) px |= 0xff000000u;
    SelectObject(copy, old);
    DeleteObject(bm);
  }
  DeleteDC(copy);
  ReleaseDC(hwnd, dc);
  return out;
}

// The framebuffer with every pixel an n x n block.
std::vector<ui_pixel> blown_up(const raster_image& fb, int n) {
  std::vector<ui_pixel> out(static_cast<size_t>(fb.width) * n * fb.height * n);
  for (int y = 0; y < fb.height * n; ++y)
    for (int x = 0; x < fb.width * n; ++x)
      out[static_cast<size_t>(y) * fb.width * n + x] = raster_get(fb, x / n, y / n) | 0xff000000u;
  return out;
}

// Lines, a dot field and text: single-pixel detail a blending stretch would smear.
void draw_picture(ui_window* w) {
  ui_set_color(w, ui_pen(1));
  ui_draw_rectangle(w, 0, 0, w->fb.width, w->fb.height);
  ui_set_color(w, ui_pen(14));
  for (int i = 0; i < 30; ++i) {
    ui_move_to(w, i * 9, 0);
    ui_draw_to(w, 299 - i * 7, 199);
  }
  ui_set_color(w, ui_pen(4));
  for (int y = 1; y < w->fb.height; y += 3)
    for (int x = 2; x < w->fb.width; x += 5) ui_draw_pixel(w, x, y);
  ui_set_color(w, ui_pen(15));
  ui_move_to(w, 20, 40);
  ui_draw_text(w, "x 12.5 y -3", 11);
}

RECT child_rect(HWND parent, HWND child) {
  RECT r = {};
  GetWindowRect(child, &r);
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

}  // namespace

TEST_F(win_fixture, forced_scale_shows_each_framebuffer_pixel_as_a_block) {
  display->scale = 2;
  ui_window* w = build_window("scaled");
  ASSERT_EQ(ui_open_window(w, screen), ui_done);
  RECT rc;
  GetClientRect(frame(w), &rc);
  EXPECT_EQ(w->client_w, rc.right / 2);
  EXPECT_EQ(w->client_h, rc.bottom / 2);
  EXPECT_EQ(w->fb.width, w->client_w);
  EXPECT_GT(w->fb.width, 250);  // the frame the core asked for, twice the size
  draw_picture(w);
  settle();
  const std::vector<ui_pixel> got = shown_pixels(frame(w), w->fb.width * 2, w->fb.height * 2);
  const std::vector<ui_pixel> want = blown_up(w->fb, 2);
  ASSERT_EQ(got.size(), want.size());
  size_t wrong = 0;
  for (size_t i = 0; i < got.size(); ++i) wrong += got[i] != want[i];
  EXPECT_EQ(wrong, 0u) << "the client shows the 1x picture with every pixel doubled";
}

TEST_F(win_fixture, forced_scale_gives_input_in_framebuffer_pixels_and_controls_twice_the_size) {
  display->scale = 2;
  ui_window* w = build_window("input");
  ui_build_move(w, 1, 1);
  ui_gadget* g = ui_build_button(w, "Apply", 7, 0, 0);
  ASSERT_NE(g, nullptr);
  ASSERT_EQ(ui_open_window(w, screen), ui_done);
  settle_and_clear();
  const struct {
    int x, y;  // client pixels
    int fb_x, fb_y;
  } moves[] = {{75, 43, 37, 21}, {74, 42, 37, 21}, {0, 1, 0, 0}, {-1, -3, -1, -2}};
  for (const auto& m : moves) {
    SendMessageW(frame(w), WM_MOUSEMOVE, 0, MAKELPARAM(m.x, m.y));
    settle();
    const std::vector<ui_event> got = of_kind(ev_mouse_move);
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.back().x, m.fb_x) << m.x;
    EXPECT_EQ(got.back().y, m.fb_y) << m.y;
  }
  const RECT r = child_rect(frame(w), control(w, 7));
  EXPECT_EQ(r.left, g->x * 2);
  EXPECT_EQ(r.top, g->y * 2);
  EXPECT_EQ(r.right - r.left, g->width * 2);
}

// A factor from the screen follows WM_DPICHANGED: the controls take the
// new one; a forced factor stays.
TEST_F(win_fixture, screen_scale_follows_the_monitors_dpi) {
  for (int forced : {0, 1}) {
    SCOPED_TRACE(forced);
    display->scale = static_cast<int16_t>(forced);
    ui_window* w = build_window(forced ? "forced" : "follows");
    ui_build_move(w, 1, 1);
    ui_gadget* g = ui_build_button(w, "Apply", 7, 0, 0);
    ASSERT_EQ(ui_open_window(w, screen), ui_done);
    ASSERT_EQ(win_frame_of(w)->scale, 1);  // the test program's DPI is 96
    settle_and_clear();
    RECT now = {};
    GetWindowRect(frame(w), &now);
    RECT suggested = {now.left, now.top, now.left + (now.right - now.left) * 2, now.top + (now.bottom - now.top) * 2};
    SendMessageW(frame(w), WM_DPICHANGED, MAKEWPARAM(192, 192), reinterpret_cast<LPARAM>(&suggested));
    settle();
    const int n = forced ? 1 : 2;
    EXPECT_EQ(win_frame_of(w)->scale, n);
    EXPECT_EQ(child_rect(frame(w), control(w, 7)).left, g->x * n);
    RECT rc;
    GetClientRect(frame(w), &rc);
    EXPECT_EQ(w->fb.width, rc.right / n);
    ui_close_window(w);
  }
}
