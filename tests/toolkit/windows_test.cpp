// Building, finding, opening and closing windows: frame geometry in every
// unit, the results 1008 and 1009, labels, first_active and platform failures.
#include <gtest/gtest.h>

#include "toolkit/toolkit_test_support.h"

using windows = toolkit_fixture;

// Each case gives a position and size in the window's unit together with the frame the core must
// compute. For cells, x 2 gives frame_x 2*7 = 14, and 40 cells wide gives 40*7+8 = 288. A size of
// -1 takes the whole screen. Centring ignores x and y, and a window wider than the screen gets a
// negative x.
TEST_F(windows, FrameGeometryInEveryUnit) {
  struct Case {
    const char* what;
    uint16_t flags;
    int16_t x, y, w, h;
    int16_t fx, fy, fw, fh;
  };
  const int sw = hl_screen_width, sh = hl_screen_height;
  const Case cases[] = {
      {"cells", 0, 2, 3, 40, 10, 2 * 7, 3 * 16, 40 * 7 + 8, 10 * 16 + 36},
      {"pixels", wf_pixel, 5, 6, 300, 200, 5, 6, 300, 200},
      {"whole screen in pixels", wf_pixel, 0, 0, -1, -1, 0, 0, sw, sh},
      {"percent", wf_percent, 10, 50, 50, 25, sw * 10 / 100, sh * 50 / 100, sw * 50 / 100, sh * 25 / 100},
      {"centred", wf_pixel | wf_center, 99, 99, 301, 201, (sw - 301) / 2, (sh - 201) / 2, 301, 201},
      {"centred, larger than the screen", wf_pixel | wf_center, 0, 0, 1100, 10, (sw - 1100) / 2, (sh - 10) / 2,
       1100, 10},
  };
  for (const Case& c : cases) {
    ui_window* w = ui_build_window(editor.display, c.what, "t", c.x, c.y, c.w, c.h, c.flags);
    ASSERT_EQ(ui_open_window(w, editor.screen), ui_done) << c.what;
    EXPECT_EQ(w->frame_x, c.fx) << c.what;
    EXPECT_EQ(w->frame_y, c.fy) << c.what;
    EXPECT_EQ(w->frame_w, c.fw) << c.what;
    EXPECT_EQ(w->frame_h, c.fh) << c.what;
    // The client is the frame less hl_border_w, and the framebuffer has exactly the client's
    // width.
    EXPECT_EQ(w->client_w, c.fw - hl_border_w) << c.what;
    EXPECT_EQ(w->fb.width, w->client_w) << c.what;
    // The platform layer received the same frame width and shows the window.
    EXPECT_EQ(hl_window_of(w)->frame_w, c.fw) << c.what;
    EXPECT_TRUE(hl_window_of(w)->shown) << c.what;
  }
}

TEST_F(windows, OpeningTwiceOrWithoutRecordsIsRefused) {
  ui_window* w = open_window("req");
  ASSERT_TRUE(ui_window_is_open(w));
  // frame_x is changed by hand, so a second open that recomputed the geometry would show up here.
  w->frame_x = 123;
  EXPECT_EQ(ui_open_window(w, editor.screen), ui_already_open);
  EXPECT_EQ(w->frame_x, 123);  // unchanged
  // By name, a window that is already open is returned rather than refused.
  EXPECT_EQ(ui_open_window_by_name("req", editor.screen), w);
  // A null window or a null screen each gives ui_missing_record. Opening by name reports the same
  // failures as nullptr.
  EXPECT_EQ(ui_open_window(nullptr, editor.screen), ui_missing_record);
  EXPECT_EQ(ui_open_window(w, nullptr), ui_missing_record);
  EXPECT_EQ(ui_open_window_by_name("nothing", editor.screen), nullptr);
  EXPECT_EQ(ui_open_window_by_name("req", nullptr), nullptr);
}

TEST_F(windows, FindsTheWindowDefinedLast) {
  ui_window* first = build_window("twin");
  ui_window* second = build_window("twin");
  EXPECT_NE(first, second);
  // Two windows may share a name, and the lookup returns the one built last. A null display finds
  // nothing.
  EXPECT_EQ(ui_find_window(editor.display, "twin"), second);
  EXPECT_EQ(ui_find_window(editor.display, "twin2"), nullptr);
  EXPECT_EQ(ui_find_window(nullptr, "twin"), nullptr);
}

