// Main-window gadgets and menus: modes, toggles in step with check marks,
// the axes radio group, the colour chooser, and the clipboard.
#include <cstdio>
#include <fstream>
#include <string>

#include "app/app_state.h"
#include "app/commands/main_window_commands.h"
#include "model/core_settings.h"
#include "model/journal.h"
#include "model/object.h"
#include "model/selection.h"
#include "support/app_session.h"
#include "views/editing_modes.h"
#include "views/editor_state.h"
#include "views/view_state.h"

namespace {

using main_window_test = app_session;

int objects_named(const char* name) {
  int n = 0;
  for (object* o = object_list.first_object; o; o = o->next) n += std::string(o->name) == name;
  return n;
}

TEST_F(main_window_test, NothingHappensWithoutACurrentObject) {
  start_ok();
  object* saved = object_list.current_object;
  object_list.current_object = nullptr;
  ui_event e;
  e.window = main_window();
  e.kind = ev_key;
  e.key = 'c';
  main_window_callback(&e);
  e.kind = ev_close;
  main_window_callback(&e);
  object_list.current_object = saved;
  EXPECT_EQ(view_settings.show_coords, 0);
  EXPECT_EQ(app.running, 1);
}

TEST_F(main_window_test, AnExposeRedrawsOnlyAViewNeverDrawn) {
  // Start-up draws the view; the expose of the newly shown window must not
  // draw it a second time (the framebuffer still holds it), but a view that
  // was never drawn is drawn.
  start_ok();
  ui_window* w = main_window();
  const int x = view_state.left + 1, y = view_state.top + 1;
  ui_event e;
  e.window = w;
  e.kind = ev_refresh;
  for (int drawn : {1, 0}) {
    view_state.drawn = static_cast<uint8_t>(drawn);
    ui_set_draw_mode(w, 1);
    ui_set_color(w, ui_pen(9));
    ui_draw_rectangle(w, x, y, x + 1, y + 1);
    main_window_callback(&e);
    EXPECT_EQ(raster_get(w->fb, x, y) == ui_pen_pixel(9), drawn == 1) << "drawn " << drawn;
    EXPECT_EQ(view_state.drawn, 1);
  }
}

TEST_F(main_window_test, ModeGadgetsSwitchTheMode) {
  start_ok();
  const struct {
    int gadget, mode;
  } cases[] = {{14, 7}, {13, 18}, {25, 19}, {26, 22}, {5, 11}, {1, 1}};
  for (const auto& c : cases) {
    gadget(c.gadget);
    EXPECT_EQ(current_mode(), c.mode) << "gadget " << c.gadget;
  }
}

TEST_F(main_window_test, GridGadgetAndMenuItemFollowEachOther) {
  start_ok();
  gadget(30);
  EXPECT_EQ(view_settings.grid_on, 0);
  EXPECT_FALSE(hl_menu_item_of(main_window(), 5, 6)->checked);
  menu(5, 6);
  EXPECT_EQ(view_settings.grid_on, 1);
  EXPECT_EQ(ui_get_state(main_window(), 30), 1);
  menu(5, 7);
  EXPECT_EQ(view_settings.grid_snap, 0);
  EXPECT_EQ(ui_get_state(main_window(), 31), 0);
}

TEST_F(main_window_test, ConsoleItemBringsBackAClosedConsole) {
  start_ok();
  hl_close_console_window(editor.console);
  menu(5, 12);
  EXPECT_TRUE(hl_console_of(editor.console)->shown);
  EXPECT_EQ(hl_console_of(editor.console)->raise_count, 1);
  EXPECT_FALSE(hl_menu_item_of(main_window(), 5, 12)->checked) << "a plain item, no check mark";
}

TEST_F(main_window_test, AxesItemsWorkAsARadioGroup) {
  start_ok();
  menu(2, 7);
  EXPECT_EQ(view_settings.axes, 2);
  EXPECT_FALSE(hl_menu_item_of(main_window(), 2, 6)->checked);
  EXPECT_TRUE(hl_menu_item_of(main_window(), 2, 7)->checked);
  menu(2, 7);  // choosing the current convention keeps it checked
  EXPECT_EQ(view_settings.axes, 2);
  EXPECT_TRUE(hl_menu_item_of(main_window(), 2, 7)->checked);
}

TEST_F(main_window_test, VerticesOnlyAndPolysOnlyExcludeEachOther) {
  start_ok();
  menu(1, 14);
  EXPECT_EQ(core_settings.vertices_only, 1);
  menu(1, 15);
  EXPECT_EQ(core_settings.polys_only, 1);
  EXPECT_EQ(core_settings.vertices_only, 0);
  EXPECT_FALSE(hl_menu_item_of(main_window(), 1, 14)->checked);
  menu(1, 14);
  EXPECT_EQ(core_settings.polys_only, 0);
  EXPECT_FALSE(hl_menu_item_of(main_window(), 1, 15)->checked);
}

TEST_F(main_window_test, ColourChooserAndBothSides) {
  start_ok();
  hl_queue_color_cancel();
  gadget(32);
  EXPECT_EQ(current_color(), (rgb{255, 255, 255}));
  hl_queue_color_answer(10, 20, 30);
  gadget(32);
  EXPECT_EQ(current_color(), (rgb{10, 20, 30}));
  EXPECT_EQ(new_console(), "New color: rgb 10 20 30\n");
  gadget(33);
  EXPECT_EQ(view_settings.bothsides, 1);
  gadget(33);
  EXPECT_EQ(new_console(), "bothsides ON\nbothsides OFF\n");
}

TEST_F(main_window_test, CuttingTwiceLeavesOneClipboard) {
  start_ok();
  keys("CC");
  key(27);  // select all
  menu(1, 0);
  ASSERT_EQ(objects_named("clipboard"), 1);
  EXPECT_EQ(current()->vertices, 0);  // the cut removed the selection
  keys("C");
  key(27);
  menu(1, 0);
  EXPECT_EQ(objects_named("clipboard"), 1);
  EXPECT_EQ(find_object("clipboard")->vertices, 1);  // the second cut's object
  EXPECT_EQ(object_count(), 2);
}

TEST_F(main_window_test, FileNewReturnsModeAndGadgetToAddVertex) {
  start_ok();
  gadget(14);  // move selection
  menu(0, 12);
  EXPECT_EQ(current_mode(), mode_add_vertex);
  EXPECT_EQ(ui_get_state(main_window(), 1), 1);
  EXPECT_EQ(ui_get_state(main_window(), 14), 0);
}

// A clipboard of 28 vertices needs 1876 bytes, more than the default ring
// allows: paste asks first, and declining changes nothing.
TEST_F(main_window_test, PasteTooBigForTheJournalAsksFirst) {
  start_ok();
  core_settings.undo_grow = 0;  // the classic fixed ring and its question
  for (int i = 0; i < 28; ++i) keys("C");
  key(27);
  menu(1, 1);  // copy
  const int before = current()->vertices;
  const int changes = current()->unsaved_changes;
  hl_queue_menu("gim", 1, 2);
  hl_queue_gadget_click("warn_overflow", 2);
  run();
  EXPECT_EQ(current()->vertices, before);
  EXPECT_EQ(current()->unsaved_changes, changes);
  EXPECT_EQ(current()->undo_active, 1);
  EXPECT_NE(new_console().find("Paste canceled."), std::string::npos);
  hl_queue_menu("gim", 1, 2);
  hl_queue_gadget_click("warn_overflow", 1);
  run();
  EXPECT_EQ(current()->vertices, before + 28);
  EXPECT_EQ(current()->undo_active, 0);
  EXPECT_EQ(app.running, 1);
}

TEST_F(main_window_test, PasteAppendsTheClipboardAsOneUndoableStep) {
  start_ok();
  menu(1, 2);  // no clipboard: nothing, not even a journal entry
  EXPECT_EQ(current()->unsaved_changes, 0);
  keys("CC");
  key(27);
  menu(1, 1);  // copy
  ASSERT_NE(find_object("clipboard"), nullptr);
  menu(1, 2);
  EXPECT_EQ(current()->vertices, 4);
  keys("u");
  EXPECT_EQ(current()->vertices, 2);
}

}  // namespace

