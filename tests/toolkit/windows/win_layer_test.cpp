// Win32 layer: metrics and screen size, what is drawn reaches the screen
// unchanged, controls show exactly what the core holds without reporting it
// back, and the console takes long texts whole.
#include <algorithm>
#include <string>

#include "win_fixture.h"

namespace {

// Reads the pixel from the window's device context, so the test sees what is on screen, turned
// into a ui_pixel for comparison with the framebuffer.
ui_pixel shown_pixel(HWND hwnd, int x, int y) {
  HDC dc = GetDC(hwnd);
  COLORREF c = GetPixel(dc, x, y);
  ReleaseDC(hwnd, dc);
  return ui_make_pixel(GetRValue(c), GetGValue(c), GetBValue(c));
}

std::string window_text(HWND hwnd) {
  // Holds up to 511 characters, enough for the controls and console lines read here.
  char buf[512] = {};
  GetWindowTextA(hwnd, buf, sizeof buf);
  return buf;
}

}  // namespace

TEST_F(win_fixture, metrics_come_from_the_proportional_font_and_the_screen) {
  HDC dc = GetDC(nullptr);
  const int width = GetDeviceCaps(dc, HORZRES), height = GetDeviceCaps(dc, VERTRES);
  // The display's proportional font is selected into a screen DC so its metrics can be measured
  // the way the layer measures them.
  HGDIOBJ old = SelectObject(dc, win_layer.prop_font);
  TEXTMETRICA tm = {};
  GetTextMetricsA(dc, &tm);
  // The widest character of the 8-bit set (not the font's Unicode maximum).
  int widest = 0;
  for (int c = 32; c < 256; ++c) {
    // Codes 127 to 160 are left out of the widest-character search.
    if (c >= 127 && c <= 160) continue;
    char ch = static_cast<char>(c);
    SIZE size = {};
    GetTextExtentPoint32A(dc, &ch, 1, &size);
    widest = std::max(widest, static_cast<int>(size.cx));
  }
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  EXPECT_LE(widest, tm.tmMaxCharWidth);
  // char_width is the average of the font's mean width and the widest character, rounded down: a
  // mean of 7 and a widest of 14 give 10.
  EXPECT_EQ(display->char_width, (tm.tmAveCharWidth + widest) / 2);
  EXPECT_EQ(display->char_height, tm.tmHeight);
  EXPECT_EQ(display->line_height, display->char_height + 3);
  EXPECT_EQ(display->baseline, tm.tmAscent + tm.tmInternalLeading);
  // The screen is the work area, the task bar's room left out (none under
  // a bare X server).
  RECT work = {};
  ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
  EXPECT_LE(screen->width, width);
  EXPECT_LE(screen->height, height);
  // Only the height must equal the work area's; the width is only bounded by the screen's.
  EXPECT_EQ(screen->height, work.bottom - work.top);
  const int pens[] = {15, 0, 7, 14, 1, 15, 0};
  // Each default colour must be the pen named at the same index of pens.
  for (int i = 0; i < ui_default_color_count; ++i) EXPECT_EQ(display->default_colors[i], ui_pen(pens[i])) << i;
}

TEST_F(win_fixture, invert_line_twice_restores_and_leaves_out_end_pixel) {
  ui_window* w = build_window("lines");
  ASSERT_EQ(ui_open_window(w, screen), ui_done);
  settle();
  std::vector<ui_pixel> before = w->fb.pixels;
  // Draw mode 2 is the one this test expects to invert, so a second pass over the same line
  // restores every pixel.
  ui_set_draw_mode(w, 2);
  ui_move_to(w, 5, 5);
  ui_draw_to(w, 40, 20);
  // The start pixel changes but the end pixel at 40, 20 does not, so the line stops short of its
  // end point; pixels are indexed as y times width plus x.
  EXPECT_NE(raster_get(w->fb, 5, 5), before[5 * w->fb.width + 5]);
  EXPECT_EQ(raster_get(w->fb, 40, 20), before[20 * w->fb.width + 40]);
  settle();
  // The client area shows the framebuffer's pixel, not an older one.
  EXPECT_EQ(shown_pixel(frame(w), 5, 5), raster_get(w->fb, 5, 5));
  ui_move_to(w, 5, 5);
  ui_draw_to(w, 40, 20);
  EXPECT_EQ(w->fb.pixels, before);
  settle();
  EXPECT_EQ(shown_pixel(frame(w), 5, 5), before[5 * w->fb.width + 5]);
}

