// The console (geometry checks, opening rectangle, CR LF) and the fixed
// formatting buffers of ui_printf, ui_console_printf and ui_message.
#include <gtest/gtest.h>

#include "toolkit/toolkit_test_support.h"

using console = toolkit_fixture;

TEST_F(console, GeometryIsCheckedAtCreation) {
  struct Case {
    int x, y, w, h;
    uint16_t flags;
    bool accepted;
  };
  const Case cases[] = {
      {0, 0, 100, 100, cf_percent, true},   {35, 78, 65, 22, cf_percent, true},
      {99, 99, 1, 1, cf_percent, true},     {100, 0, 0, 10, cf_percent, false},
      {-1, 0, 10, 10, cf_percent, false},   {0, 100, 10, 0, cf_percent, false},
      {50, 0, 51, 10, cf_percent, false},   {0, 50, 10, 51, cf_percent, false},
      {-1, -1, -1, -1, cf_pixel, true},     {0, 0, 300, 200, cf_pixel, true},
      {-2, 0, 300, 200, cf_pixel, false},   {0, -5, 300, 200, cf_pixel, false},
      {5000, 5000, 10, 10, cf_pixel, true}, {-7, -7, 10, 10, 0, true},
  };
  for (const Case& c : cases) {
    ui_console* con = ui_create_console(editor.display, c.x, c.y, c.w, c.h, c.flags);
    // Every case in the table is tried, whether or not an earlier one failed. In percent units the
    // origin and size must keep x + w and y + h at most 100: {99,99,1,1} reaches exactly 100 and
    // is accepted, while {50,0,51,10} reaches 101 and is refused. In pixel units -1 is accepted
    // but -2 is not, and large positions pass. Flags of 0 pass creation even with negative values.
    EXPECT_EQ(con != nullptr, c.accepted) << c.x << "," << c.y << " " << c.w << "x" << c.h << " " << c.flags;
  }
  // A console without a display is refused outright.
  EXPECT_EQ(ui_create_console(nullptr, 0, 0, 1, 1, cf_percent), nullptr);
}

TEST_F(console, OpeningComputesThePixelRectangle) {
  const int sw = hl_screen_width, sh = hl_screen_height;
  // The fixture's console is expected at 35,78 percent with size 65x22, truncated by integer
  // division. For example, a screen width of 1024 gives px = 35840 / 100 = 358.
  EXPECT_EQ(editor.console->px, sw * 35 / 100);
  EXPECT_EQ(editor.console->py, sh * 78 / 100);
  EXPECT_EQ(editor.console->pw, sw * 65 / 100);
  EXPECT_EQ(editor.console->ph, sh * 22 / 100);
  EXPECT_EQ(hl_console_of(editor.console)->w, sw * 65 / 100);

  // In pixel units, a width and height of -1 open at the full screen size, as the next checks
  // expect.
  ui_console* pixel = ui_create_console(editor.display, 10, 20, -1, -1, cf_pixel);
  ASSERT_EQ(ui_open_console(pixel, editor.screen), 1);
  EXPECT_EQ(pixel->pw, sw);
  EXPECT_EQ(pixel->ph, sh);
  EXPECT_EQ(ui_open_console(pixel, editor.screen), 0);  // already open

  // A console created with no unit flag is accepted at creation but refuses to open.
  ui_console* unitless = ui_create_console(editor.display, 0, 0, 10, 10, 0);
  EXPECT_EQ(ui_open_console(unitless, editor.screen), 0);
  ui_console* failing = ui_create_console(editor.display, 0, 0, 10, 10, cf_percent);
  // An injected platform failure must make opening return 0 and leave cf_open clear.
  hl_fail_next(hl_fail_open_console);
  EXPECT_EQ(ui_open_console(failing, editor.screen), 0);
  EXPECT_FALSE(failing->flags & cf_open);
}