namespace {

TEST_F(main_window_test, FileMenuSavesAndLoadsThroughTheRequester) {
  start_ok();
  keys("CC");
  const std::string path = (dir / "two.3d").string();
  hl_queue_file_answer(path.c_str());
  menu(0, 10);  // save .3d
  ASSERT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(current()->unsaved_changes, 0);
  hl_queue_file_answer(path.c_str());
  menu(0, 3);  // load .3d
  EXPECT_EQ(object_count(), 2);
  EXPECT_EQ(current()->vertices, 2);
  hl_queue_file_cancel();
  menu(0, 0);  // load NFF, cancelled
  EXPECT_EQ(object_count(), 2);
}

TEST_F(main_window_test, FileMenuExportsAndImports) {
  start_ok();
  keys("CC");
  const std::string path = (dir / "two.ply").string();
  hl_queue_file_answer(path.c_str());
  menu(0, 21);  // export
  ASSERT_TRUE(std::filesystem::exists(path));
  hl_queue_file_answer(path.c_str());
  menu(0, 20);  // import
  EXPECT_EQ(object_count(), 2);
  EXPECT_EQ(current()->vertices, 2);
  EXPECT_STREQ(current()->name, "two");
}

}  // namespace

namespace {

// The wheel reaches the view through the main window's events.
TEST_F(main_window_test, TheWheelOverTheViewZooms) {
  start_ok();
  const double before = view_state.scale_x;
  hl_queue_mouse_move("gim", view_state.center_x + 30, view_state.center_y);
  hl_queue_wheel("gim", 1);
  run();
  EXPECT_NEAR(view_state.scale_x, before * 0.8, 1e-12);
  hl_queue_wheel("gim", -1);
  run();
  EXPECT_NEAR(view_state.scale_x, before, 1e-12);
}

}  // namespace

namespace {

// A mesh file dropped on the main window loads as the File menu's load
// does: current, in view; a file no reader takes shows the load box.
TEST_F(main_window_test, DroppedFilesLoad) {
  start_ok();
  const std::string dir = ::testing::TempDir();
  const std::string good = dir + "/dropped.nff", bad = dir + "/dropped.txt";
  std::ofstream(good) << "nff\ndropped\n3\n0 0 0\n4 0 0\n0 2 0\n1\n3 0 1 2 0xfff\n";
  std::ofstream(bad) << "text";
  hl_queue_drop("gim", good);
  run();
  EXPECT_STREQ(current()->name, "dropped");
  EXPECT_TRUE(hl_messages().empty());
  hl_queue_drop("gim", bad);
  run();
  ASSERT_EQ(hl_messages().size(), 1u);
  EXPECT_NE(hl_last_message().find("Unknown filetype (error 2015)"), std::string::npos);
  std::remove(good.c_str());
  std::remove(bad.c_str());
}

}  // namespace
