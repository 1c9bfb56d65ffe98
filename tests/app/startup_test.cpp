// Start-up as the main routine runs it: what a normal start leaves behind,
// every failure path with its pop-up and result, and quitting.
#include <fstream>
#include <sstream>

#include "app/app_state.h"
#include "app/main_routine.h"
#include "app/object_list_window.h"
#include "app/startup.h"
#include "model/object.h"
#include "support/app_session.h"
#include "views/editing_modes.h"
#include "views/editor_state.h"

namespace {

std::string read_all(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

using startup_test = app_session;

TEST_F(startup_test, NormalStartLeavesTheEditorReady) {
  ASSERT_EQ(start(), 0);
  EXPECT_EQ(console(),
            "Welcome to Gimblet.  Squid wrestle torque fibers.\n"
            "Fly little gimblets!  Die little gimblets!\n\n"
            "Allocated an empty object.\n"
            "Current object is now 'newobject'\n"
            "Resetting zoom.\n");
  ASSERT_NE(current(), nullptr);
  EXPECT_EQ(current()->vertex_max, 500);
  EXPECT_EQ(hl_window_of(main_window())->title, "Gimblet V1.94 - newobject");
  EXPECT_EQ(object_list_window.object_list_open, 1);
  EXPECT_TRUE(ui_window_is_open(ui_find_window(editor.display, "object_list")));
  EXPECT_EQ(current_mode(), 1);
  EXPECT_EQ(app.running, 1);
  // Check marks and gadgets follow the settings.
  EXPECT_TRUE(hl_menu_item_of(main_window(), 5, 3)->checked);  // object list, opened last
  EXPECT_TRUE(hl_menu_item_of(main_window(), 5, 6)->checked);  // grid_on
  EXPECT_TRUE(hl_menu_item_of(main_window(), 1, 16)->checked); // require_allv
  EXPECT_TRUE(hl_menu_item_of(main_window(), 2, 6)->checked);  // axes 1
  EXPECT_FALSE(hl_menu_item_of(main_window(), 5, 1)->checked); // crosshair
  EXPECT_EQ(ui_get_state(main_window(), 1), 1);
  EXPECT_EQ(ui_get_state(main_window(), 23), 1);
  EXPECT_EQ(ui_get_state(main_window(), 24), 0);
  // No options file: the display's default colours.
  EXPECT_EQ(view_settings.vert_color, editor.display->default_colors[0]);
  EXPECT_EQ(view_settings.bg_color, editor.display->default_colors[1]);
  EXPECT_EQ(view_settings.grid_color, ui_pen(12));  // grey dots, unlike the marks
  EXPECT_EQ(view_settings.xhair_color, editor.display->default_colors[0]);
}

// The resource file checks "Axes: Y up"; start-up leaves exactly the item of
// the convention the options gave checked.
TEST_F(startup_test, AxesMarksFollowTheOptions) {
  for (int axes : {1, 2, 3}) {
    SCOPED_TRACE(axes);
    TearDown();
    SetUp();
    write_file("gim.opt", "axes " + std::to_string(axes) + "\n");
    ASSERT_EQ(start(), 0);
    for (int item = 6; item <= 8; ++item) EXPECT_EQ(hl_menu_item_of(main_window(), 2, item)->checked, item == axes + 5);
  }
}

TEST_F(startup_test, OptionsWithBackgroundKeepTheirColoursAndPenZeroForTheRest) {
  write_file("gim.opt", "bg_color 3\ngrid_on 0\n");
  ASSERT_EQ(start(), 0);
  EXPECT_EQ(view_settings.bg_color, ui_pen(3));
  EXPECT_EQ(view_settings.grid_color, ui_pen(0));
  EXPECT_EQ(view_settings.grid_on, 0);
  EXPECT_FALSE(hl_menu_item_of(main_window(), 5, 6)->checked);
  EXPECT_EQ(ui_get_state(main_window(), 30), 0);
}

// The display's scale is set before the screen opens: the command line's
// over the options file's; a bad value in the file is said on the console
// and leaves auto. The headless layer itself stays at 1.
TEST_F(startup_test, ScaleComesFromTheCommandLineElseTheOptions) {
  const struct {
    const char* options;
    int16_t command_line;
    int16_t scale;
  } cases[] = {
      {"", -1, 0}, {"scale 2\n", -1, 2}, {"scale 2\n", 1, 1}, {"scale 3\n", 0, 0}, {"scale 7\n", -1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.options) + " / " + std::to_string(c.command_line));
    TearDown();
    SetUp();
    write_file("gim.opt", c.options);
    ASSERT_EQ(start(c.command_line), 0);
    EXPECT_EQ(editor.display->scale, c.scale);
    const bool bad = std::string(c.options) == "scale 7\n";
    EXPECT_EQ(console().find("Ignoring scale '7' in the options file: 1, 2, 3 or auto.\n") != std::string::npos, bad);
  }
}

TEST_F(startup_test, FailuresShowTheirPopUpAndCloseTheDisplay) {
  struct {
    const char* what;
    int result;        // of gim_main
    std::string text;  // the pop-up
  } const cases[] = {
      {"no screen", 1, "Unable to open display. (It's not MY fault!)"},
      {"no resource file", 1002, "Help meee! Couldn't find resource file 'gim_194.prf', where is it?\n"},
      {"bad resource file", 1007,
       "Gnarly resource file 'gim_194.prf' (got error 1007 parsing it)\n"},
      {"no gim window", 0, "Very strange.  Couldn't find gim window resource."},
      {"main window fails", 0, "Uh-oh, unable to open main window, err 1010."},
  };
  const std::string resources = read_all(dir / "gim_194.prf");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    hl_reset();
    write_file("gim_194.prf", resources);
    const std::string what = c.what;
    if (what == "no screen") hl_fail_next(hl_fail_open_default_screen);
    if (what == "no resource file") std::filesystem::remove(dir / "gim_194.prf");
    if (what == "bad resource file") write_file("gim_194.prf", "Portly\n");
    if (what == "no gim window") {
      std::string renamed = resources;
      renamed.replace(renamed.find("Window gim "), 11, "Window gimx ");
      write_file("gim_194.prf", renamed);
    }
    if (what == "main window fails") hl_fail_next(hl_fail_show_window);
    EXPECT_EQ(gim_main() & 0xffff, c.result);
    ASSERT_FALSE(hl_messages().empty());
    EXPECT_EQ(hl_messages().back().text, c.text);
    EXPECT_EQ(hl_messages().back().owner, nullptr);
    EXPECT_EQ(editor.display, nullptr);
    EXPECT_EQ(app.running, 0);
  }
}

}  // namespace