TEST_F(console, LineFeedsBecomeCrLfAndClosedConsolesDropText) {
  ui_console_print(editor.console, "one\ntwo\n\n");
  ui_console_printf(editor.console, "%d items\n", 3);
  // The platform's text holds CR LF for every line feed, blank lines included, while
  // hl_console_output reports the same text with plain line feeds.
  EXPECT_EQ(hl_console_of(editor.console)->text, "one\r\ntwo\r\n\r\n3 items\r\n");
  EXPECT_EQ(hl_console_output(), "one\ntwo\n\n3 items\n");
  EXPECT_EQ(ui_close_console(editor.console), 1);
  EXPECT_EQ(ui_close_console(editor.console), 0);
  // Text written while closed is dropped, not kept for later: after reopening, the output is
  // empty.
  ui_console_print(editor.console, "lost");
  ui_console_printf(editor.console, "lost %d", 2);
  ASSERT_EQ(ui_open_console(editor.console, editor.screen), 1);
  EXPECT_EQ(hl_console_output(), "");
  ui_destroy_console(editor.console);
  // Cleared so the fixture no longer refers to the destroyed console; the display's console list
  // must then be empty.
  editor.console = nullptr;
  EXPECT_EQ(editor.display->consoles, nullptr);
}

TEST_F(console, FormattingBuffersCutOverlongTextSafely) {
  std::string long_text(600, 'x');
  ui_console_printf(editor.console, "%s", long_text.c_str());
  // 600 bytes are cut to 255, the size the formatting buffer leaves for text.
  EXPECT_EQ(hl_console_output(), std::string(255, 'x'));

  ui_message(nullptr, "%s!", long_text.c_str());
  EXPECT_EQ(hl_last_message(), std::string(255, 'x'));
  // A cut never leaves half a character behind.
  std::string accents;
  // 200 two-byte characters make 400 bytes; a cut at 255 would split a character, so it falls at
  // 254.
  for (int i = 0; i < 200; ++i) accents += "\xc3\xa9";
  ui_message(nullptr, "%s", accents.c_str());
  EXPECT_EQ(hl_last_message(), accents.substr(0, 254));

  ui_window* w = open_window("text");
  hl_reset();
  ui_printf(w, "%s", long_text.c_str());
  ASSERT_EQ(hl_text_log().size(), 1u);
  // Window text through ui_printf is cut shorter, at 159, and the cursor advances by exactly the
  // characters drawn.
  EXPECT_EQ(hl_text_log()[0].text, std::string(159, 'x'));
  EXPECT_EQ(w->cursor_column, 159);
}

TEST_F(console, CutMessagesKeepTheirLineEnd) {
  const std::string word(300, 'w');
  ui_console_printf(editor.console, "Unknown line '%s'\n", word.c_str());
  ui_console_printf(editor.console, "next\n");
  // The line end survives the cut. The 14-byte prefix plus 240 bytes of the word fill 254 bytes,
  // then "\n" follows, so the closing quote is lost.
  const std::string cut = "Unknown line '" + word.substr(0, 254 - 14);
  EXPECT_EQ(hl_console_output(), cut + "\nnext\n");
}

TEST_F(console, NoLineReachesThePlatformLongerThan255Bytes) {
  // One huge write, a line continued over several writes, and a long line
  // of two-byte characters, which is never split inside a character.
  const std::string huge(1000, 'a');
  // The 1000-byte write gives 255+255+255+235, so four lines.
  ui_console_print(editor.console, huge.c_str());
  ui_console_print(editor.console, "\n");
  // The 300 digits give 255+45, so two lines; the 400 accent bytes give 254+146, so two more.
  for (int i = 0; i < 30; ++i) ui_console_print(editor.console, "0123456789");
  ui_console_print(editor.console, "\n");
  std::string accents;
  for (int i = 0; i < 200; ++i) accents += "\xc3\xa9";
  ui_console_print(editor.console, accents.c_str());
  const std::string out = hl_console_output();
  std::string joined;
  size_t start = 0, lines = 0;
  // Each piece between line feeds is checked against 255 bytes, and the pieces are joined so the
  // text can be compared without the added line ends.
  while (start < out.size()) {
    size_t end = out.find('\n', start);
    if (end == std::string::npos) end = out.size();
    EXPECT_LE(end - start, 255u) << "line " << lines;
    joined += out.substr(start, end - start);
    start = end + 1;
    ++lines;
  }
  EXPECT_EQ(lines, 4u + 2u + 2u);
  std::string tens;
  for (int i = 0; i < 30; ++i) tens += "0123456789";
  EXPECT_EQ(joined, huge + tens + accents) << "nothing is lost, only line ends are added";
  EXPECT_EQ(out.substr(out.rfind('\n') + 1), accents.substr(254)) << "the cut falls between characters";
}