TEST_F(win_fixture, framebuffer_follows_the_client_area) {
  ui_window* w = build_window("sized", wf_resize);
  ASSERT_EQ(ui_open_window(w, screen), ui_done);
  RECT rc;
  GetClientRect(frame(w), &rc);
  EXPECT_EQ(w->client_w, rc.right);
  EXPECT_EQ(w->client_h, rc.bottom);
  EXPECT_EQ(w->fb.width, rc.right);
  settle_and_clear();
  // The outer frame is resized to 400 x 260; the client area is smaller, and both the client size
  // and the framebuffer must follow it, with a single ev_resize.
  SetWindowPos(frame(w), nullptr, 0, 0, 400, 260, SWP_NOMOVE | SWP_NOZORDER);
  settle();
  GetClientRect(frame(w), &rc);
  auto sizes = of_kind(ev_resize);
  ASSERT_EQ(sizes.size(), 1u);
  EXPECT_EQ(w->client_w, rc.right);
  EXPECT_EQ(w->client_h, rc.bottom);
  EXPECT_EQ(w->fb.width, rc.right);
  EXPECT_EQ(w->fb.height, rc.bottom);
}

TEST_F(win_fixture, text_is_drawn_in_the_framebuffer_at_its_baseline) {
  ui_window* w = build_window("text");
  ASSERT_EQ(ui_open_window(w, screen), ui_done);
  ui_set_color(w, ui_pen(0));
  ui_set_background(w, ui_pen(15));
  ui_set_font(w, 0);
  ui_move_to(w, 10, 30);
  // Text is drawn from pen position 10, 30, which is its baseline; the pen moves right past the
  // four glyphs.
  ui_draw_text(w, "MMMM", 4);
  EXPECT_GT(w->draw.pen_x, 10);
  int black = 0, white = 0;
  for (int y = 0; y < w->fb.height; ++y)
    for (int x = 0; x < w->fb.width; ++x) {
      ui_pixel p = raster_get(w->fb, x, y);
      if (p == ui_pen_pixel(0)) {
        ++black;
        // Every glyph pixel must sit on or above the baseline and right of the start.
        EXPECT_LE(y, 30) << "glyph below the baseline at " << x;
        EXPECT_GE(x, 10);
      }
      white += p == ui_pen_pixel(15);
    }
  EXPECT_GT(black, 0);
  EXPECT_GT(white, 0);  // the background behind the glyphs
}

TEST_F(win_fixture, radio_buttons_follow_only_their_group) {
  ui_window* w = build_window("radios");
  // The last argument is the group: A and B share group 1, C is alone in group 2.
  ui_build_button(w, "A", 1, gf_radio, 1);
  ui_build_button(w, "B", 2, gf_radio, 1);
  ui_build_button(w, "C", 3, gf_radio, 2);
  ASSERT_EQ(ui_open_window(w, screen), ui_done);
  auto checked = [&](int id) { return SendMessageA(control(w, id), BM_GETCHECK, 0, 0) == BST_CHECKED; };
  ui_set_state(w, 1, 1);
  ui_set_state(w, 3, 1);
  EXPECT_TRUE(checked(1));
  EXPECT_TRUE(checked(3));
  // Turning B on turns A off in its group but leaves C on in the other.
  ui_set_state(w, 2, 1);
  EXPECT_FALSE(checked(1));
  EXPECT_TRUE(checked(2));
  EXPECT_TRUE(checked(3));
  // Clicking the radio that is already on leaves it on; clicking another
  // turns only its own group over.
  settle_and_clear();
  // Clicking B, already on, keeps it on; the later click on A turns only B off, and each click
  // reports one ev_gadget, two in all.
  SendMessageA(control(w, 2), BM_CLICK, 0, 0);
  settle();
  EXPECT_TRUE(checked(2));
  EXPECT_EQ(ui_get_state(w, 2), 1);
  SendMessageA(control(w, 1), BM_CLICK, 0, 0);
  settle();
  EXPECT_TRUE(checked(1));
  EXPECT_FALSE(checked(2));
  EXPECT_TRUE(checked(3));
  EXPECT_EQ(ui_get_state(w, 2), 0);
  EXPECT_EQ(of_kind(ev_gadget).size(), 2u);
}

TEST_F(win_fixture, controls_show_what_the_core_set_without_reporting_it) {
  ui_window* w = build_window("values");
  ui_build_input(w, 1, gf_integer);
  ui_build_input(w, 2, gf_real);
  ui_build_input(w, 3, gf_text);
  ui_build_button(w, "T", 4, gf_toggle, 0);
  ASSERT_EQ(ui_open_window(w, screen), ui_done);
  settle_and_clear();
  // Setting values from the core shows them at once, with no settle.
  ui_set_long(w, 1, -42);
  ui_set_float(w, 2, 1.5);
  ui_set_text(w, 3, "abcdefghijklmnopqrst");
  ui_set_state(w, 4, 1);
  EXPECT_EQ(window_text(control(w, 1)), "-42");
  // A real value is shown with six decimals.
  EXPECT_EQ(window_text(control(w, 2)), "1.500000");
  // The field shows only the first 14 of the 20 characters, while the core keeps all 20, as the
  // last check shows.
  EXPECT_EQ(window_text(control(w, 3)), "abcdefghijklmn");
  EXPECT_EQ(SendMessageA(control(w, 4), BM_GETCHECK, 0, 0), BST_CHECKED);
  settle();
  // Values the core sets must not come back as ev_text events.
  for (const ui_event& e : events) EXPECT_NE(e.kind, ev_text) << "gadget " << e.gadget_id;
  EXPECT_EQ(ui_get_long(w, 1), -42);
  EXPECT_STREQ(ui_get_text(w, 3), "abcdefghijklmnopqrst");
}