TEST_F(windows, NamesAndTitlesAreCutToTheirRecords) {
  std::string name(40, 'n'), title(100, 't');
  ui_window* w = ui_build_window(editor.display, name.c_str(), title.c_str(), 0, 0, 5, 1, 0);
  // Names are cut to ui_name_max bytes and titles to ui_text_max bytes.
  EXPECT_EQ(std::string(w->name), name.substr(0, ui_name_max));
  EXPECT_EQ(std::string(w->title), title.substr(0, ui_text_max));
  // A cut never leaves half a character: 30 ASCII bytes then a 2-byte one.
  std::string utf = std::string(30, 'a') + "\xc3\xa9";
  ui_window* u = ui_build_window(editor.display, utf.c_str(), "", 0, 0, 5, 1, 0);
  EXPECT_EQ(std::string(u->name), std::string(30, 'a'));
  // A new title is passed on to the platform layer. A null title is ignored, and the previous
  // title stays.
  ui_set_window_title(u, "New title");
  EXPECT_EQ(hl_window_of(u)->title, "New title");
  ui_set_window_title(u, nullptr);
  EXPECT_EQ(std::string(u->title), "New title");
}

TEST_F(windows, OpeningDrawsLabelsAndActivatesTheFirstGadget) {
  ui_window* w = build_window("labels");
  ui_build_move(w, 2, 1);
  ui_build_label(w, "Name:");
  ui_build_input(w, 7, gf_text);
  ui_build_first_active(w, 7);
  // hl_reset clears the logs, so the text log holds only what opening draws.
  hl_reset();
  ASSERT_EQ(ui_open_window(w, editor.screen), ui_done);
  ASSERT_EQ(hl_text_log().size(), 1u);
  const hl_text_draw& t = hl_text_log()[0];
  EXPECT_EQ(t.text, "Name:");
  // The label sits at cell (2, 1): x is two character widths plus 1, and y is one line height plus
  // 1 plus the baseline.
  EXPECT_EQ(t.x, 2 * hl_char_width + 1);
  EXPECT_EQ(t.y, 1 * hl_line_height + 1 + hl_baseline);
  EXPECT_EQ(t.fg, ui_pen_pixel(0));  // default colour slots 1 and 2
  EXPECT_EQ(t.bg, ui_pen_pixel(7));
  EXPECT_TRUE(t.fixed);
  // Gadget 7 was named by ui_build_first_active, so it takes the focus when the window opens.
  EXPECT_EQ(hl_focus_window(), w);
  EXPECT_EQ(hl_focus_gadget(), 7);
  EXPECT_TRUE(w->flags & wf_drag);
  EXPECT_FALSE(w->flags & wf_has_menus);
}

TEST_F(windows, MenusSetTheHasMenusFlagAtOpening) {
  ui_window* w = build_window("menus");
  ui_menu* m = ui_build_menu(editor.display, "File");
  ui_build_menu_item(m, "Open", 0, 0, 'O');
  ASSERT_EQ(ui_build_attach_menu(w, m), ui_done);
  // Attaching a menu alone does not set wf_has_menus; opening does, and wf_opening is cleared
  // again once opening ends.
  EXPECT_FALSE(w->flags & wf_has_menus);
  ui_open_window(w, editor.screen);
  EXPECT_TRUE(w->flags & wf_has_menus);
  EXPECT_FALSE(w->flags & wf_opening);
}

TEST_F(windows, ClosingHidesAndKeepsEverything) {
  ui_window* w = open_window("req");
  ui_build_input(w, 1, gf_integer);
  ui_set_long(w, 1, 42);
  ui_start_timer(w, 100);
  // Closing stops the timer, leaving an interval of 0, and reports nothing. The gadgets keep their
  // values, so after reopening the field still holds 42.
  ui_close_window(w);
  EXPECT_FALSE(ui_window_is_open(w));
  EXPECT_FALSE(hl_window_of(w)->shown);
  EXPECT_EQ(hl_window_of(w)->timer_interval, 0);
  EXPECT_TRUE(hl_messages().empty());
  ASSERT_EQ(ui_open_window(w, editor.screen), ui_done);
  EXPECT_EQ(ui_get_long(w, 1), 42);
}