TEST_F(console, AClosedConsoleWindowShowsAgainOnOutputOrWhenAskedFor) {
  hl_close_console_window(editor.console);
  // Closing the platform window only hides it; the console itself stays open.
  EXPECT_FALSE(hl_console_of(editor.console)->shown);
  ui_console_print(editor.console, "news\n");
  EXPECT_TRUE(hl_console_of(editor.console)->shown);
  EXPECT_EQ(hl_console_output(), "news\n");

  hl_close_console_window(editor.console);
  // Showing a hidden console raises it exactly once. Showing a closed or null console returns 0.
  EXPECT_EQ(ui_show_console(editor.console), 1);
  EXPECT_TRUE(hl_console_of(editor.console)->shown);
  EXPECT_EQ(hl_console_of(editor.console)->raise_count, 1);
  ui_close_console(editor.console);
  EXPECT_EQ(ui_show_console(editor.console), 0);
  EXPECT_EQ(ui_show_console(nullptr), 0);
}

TEST_F(console, MessagesKeepTheirOwnerAndOrder) {
  ui_window* w = open_window("owner");
  ui_message(w, "first %d", 1);
  ui_message(nullptr, "second");
  ASSERT_EQ(hl_messages().size(), 2u);
  // Messages are recorded in call order with the window passed; a null owner is kept as null.
  EXPECT_EQ(hl_messages()[0].owner, w);
  EXPECT_EQ(hl_messages()[0].text, "first 1");
  EXPECT_EQ(hl_messages()[1].owner, nullptr);
}

TEST_F(console, PrintingUsesTheCursorCellAndClearRowsFillsWholeRows) {
  ui_window* w = open_window("text");
  raster_clear(w->fb, 0);
  hl_reset();
  ui_move_cursor(w, 3, 2);
  ui_set_draw_mode(w, 2);  // clearing ignores the drawing state
  ui_set_color(w, ui_pen(13));
  ui_print(w, "abc");
  ui_print(w, "de");
  ASSERT_EQ(hl_text_log().size(), 2u);
  // Text starts at the cursor cell's x, and its y is the row top plus the font baseline.
  EXPECT_EQ(hl_text_log()[0].x, ui_column_x(editor.display, 3));
  EXPECT_EQ(hl_text_log()[0].y, ui_row_y(editor.display, 2) + hl_baseline);
  // "abc" advanced the cursor three columns, so "de" starts at column 6 and leaves the cursor at
  // 8.
  EXPECT_EQ(hl_text_log()[1].x, ui_column_x(editor.display, 6));
  EXPECT_EQ(w->cursor_column, 8);

  ui_clear_rows(w, 1, 2);
  const ui_pixel bg = ui_pen_pixel(7);
  const int top = ui_row_y(editor.display, 1), below = ui_row_y(editor.display, 3);
  // Rows 1 and 2 are filled with pen 7 from row_y(1) to row_y(3)-1 at both edges of the client
  // width; the pixels just outside are untouched.
  for (int x : {0, w->client_w - 1}) {
    EXPECT_EQ(raster_get(w->fb, x, top - 1), 0u) << x;
    EXPECT_EQ(raster_get(w->fb, x, top), bg) << x;
    EXPECT_EQ(raster_get(w->fb, x, below - 1), bg) << x;
    EXPECT_EQ(raster_get(w->fb, x, below), 0u) << x;
  }
  // Clearing neither used nor changed the invert mode or pen set before it.
  EXPECT_EQ(w->draw.mode, 2);
  EXPECT_EQ(w->draw.color, ui_pen(13));
}
