// Keys of the main window: the two-key mode commands, the toggles that keep
// menu check marks and gadgets in step, undo and redo, and the dumps.
#include "app/commands/keyboard_commands.h"
#include "app/app_state.h"
#include "app/commands/menu_commands.h"
#include "app/message_requesters.h"
#include "views/main_window_ids.h"
#include "model/object.h"
#include "support/app_session.h"
#include "views/editing_modes.h"
#include "views/editor_state.h"
#include "views/view_drawing.h"
#include "views/view_state.h"

namespace {

using keyboard_test = app_session;

// Each case types a mode letter and then an action key. The console echo, the mode number, the lit
// radio gadget and the cleared prefix together show that the pair was taken as one command. Mode
// and gadget numbers do not follow each other ("vm" gives mode 6 but gadget 4, "as" gives mode 4
// but gadget 18), so both columns are listed.
TEST_F(keyboard_test, TwoKeyModeCommands) {
  start_ok();
  struct {
    const char* keys;
    const char* text;
    // mode is what current_mode() must report after the pair; gadget is the main-window gadget id
    // whose state must then read 1.
    int mode, gadget;
  } const cases[] = {
      {"va", "Vertex:Add.\n", 1, 1},      {"vd", "Vertex:Delete.\n", 2, 2},   {"vs", "Vertex:Select.\n", 3, 3},
      {"vm", "Vertex:Move.\n", 6, 4},     {"as", "Area:Select.\n", 4, 18},    {"ad", "Area:Deselect.\n", 5, 19},
      {"az", "Area:Zoom Into.\n", 20, 20}, {"la", "Line:Add.\n", 8, 8},       {"ld", "Line:Delete.\n", 12, 12},
      {"3a", "Poly3:Add.\n", 9, 6},       {"3d", "Poly3:Delete.\n", 13, 10},  {"4a", "Poly4:Add.\n", 10, 7},
      {"4d", "Poly4:Delete.\n", 14, 11},  {"pa", "Poly:Add.\n", 11, 5},       {"pd", "Poly:Delete.\n", 15, 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    keys(c.keys);
    EXPECT_EQ(new_console(), c.text);
    EXPECT_EQ(current_mode(), c.mode);
    EXPECT_EQ(ui_get_state(main_window(), c.gadget), 1);
    // A prefix of 0 means the next key is read as a single-key command again, not as the second
    // half of a pair.
    EXPECT_EQ(keyboard.mode_prefix, 0);
  }
}

TEST_F(keyboard_test, UnknownSecondKeyLeavesTheModeAndEndsThePrefix) {
  start_ok();
  // "x" is no action under the vertex prefix: the console names the mode and calls the key
  // unknown, and the mode reads 1 afterwards.
  keys("vx");
  EXPECT_EQ(new_console(), "Vertex:<unknown key>\n");
  EXPECT_EQ(current_mode(), 1);
  // show_coords turning on proves that "c" acted as its own command and was not eaten as a second
  // key.
  keys("c");  // a single-key command again
  EXPECT_EQ(view_settings.show_coords, 1);
}

// Each key is pressed twice. The first press flips its setting and the second restores it, and
// after each press the check mark of menu 5 and the gadget must match the setting.
TEST_F(keyboard_test, TogglesKeepMenusAndGadgetsInStep) {
  start_ok();
  struct {
    char key;
    int menu_item;  // of menu 5, -1 none
    int gadget;     // -1 none
    // Points at the setting the key flips, so the case can read it before and after each press.
    const uint8_t* value;
  } const cases[] = {
      {'c', 0, -1, &view_settings.show_coords}, {'x', 1, -1, &view_settings.crosshair},
      {'g', 6, 30, &view_settings.grid_on},     {'G', 7, 31, &view_settings.grid_snap},
      {'F', -1, 24, &view_state.depth_view},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    const uint8_t before = *c.value;
    for (int press = 1; press <= 2; ++press) {
      key(c.key);
      // For example, with grid_on starting at 1, press 1 expects 0 and press 2 expects 1 again.
      const int expected = press == 1 ? !before : before;
      EXPECT_EQ(*c.value, expected);
      if (c.menu_item >= 0) {
        // checked is a boolean, so the expected 0 or 1 is compared as a truth value.
        EXPECT_EQ(hl_menu_item_of(main_window(), 5, c.menu_item)->checked, expected != 0);
      }
      if (c.gadget >= 0) {
        EXPECT_EQ(ui_get_state(main_window(), c.gadget), expected);
      }
    }
  }
}

TEST_F(keyboard_test, ViewKeysTurnTheirGadgetsOn) {
  start_ok();
  const struct {
    char key;
    int view, gadget;
  } cases[] = {{'f', 1, 21}, {'s', 3, 22}, {'t', 2, 23}};
  // The view numbers do not follow key order: f gives 1, s gives 3 and t gives 2. Each key must
  // also light its own gadget.
  for (const auto& c : cases) {
    key(c.key);
    EXPECT_EQ(view_state.view, c.view);
    EXPECT_EQ(ui_get_state(main_window(), c.gadget), 1);
  }
}

TEST_F(keyboard_test, UndoAndRedo) {
  start_ok();
  // Each "C" adds one vertex, as the count of 2 shows.
  keys("CC");
  ASSERT_EQ(current()->vertices, 2);
  keys("u");
  EXPECT_EQ(current()->vertices, 1);
  keys("u");
  // Two undos take the object back to no vertices. Reaching the journal's start counts as saved,
  // so unsaved_changes drops to 0.
  EXPECT_EQ(current()->vertices, 0);
  EXPECT_EQ(current()->unsaved_changes, 0);
  keys("U");
  // Redo restores one vertex and marks the object changed again.
  EXPECT_EQ(current()->vertices, 1);
  EXPECT_EQ(current()->unsaved_changes, 1);
}

TEST_F(keyboard_test, NextObjectAndDebugToggle) {
  start_ok();
  keys("n");  // a single object: shown again, no switch
  EXPECT_EQ(new_console().find("Current object is now"), std::string::npos);
  keys("y");
  // Each "y" flips debug mode, and the console prints the new value.
  EXPECT_EQ(new_console(), "Debug mode: 1\n");
  keys("y");
  EXPECT_EQ(new_console(), "Debug mode: 0\n");
}

TEST_F(keyboard_test, SwitchingTheDotGridOrTheDistanceToolOffRemovesWhatTheyDrew) {
  start_ok();
  ASSERT_EQ(view_settings.grid_on, 1);
  ASSERT_EQ(view_settings.grid_lines, 0);  // dots, which are set and not inverted
  // The pixels are copied, so later comparisons see the frame as it was before the key.
  const std::vector<ui_pixel> with_dots = main_window()->fb.pixels;
  keys("g");
  const std::vector<ui_pixel> without = main_window()->fb.pixels;
  EXPECT_NE(without, with_dots);
  // A full redraw with the grid off must leave the frame unchanged, which shows that turning the
  // grid off erased every dot it had drawn.
  redraw_view();
  EXPECT_EQ(main_window()->fb.pixels, without) << "dots left behind";
  keys("g");
  EXPECT_NE(main_window()->fb.pixels, without) << "the dots are back";
  // Turning the grid back on must rebuild the first frame pixel for pixel.
  EXPECT_EQ(main_window()->fb.pixels, with_dots) << "the dots are back as they were drawn";

  // The read-out at column 70 of row 1 is printed over in the background.
  const int x = ui_column_x(editor.display, 70);
  // Scans the whole text log and keeps the last draw in the main window at the read-out's x. When
  // there is none it returns an empty hl_text_draw, so the assert below fails instead of reading
  // nothing.
  auto last_readout = [x] {
    const hl_text_draw* found = nullptr;
    for (const hl_text_draw& t : hl_text_log())
      if (t.window == editor.main_window && t.x == x) found = &t;
    return found ? *found : hl_text_draw{};
  };
  keys("R");
  const hl_text_draw shown = last_readout();
  ASSERT_FALSE(shown.text.empty());
  EXPECT_EQ(shown.fg, ui_color_pixel(editor.display->default_colors[3]));
  keys("R");
  const hl_text_draw erased = last_readout();
  // The read-out is erased by printing the same text again with both colours set to the
  // background, not by clearing a rectangle.
  EXPECT_EQ(erased.text, shown.text);
  EXPECT_EQ(erased.fg, ui_color_pixel(view_settings.bg_color));
  EXPECT_EQ(erased.bg, ui_color_pixel(view_settings.bg_color));
}

TEST_F(keyboard_test, DistanceToolKeyMovesBetweenModes) {
  start_ok();
  // The first "R" switches to mode 21 and lights gadget 27 and check mark 4 of menu 5. The second
  // "R" returns to mode 1 with gadget 1 lit.
  keys("R");
  EXPECT_EQ(view_settings.display_dtool, 1);
  EXPECT_EQ(current_mode(), 21);
  EXPECT_EQ(ui_get_state(main_window(), 27), 1);
  EXPECT_TRUE(hl_menu_item_of(main_window(), 5, 4)->checked);
  keys("R");
  EXPECT_EQ(view_settings.display_dtool, 0);
  EXPECT_EQ(current_mode(), 1);
  EXPECT_EQ(ui_get_state(main_window(), 1), 1);
  EXPECT_FALSE(hl_menu_item_of(main_window(), 5, 4)->checked);
}

TEST_F(keyboard_test, DumpsGoToStandardOutput) {
#if defined(__EMSCRIPTEN__)
  // The skip comes before start_ok, so nothing runs in that build.
  GTEST_SKIP() << "Node's standard output cannot be captured by descriptor in the WebAssembly build";
#endif
  start_ok();
  keys("CC");
  // Capture has to start before the keys, or the dump written by "Yi" would be missed.
  testing::internal::CaptureStdout();
  keys("Yi");
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("v 0 vp "), std::string::npos);
  EXPECT_NE(out.find(" diff 1\n"), std::string::npos);
  EXPECT_NE(out.find("Flags: debug 0 grid_on 1 copy_made 0 working 0\n"), std::string::npos);
  EXPECT_NE(out.find("\tvertices 2, polys 0\n"), std::string::npos);
  EXPECT_NE(out.find("\taction_bufsize 2000 operation_bufsize 100\n"), std::string::npos);
  // The dump goes to standard output, while the console gets only this summary of the object and
  // its selection.
  EXPECT_EQ(new_console(), "Current Object: name newobject, undo_active 1,  vertex_max 500\n0 verts selected\n");
}

}  // namespace