TEST_F(windows, ClosingAnUnopenedWindowComplains) {
  ui_window* w = build_window("req");
  ui_close_window(w);
  ASSERT_EQ(hl_messages().size(), 1u);
  EXPECT_EQ(hl_messages()[0].text, "tried to close unopened window\n");
  EXPECT_EQ(hl_messages()[0].owner, nullptr);
  ui_close_window(nullptr);  // silently ignored
  EXPECT_EQ(hl_messages().size(), 1u);
}

TEST_F(windows, PlatformFailuresArePassedOn) {
  // hl_fail_next makes the next platform call of that kind fail. A failed create gives no window
  // and leaves none to find.
  hl_fail_next(hl_fail_create_window);
  EXPECT_EQ(build_window("nope"), nullptr);
  EXPECT_EQ(ui_find_window(editor.display, "nope"), nullptr);

  ui_window* w = build_window("shy");
  // A failed show leaves the window closed with wf_opening cleared, so the next open succeeds.
  hl_fail_next(hl_fail_show_window);
  EXPECT_EQ(ui_open_window(w, editor.screen), ui_platform_failed);
  EXPECT_FALSE(ui_window_is_open(w));
  EXPECT_FALSE(w->flags & wf_opening);
  EXPECT_EQ(ui_open_window(w, editor.screen), ui_done);
}

TEST_F(windows, RaisingFocusesOnlyOpenWindows) {
  ui_window* w = build_window("w");
  // Raising a window that is not open does nothing. Once it is open, each raise is counted and
  // moves the focus to it.
  ui_raise_window(w);
  EXPECT_EQ(hl_window_of(w)->raise_count, 0);
  ui_open_window(w, editor.screen);
  ui_raise_window(w);
  EXPECT_EQ(hl_window_of(w)->raise_count, 1);
  EXPECT_EQ(hl_focus_window(), w);
}

TEST_F(windows, ClosingTheScreenClosesItsWindows) {
  ui_window* w = open_window("w");
  // Closing the screen closes its windows, clears their screen pointer and removes the screen from
  // the display.
  ui_close_screen(editor.screen);
  editor.screen = nullptr;
  EXPECT_FALSE(ui_window_is_open(w));
  EXPECT_EQ(w->screen, nullptr);
  EXPECT_EQ(editor.display->screens, nullptr);
  EXPECT_EQ(ui_open_screen(editor.display, 8, "custom"), nullptr);  // no custom screens here
}

TEST_F(windows, DestroyingAFailedWindowUnlinksIt) {
  ui_window* keep = build_window("keep");
  ui_window* bad = build_window("bad");
  ui_build_input(bad, 1, gf_real);
  ui_menu* m = ui_build_menu(editor.display, "M");
  ui_build_attach_menu(bad, m);
  // Destroying a window that has a gadget and a menu unlinks it, so it can no longer be found, and
  // keep stays at the head of the display's list.
  ui_build_destroy_window(bad);
  EXPECT_EQ(ui_find_window(editor.display, "bad"), nullptr);
  EXPECT_EQ(editor.display->windows, keep);
}

TEST(DisplayLifecycle, FailedPlatformGivesNoDisplay) {
  // This test runs without the fixture, so it resets the test layer itself, both before and after.
  hl_reset();
  hl_fail_next(hl_fail_open_display);
  // The injected failure affects only the next open, so the open right after it succeeds.
  EXPECT_EQ(ui_open_display(), nullptr);
  ui_display* d = ui_open_display();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->char_width, hl_char_width);
  EXPECT_EQ(d->line_height, d->char_height + 3);
  // The expected pen for each default colour slot, in slot order.
  const int pens[] = {15, 0, 7, 14, 1, 15, 0};
  for (int i = 0; i < ui_default_color_count; ++i) EXPECT_EQ(d->default_colors[i], ui_pen(pens[i])) << i;
  hl_fail_next(hl_fail_open_default_screen);
  EXPECT_EQ(ui_open_default_screen(d, ""), nullptr);
  ui_screen* s = ui_open_default_screen(d, "");
  ASSERT_NE(s, nullptr);
  // The test layer's default screen measures 1024 x 703.
  EXPECT_EQ(s->width, 1024);
  EXPECT_EQ(s->height, 703);
  ui_close_display(d);
  // Closing the display also releases it in the platform layer, which then holds no display.
  EXPECT_EQ(hl_display(), nullptr);
  hl_reset();
}
