// The File menu's Recent items and the remembered lines of the options file:
// the list's order, its limit and its items, opening a file from it, a file
// that went, the options file's other lines kept byte for byte, the object
// list's and console's places kept and pulled onto the screen, and bad
// remembered values.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/commands/menu_commands.h"
#include "app/file_commands.h"
#include "app/object_list_window.h"
#include "app/options_file.h"
#include "app/recent_files.h"
#include "app/remembered_options.h"
#include "app/startup.h"
#include "app/window_places.h"
#include "model/object.h"
#include "support/app_session.h"
#include "toolkit/headless/headless.h"
#include "views/editor_state.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* triangle_obj = "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n";
constexpr const char* config_options = "config/gimblet/gim.opt";

class RecentFiles : public app_session {
 protected:
  // A small mesh file in the session's folder; its absolute path.
  std::string mesh(const std::string& name) {
    write_file(name.c_str(), triangle_obj);
    return (dir / fs::path(name)).lexically_normal().string();
  }
  static std::string read_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  static const hl_menu_item& recent_item(int slot) {
    return *hl_menu_item_of(editor.main_window, menu_file, file_item::recent_first + slot);
  }
  // The program ends and starts again in the same folder.
  void restart() {
    shut_down();
    hl_reset();
    ASSERT_EQ(start(), 0);
  }
  ui_window* list_window() const { return ui_find_window(editor.display, "object_list"); }
};

TEST_F(RecentFiles, ListKeepsEightMostRecentFirstEachOnce) {
  start_ok();
  for (int slot = 0; slot < recent_file_count; ++slot) {
    EXPECT_EQ(recent_item(slot).label, std::to_string(slot + 1) + " (no recent file)");
    EXPECT_TRUE(recent_item(slot).greyed);
  }
  std::vector<std::string> paths;
  for (int i = 0; i < 10; ++i) paths.push_back(mesh("part" + std::to_string(i) + ".obj"));
  for (const std::string& p : paths) load_mesh_path(p.c_str());
  load_mesh_path("part3.obj");  // the same file by a relative name moves up
  const std::vector<std::string> expected = {paths[3], paths[9], paths[8], paths[7],
                                             paths[6], paths[5], paths[4], paths[2]};
  EXPECT_EQ(recent_files.paths, expected);
  EXPECT_EQ(recent_item(0).label, "1 part3.obj");
  EXPECT_EQ(recent_item(7).label, "8 part2.obj");
  for (int slot = 0; slot < recent_file_count; ++slot) EXPECT_FALSE(recent_item(slot).greyed);

  // A save counts as well; a failed load does not.
  hl_queue_file_answer((dir / "saved.obj").string().c_str());
  hl_queue_menu("gim", menu_file, file_item::export_file);
  run();
  EXPECT_EQ(recent_files.paths.front(), (dir / "saved.obj").string());
  write_file("notes.txt", triangle_obj);
  load_mesh_path("notes.txt");
  load_mesh_path("nothing-here.obj");
  EXPECT_EQ(recent_files.paths.front(), (dir / "saved.obj").string());
  EXPECT_EQ(recent_files.paths.size(), 8u);
}

TEST_F(RecentFiles, ItemOpensItsFileAndAGoneFileIsTakenOff) {
  start_ok();
  const std::string a = mesh("alpha.obj"), b = mesh("beta.obj");
  load_mesh_path(a.c_str());
  load_mesh_path(b.c_str());
  const int objects = object_count();
  menu(menu_file, file_item::recent_first + 1);  // "2 alpha.obj"
  EXPECT_EQ(object_count(), objects + 1);
  EXPECT_EQ(recent_files.paths, (std::vector<std::string>{a, b}));
  EXPECT_EQ(recent_item(0).label, "1 alpha.obj");
  EXPECT_TRUE(hl_messages().empty());

  fs::remove(a);
  menu(menu_file, file_item::recent_first);
  EXPECT_EQ(object_count(), objects + 1);
  EXPECT_NE(hl_last_message().find("alpha.obj' is no longer there"), std::string::npos) << hl_last_message();
  EXPECT_EQ(recent_files.paths, std::vector<std::string>{b});
  EXPECT_EQ(recent_item(0).label, "1 beta.obj");
  EXPECT_EQ(recent_item(1).label, "2 (no recent file)");
  EXPECT_TRUE(recent_item(1).greyed);
  EXPECT_EQ(read_bytes(config_options), "recent \"" + b + "\"\n");
  // An empty slot (greyed in the menu) does nothing.
  open_recent_file(5);
  EXPECT_EQ(hl_messages().size(), 1u);
  EXPECT_EQ(object_count(), objects + 1);
}

// The options file the editor read gets only its remembered lines replaced;
// comments, spacing, CR LF line ends and a last line without an end stay.
// Paths with blanks and non-ASCII letters come back after a restart.
TEST_F(RecentFiles, OptionsFileKeepsItsOtherLinesByteForByte) {
  const std::string others = "# my settings\r\n  grid_on   0\r\nrecent \"/gone/old.obj\"\r\n\r\naspect 1.5";
  write_file("gim.opt", others);
  start_ok();
  const std::string spaced = mesh("my model \xc3\xa9t\xc3\xa9.obj");
  load_mesh_path(spaced.c_str());
  const std::string kept = "# my settings\r\n  grid_on   0\r\n\r\naspect 1.5\r\n";
  EXPECT_EQ(read_bytes("gim.opt"), kept + "recent \"" + spaced + "\"\r\nrecent \"/gone/old.obj\"\r\n");
  EXPECT_FALSE(fs::exists(config_options));
  restart();
  EXPECT_EQ(recent_files.paths, (std::vector<std::string>{spaced, "/gone/old.obj"}));
  EXPECT_EQ(recent_item(0).label, "1 my model \xc3\xa9t\xc3\xa9.obj");
  EXPECT_EQ(view_settings.grid_on, 0);
  // Save Options writes the remembered lines after the settings.
  menu(menu_file, file_item::save_options);
  const std::string saved = read_bytes("gim.opt");
  EXPECT_NE(saved.find("aspect "), std::string::npos);
  EXPECT_NE(saved.find("recent \"" + spaced + "\""), std::string::npos);
}