namespace {

// The keys of today's programs run beside the classic ones: Ctrl+Z undoes,
// Ctrl+Y (and Ctrl+Shift+Z, which the window layers deliver as Ctrl+Y)
// redoes, Ctrl+O and Ctrl+S open the NFF load and save requesters, Ctrl+Q
// quits through the unsaved-changes question; Edit's appended Undo and Redo
// do the same, and the menu shows the keys.
TEST_F(keyboard_test, TodaysKeysAndTheEditMenusUndoAndRedo) {
  start_ok();
  keys("CC");
  key(key_ctrl('Z'));
  EXPECT_EQ(current()->vertices, 1);
  key(key_ctrl('Y'));
  EXPECT_EQ(current()->vertices, 2);
  // Menu undo and redo walk the same journal as the keys: two undos from 2 vertices reach 0, and
  // one redo gives 1.
  menu(menu_edit, edit_item::undo);
  menu(menu_edit, edit_item::undo);
  EXPECT_EQ(current()->vertices, 0);
  menu(menu_edit, edit_item::redo);
  EXPECT_EQ(current()->vertices, 1);

  // A cancel is queued before each key so the file requester answers at once instead of waiting.
  hl_queue_file_cancel();
  key(key_ctrl('O'));
  hl_queue_file_cancel();
  key(key_ctrl('S'));
  // Requests are recorded in order: the first is a load filtered by *.nff, the second a save.
  ASSERT_EQ(hl_file_requests().size(), 2u);
  EXPECT_FALSE(hl_file_requests()[0].save);
  EXPECT_EQ(hl_file_requests()[0].pattern, "*.nff");
  EXPECT_TRUE(hl_file_requests()[1].save);

  // Ctrl+Q and the answer are queued together before run(), because the unsaved-changes question
  // must find its answer waiting. Cancel keeps running at 1; accepting sets it to 0.
  hl_queue_key("gim", key_ctrl('Q'));
  hl_queue_gadget_click("warn_unsaved", question_cancel);
  run();
  EXPECT_EQ(app.running, 1);
  hl_queue_key("gim", key_ctrl('Q'));
  hl_queue_gadget_click("warn_unsaved", question_accept);
  run();
  EXPECT_EQ(app.running, 0);

  const ui_menu* edit = editor.main_window->menus[menu_edit];
  // The key strings list the newer shortcuts first and the single-letter key last, separated by
  // two spaces.
  EXPECT_STREQ(edit->items[edit_item::undo].keys, "Ctrl+Z  u");
  EXPECT_STREQ(edit->items[edit_item::redo].keys, "Ctrl+Shift+Z  Ctrl+Y  U");
  EXPECT_STREQ(editor.main_window->menus[menu_file]->items[file_item::quit].keys, "Ctrl+Q  q");
}

}  // namespace