TEST_F(win_fixture, console_shows_line_feeds_and_takes_long_texts_whole) {
  // Placed at 0, 0, 50 by 20 in percent of the screen (cf_percent).
  ui_console* c = ui_create_console(display, 0, 0, 50, 20, cf_percent);
  ASSERT_NE(c, nullptr);
  ASSERT_EQ(ui_open_console(c, screen), 1);
  ui_console_print(c, "one\n");
  ui_console_printf(c, "two %d", 2);
  ui_console_print(c, " more\n");
  // Far past 100 characters once every line feed is doubled.
  std::string long_text;
  // 60 lines of "ab\n" are 180 characters, and 240 once each line feed becomes "\r\n".
  for (int i = 0; i < 60; ++i) long_text += "ab\n";
  ui_console_print(c, long_text.c_str());
  HWND console = FindWindowA(win_console_class, "Console");
  ASSERT_NE(console, nullptr);
  HWND text = GetDlgItem(console, win_console_text_id);
  ASSERT_NE(text, nullptr);
  // A line feed is shown as "\r\n", and printf and print continue the same line; the expected text
  // is 17 + 240 = 257 characters.
  std::string expected = "one\r\ntwo 2 more\r\n";
  for (int i = 0; i < 60; ++i) expected += "ab\r\n";
  std::vector<char> buf(4096);
  GetWindowTextA(text, buf.data(), static_cast<int>(buf.size()));
  EXPECT_EQ(std::string(buf.data()), expected);
  // A long session's messages keep arriving past the text area's default limit.
  std::string block;
  // Each block is 100 lines of 99 x and a line feed, 101 characters each once shown; the four
  // blocks add 4 * 100 * 101 = 40400 characters.
  for (int i = 0; i < 100; ++i) block += std::string(99, 'x') + "\n";
  for (int i = 0; i < 4; ++i) ui_console_print(c, block.c_str());
  EXPECT_EQ(GetWindowTextLengthA(text), static_cast<int>(expected.size() + 4 * 100 * 101));
  // Closing the console destroys its window.
  EXPECT_EQ(ui_close_console(c), 1);
  EXPECT_FALSE(IsWindow(console));
}

TEST_F(win_fixture, closing_the_console_hides_it_and_showing_brings_it_back_whole) {
  ui_console* c = ui_create_console(display, 0, 0, 50, 20, cf_percent);
  ASSERT_NE(c, nullptr);
  ASSERT_EQ(ui_open_console(c, screen), 1);
  ui_console_print(c, "before\n");
  HWND console = FindWindowA(win_console_class, "Console");
  ASSERT_NE(console, nullptr);
  HWND text = GetDlgItem(console, win_console_text_id);
  // The log is read-only, and its frame has a close box.
  EXPECT_TRUE(GetWindowLongPtrW(text, GWL_STYLE) & ES_READONLY);
  EXPECT_TRUE(GetWindowLongPtrW(console, GWL_STYLE) & WS_SYSMENU);
  // The close box only hides the console; the window itself stays.
  SendMessageW(console, WM_CLOSE, 0, 0);
  EXPECT_TRUE(IsWindow(console));
  EXPECT_FALSE(IsWindowVisible(console));
  EXPECT_EQ(ui_show_console(c), 1);
  EXPECT_TRUE(IsWindowVisible(console));
  // Hidden again, new output brings it back with every line.
  SendMessageW(console, WM_CLOSE, 0, 0);
  // New output shows the hidden console again, with the earlier line still there.
  ui_console_print(c, "after\n");
  EXPECT_TRUE(IsWindowVisible(console));
  std::vector<char> buf(64);
  GetWindowTextA(text, buf.data(), static_cast<int>(buf.size()));
  EXPECT_STREQ(buf.data(), "before\r\nafter\r\n");
  EXPECT_EQ(ui_close_console(c), 1);
}

TEST_F(win_fixture, captioned_frames_have_a_close_box) {
  struct row {
    uint16_t flags;
    bool sysmenu;
  };
  // A plain window and a modeless requester get a close box; a modal requester gets none.
  const row rows[] = {{0, true}, {wf_requester | wf_modeless, true}, {wf_requester, false}};
  for (const row& r : rows) {
    ui_window* w = build_window("frame", r.flags);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ((GetWindowLongPtrW(frame(w), GWL_STYLE) & WS_SYSMENU) != 0, r.sysmenu) << r.flags;
  }
}