// A file the update cannot read or replace is left as it was, and the
// console says so once in the session.
TEST_F(RecentFiles, UnwritableOptionsFileIsLeftWithOneConsoleLine) {
  start_ok();
  fs::create_directories(config_options);  // a folder where the file would be
  load_mesh_path(mesh("one.obj").c_str());
  load_mesh_path(mesh("two.obj").c_str());
  const std::string said = new_console();
  const std::string line = "Can't keep the recent files and window places in '";
  ASSERT_NE(said.find(line), std::string::npos) << said;
  EXPECT_EQ(said.find(line), said.rfind(line));
  EXPECT_TRUE(fs::is_directory(config_options));
  EXPECT_TRUE(hl_messages().empty());
}

TEST_F(RecentFiles, WindowPlacesAreKeptAndComeBack) {
  start_ok();
  ASSERT_TRUE(object_list_window.object_list_open);
  hl_window* list = hl_window_of(list_window());
  list->frame_x = 40, list->frame_y = 300, list->frame_w = 320, list->frame_h = 240;
  hl_console* console = hl_console_of(editor.console);
  console->x = 500, console->y = 420, console->w = 400, console->h = 200;
  restart();
  const std::string opt = read_bytes(config_options);
  EXPECT_NE(opt.find("objlist_window 40 300 320 240\n"), std::string::npos) << opt;
  EXPECT_NE(opt.find("console_window 500 420 400 200\n"), std::string::npos) << opt;
  const hl_window* reopened = hl_window_of(list_window());
  EXPECT_EQ((std::vector<int>{reopened->frame_x, reopened->frame_y, reopened->frame_w, reopened->frame_h}),
            (std::vector<int>{40, 300, 320, 240}));
  const hl_console* back = hl_console_of(editor.console);
  EXPECT_EQ((std::vector<int>{back->x, back->y, back->w, back->h}), (std::vector<int>{500, 420, 400, 200}));

  // Closing the object list keeps where it was left.
  hl_window_of(list_window())->frame_x = 60;
  hl_queue_close("object_list");
  run();
  EXPECT_NE(read_bytes(config_options).find("objlist_window 60 300 320 240\n"), std::string::npos);
}

TEST_F(RecentFiles, PlacesOffTheScreenArePulledBack) {
  write_file("gim.opt", "console_window 5000 -40 400 300\nobjlist_window -300 900 2000 100\n");
  start_ok();
  const hl_console* console = hl_console_of(editor.console);
  EXPECT_EQ((std::vector<int>{console->x, console->y, console->w, console->h}),
            (std::vector<int>{hl_screen_width - 400, 0, 400, 300}));
  const hl_window* list = hl_window_of(list_window());
  EXPECT_EQ((std::vector<int>{list->frame_x, list->frame_y, list->frame_w, list->frame_h}),
            (std::vector<int>{0, hl_screen_height - 100, hl_screen_width, 100}));
}

// A place taken while the editor was shown at another whole factor is in
// other units: the window opens at its usual place, and quitting keeps the
// place it has now, with its factor.
TEST_F(RecentFiles, PlacesFromAnotherScaleAreLeftUnused) {
  write_file("gim.opt", "console_window 500 420 400 200 2\nobjlist_window 40 300 320 240 1\n");
  start_ok();
  const hl_console* console = hl_console_of(editor.console);
  EXPECT_NE((std::vector<int>{console->x, console->y, console->w, console->h}), (std::vector<int>{500, 420, 400, 200}));
  const hl_window* list = hl_window_of(list_window());
  EXPECT_EQ((std::vector<int>{list->frame_x, list->frame_y, list->frame_w, list->frame_h}),
            (std::vector<int>{40, 300, 320, 240}));
  hl_console_of(editor.console)->x = 30;
  restart();
  const std::string opt = read_bytes(dir / "gim.opt");
  EXPECT_EQ(opt.find(" 2\n"), std::string::npos) << opt;
  EXPECT_NE(opt.find("console_window 30 "), std::string::npos) << opt;
}

TEST_F(RecentFiles, BadRememberedValuesAreIgnoredWithAMessage) {
  const char* bad[] = {
      "console_window 1 2 3",           "console_window a b c d",    "console_window 1 2 0 5",
      "objlist_window 1 2 3 4 5",       "objlist_window 1 2 99999 4", "objlist_window 1.5 2 3 4",
      "objlist_window 1 2 3 4 0",       "console_window 1 2 3 4 2 2",
      "recent",                         "recent relative/part.obj",
  };
  for (const char* line : bad) {
    SCOPED_TRACE(line);
    write_file("gim.opt", std::string(line) + "\n");
    hl_reset();
    reset_program_state();
    editor.display = ui_open_display();
    ASSERT_EQ(read_options(), 0);
    ASSERT_EQ(hl_messages().size(), 1u);
    EXPECT_EQ(hl_last_message(), std::string("ignoring bad option value: ") + line);
    EXPECT_FALSE(window_places.console_known);
    EXPECT_FALSE(window_places.object_list_known);
    EXPECT_TRUE(recent_files.paths.empty());
    ui_close_display(editor.display);
    editor.display = nullptr;
  }
}

}  // namespace
