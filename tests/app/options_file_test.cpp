// Options file: reading keys and colour texts, writing the 36 lines, and the
// two settings requesters' fill and apply rules.
#include "app/options_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>

#include "app/file_places.h"
#include "app/settings.h"
#include "model/core_settings.h"
#include "model/vertex_limit.h"
#include "support/headless_fixture.h"
#include "support/scoped_env.h"
#include "views/editor_state.h"

namespace fs = std::filesystem;

namespace {

// Runs each test in a fresh temporary directory, since the options file is
// looked for in the current directory, with the config folder inside it.
class OptionsFile : public headless_fixture {
 protected:
  void SetUp() override {
    headless_fixture::SetUp();
    reset_settings();
    reset_view_settings();
    old_dir_ = fs::current_path();
    dir_ = fs::temp_directory_path() / ("gim_opt_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    fs::current_path(dir_);
    config_home_.emplace("XDG_CONFIG_HOME", (dir_ / "config").string());
  }
  void TearDown() override {
    config_home_.reset();
    fs::current_path(old_dir_);
    fs::remove_all(dir_);
    reset_settings();
    reset_view_settings();
    headless_fixture::TearDown();
  }
  static void write_file(const char* name, const std::string& text) { std::ofstream(name) << text; }
  static std::string read_file(const char* name) {
    std::ifstream in(name);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  fs::path old_dir_, dir_;
  std::optional<scoped_env> config_home_;
};

constexpr const char* config_options = "config/gimblet/gim.opt";

TEST_F(OptionsFile, MissingFileLeavesDefaults) {
  EXPECT_EQ(read_options(), 1002);
  EXPECT_EQ(view_settings.grid_on, 1);
  EXPECT_FALSE(settings.bg_color_given);
}

// An options file saved by an editor that marks UTF-8 reads as without the
// mark; one saved as UTF-16 is reported, and the one in the config folder is
// not taken in its place.
TEST_F(OptionsFile, ByteOrderMarks) {
  write_file("gim.opt", "\xef\xbb\xbfgrid_on 0\n");
  EXPECT_EQ(read_options(), 0);
  EXPECT_EQ(view_settings.grid_on, 0);
  EXPECT_TRUE(hl_messages().empty());
  reset_view_settings();
  fs::create_directories("config/gimblet");
  write_file(config_options, "grid_on 0\n");
  write_file("gim.opt", std::string("\xff\xfeg\0r\0i\0d\0", 10));
  EXPECT_EQ(read_options(), 1004);
  EXPECT_EQ(view_settings.grid_on, 1);
  ASSERT_EQ(hl_messages().size(), 1u);
  EXPECT_EQ(hl_messages()[0].text, "Options file 'gim.opt' not read: UTF-16 text: save the file as UTF-8.");
}

TEST_F(OptionsFile, SingleKeyChangesOnlyThatSetting) {
  write_file("gim.opt", "grid_on 0\n");
  EXPECT_EQ(read_options(), 0);
  view_settings_record expected;
  expected.grid_on = 0;
  EXPECT_EQ(view_settings.grid_on, 0);
  EXPECT_EQ(view_settings.grid_snap, expected.grid_snap);
  EXPECT_EQ(core_settings.action_buf, core_settings_record{}.action_buf);
  EXPECT_FALSE(settings.bg_color_given);
}

TEST_F(OptionsFile, ValuesAreTruncatedIntoTheirWidths) {
  write_file("gim.opt",
             "# a comment line\n"
             "// another\n"
             "action_buf 3000.9\n"
             "pnorm_length 12.7\n"
             "rot_degrees -7.9\n"
             "operation_buf 70000\n"
             "aspect 1.5\n"
             "lt_verts notanumber\n");
  EXPECT_EQ(read_options(), 0);
  EXPECT_EQ(core_settings.action_buf, 3000);
  EXPECT_DOUBLE_EQ(view_settings.pnorm_length, 12.7);
  EXPECT_EQ(view_settings.rot_degrees, -7);
  EXPECT_EQ(core_settings.operation_buf, static_cast<int16_t>(70000));
  EXPECT_DOUBLE_EQ(view_settings.aspect, 1.5);
  EXPECT_EQ(view_settings.lt_verts, 0);
}

// Only plain decimal text is a number: what strtod would also take ("nan",
// "inf", hexadecimal) gives 0, and so does a number too large for a double.
TEST_F(OptionsFile, NonNumbersGiveZero) {
  const char* const values[] = {"nan", "inf", "-infinity", "0x10", "1e999", "notanumber"};
  for (const char* value : values) {
    SCOPED_TRACE(value);
    reset_settings();
    reset_view_settings();
    write_file("gim.opt", std::string("vgrid_x ") + value + "\naction_buf " + value + "\n");
    ASSERT_EQ(read_options(), 0);
    EXPECT_EQ(view_settings.vgrid_x, 0.0);
    EXPECT_EQ(core_settings.action_buf, 0);
  }
}

TEST_F(OptionsFile, ColourTexts) {
  struct Case { const char* text; ui_color expected; };
  const Case cases[] = {
      {"3", ui_pen(3)},
      {"0x00000003", ui_pen(3)},
      {"0x0000000f", ui_pen(15)},
      {"0x01ff8000", ui_rgb(255, 128, 0)},
      {"0x99ff8000", ui_rgb(255, 128, 0)},  // the low byte becomes 1 whatever it said
      {"0x1", ui_rgb(0, 0, 0)},             // too short: missing pairs read as 0
      {"junk", ui_pen(0)},
      {"1e1", ui_pen(1)},  // a decimal pen number is an integer
      {"7.9", ui_pen(7)},
      {"inf", ui_pen(0)},
  };
  for (const Case& c : cases) EXPECT_EQ(parse_color_text(c.text), c.expected) << c.text;

  char text[16];
  format_color_text(ui_pen(15), text, sizeof text);
  EXPECT_STREQ(text, "0x0000000f");
  format_color_text(ui_rgb(255, 0, 0), text, sizeof text);
  EXPECT_STREQ(text, "0x01ff0000");
}

TEST_F(OptionsFile, BackgroundColourMarksTheFile) {
  write_file("gim.opt", "bg_color 0x01ff8000\n");
  EXPECT_EQ(read_options(), 0);
  EXPECT_TRUE(settings.bg_color_given);
  EXPECT_EQ(view_settings.bg_color, ui_rgb(255, 128, 0));
  EXPECT_EQ(view_settings.grid_color, ui_pen(0));
}

TEST_F(OptionsFile, UnknownKeysArePoppedUpOneEach) {
  write_file("gim.opt", "bogus 1\ngrid_snap 0\nother 2\n");
  EXPECT_EQ(read_options(), 0);
  EXPECT_EQ(view_settings.grid_snap, 0);
  ASSERT_EQ(hl_messages().size(), 2u);
  EXPECT_EQ(hl_messages()[0].text, "ignoring unknown option: bogus");
  EXPECT_EQ(hl_messages()[1].text, "ignoring unknown option: other");
}

TEST_F(OptionsFile, IniFileWinsOverOpt) {
  write_file("gim.ini", "grid_on 0\n");
  write_file("gim.opt", "grid_on 1\ncrosshair 1\n");
  EXPECT_EQ(read_options(), 0);
  EXPECT_EQ(view_settings.grid_on, 0);
  EXPECT_EQ(view_settings.crosshair, 0);
}

TEST_F(OptionsFile, KeyWithoutValueIsSkipped) {
  write_file("gim.opt", "grid_on\ncrosshair 1\n");
  EXPECT_EQ(read_options(), 0);
  EXPECT_EQ(view_settings.grid_on, 1);
  EXPECT_EQ(view_settings.crosshair, 1);
}

TEST_F(OptionsFile, WritesThe36LinesInOrder) {
  view_settings.pnorm_length = 12.5;
  view_settings.bg_color = ui_pen(0);
  view_settings.vert_color = ui_rgb(255, 0, 0);
  view_settings.lt_verts = 70000;  // written in its 16-bit form
  ASSERT_EQ(write_options(), 0);
  const std::string expected =
      "assume_poly 0\ncrosshair 0\ndebug 0\ndefault_undo 1\ndisplay_dtool 0\nshow_coords 0\n"
      "require_allv 1\npolys_only 0\nvertices_only 0\ngrid_on 1\ngrid_lines 0\ngrid_snap 1\n"
      "action_buf 2000\noperation_buf 100\ndisplay_depth 3\ncustom_display 1\n"
      "vgrid_x 25.000000\nvgrid_y 25.000000\nsgrid_x 5.000000\nsgrid_y 5.000000\n"
      "pnorm_show 0\npnorm_length 12\nvnorm_show 0\nvnorm_length 10\naxes 1\nlt_verts 4464\n"
      "rot_degrees 5\nrot_free 0\nshow_move_as 3\nbg_color 0x00000000\nvert_color 0x01ff0000\n"
      "poly_color 0x00000000\nline_color 0x00000000\ngrid_color 0x00000000\nxhair_color 0x00000000\n"
      "aspect 1.000000\n";
  EXPECT_EQ(read_file(config_options), expected);  // none was read: the config folder
  EXPECT_FALSE(fs::exists(std::string(config_options) + ".tmp"));
}

// max_vertices: read clamped into 20..65535, written after aspect only when
// it differs from 762, so the default file keeps its 36 lines.
TEST_F(OptionsFile, VertexLimitIsReadClampedAndWrittenOnlyWhenChanged) {
  const struct {
    const char* value;
    int got;
  } cases[] = {{"65535", 65535}, {"2000.7", 2000}, {"3", 20}, {"100000", 65535}, {"-4", 20}, {"x", 20}};
  for (const auto& c : cases) {
    write_file("gim.opt", std::string("max_vertices ") + c.value + "\n");
    set_max_vertices(default_max_vertices);
    ASSERT_EQ(read_options(), 0);
    EXPECT_EQ(max_vertices(), c.got) << c.value;
  }
  // Saved back to the file that was read.
  set_max_vertices(default_max_vertices);
  ASSERT_EQ(write_options(), 0);
  EXPECT_EQ(read_file("gim.opt").find("max_vertices"), std::string::npos);
  set_max_vertices(65535);
  ASSERT_EQ(write_options(), 0);
  const std::string text = read_file("gim.opt");
  EXPECT_EQ(text.substr(text.size() - 35), "aspect 1.000000\nmax_vertices 65535\n");
  set_max_vertices(default_max_vertices);
  ASSERT_EQ(read_options(), 0);
  EXPECT_EQ(max_vertices(), 65535);
}

// keep_triangles (glTF import): read as a flag, written last and only when set.
TEST_F(OptionsFile, KeepTrianglesIsWrittenOnlyWhenSet) {
  write_file("gim.opt", "keep_triangles 1\n");
  ASSERT_EQ(read_options(), 0);
  EXPECT_EQ(core_settings.keep_triangles, 1);
  ASSERT_EQ(write_options(), 0);
  const std::string text = read_file("gim.opt");
  EXPECT_EQ(text.substr(text.size() - 18), "\nkeep_triangles 1\n");
  core_settings.keep_triangles = 0;
  ASSERT_EQ(write_options(), 0);
  EXPECT_EQ(read_file("gim.opt").find("keep_triangles"), std::string::npos);
}

// scale: auto or a whole factor 1 to 3; any other value is named in a
// console line (said once the console opens) and leaves the setting alone.
// Written last and only when not auto; the quiet look the Qt entry point
// takes before the program starts sees the same value.
TEST_F(OptionsFile, ScaleIsAutoOrAWholeFactor) {
  const struct {
    const char* lines;
    int16_t scale;
    const char* problem;  // "" for none
  } cases[] = {
      {"scale 2\n", 2, ""},
      {"scale 3\nscale auto\n", 0, ""},
      {"scale 1\n", 1, ""},
      {"scale 2\nscale 4\n", 2, "Ignoring scale '4' in the options file: 1, 2, 3 or auto."},
      {"scale 0\n", 0, "Ignoring scale '0' in the options file: 1, 2, 3 or auto."},
      {"scale 1.5\n", 0, "Ignoring scale '1.5' in the options file: 1, 2, 3 or auto."},
      {"scale big\n", 0, "Ignoring scale 'big' in the options file: 1, 2, 3 or auto."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines);
    reset_settings();
    reset_file_places();
    write_file("gim.opt", c.lines);
    EXPECT_EQ(scale_in_options_file(), c.scale);
    ASSERT_EQ(read_options(), 0);
    EXPECT_EQ(settings.scale, c.scale);
    EXPECT_TRUE(hl_messages().empty());
    const std::vector<std::string> problems = c.problem[0] ? std::vector<std::string>{c.problem} : std::vector<std::string>{};
    EXPECT_EQ(file_places.options_problems, problems);
  }
  settings.scale = 0;
  ASSERT_EQ(write_options(), 0);
  EXPECT_EQ(read_file("gim.opt").find("scale"), std::string::npos);
  settings.scale = 3;
  ASSERT_EQ(write_options(), 0);
  const std::string text = read_file("gim.opt");
  EXPECT_EQ(text.substr(text.size() - 9), "\nscale 3\n");
  fs::remove("gim.opt");
  EXPECT_EQ(scale_in_options_file(), 0);  // no file: auto
}

TEST_F(OptionsFile, WriteThenReadRoundTrips) {
  view_settings.vgrid_x = 12.25;
  view_settings.poly_color = ui_rgb(1, 2, 3);
  view_settings.grid_color = ui_pen(9);
  view_settings.axes = 3;
  ASSERT_EQ(write_options(), 0);
  const view_settings_record written = view_settings;
  reset_settings();
  reset_view_settings();
  reset_view_settings();
  ASSERT_EQ(read_options(), 0);
  EXPECT_DOUBLE_EQ(view_settings.vgrid_x, written.vgrid_x);
  EXPECT_EQ(view_settings.poly_color, written.poly_color);
  EXPECT_EQ(view_settings.grid_color, written.grid_color);
  EXPECT_EQ(view_settings.axes, 3);
  EXPECT_TRUE(settings.bg_color_given);
}

TEST_F(OptionsFile, FailedWriteIsReportedAndKeepsTheOldFile) {
  write_file("gim.opt", "grid_on 0\n");
  ASSERT_EQ(read_options(), 0);                       // so the options are saved back here
  fs::permissions("gim.opt", fs::perms::owner_read);  // read-only
  EXPECT_EQ(write_options(), st_cant_open);
  EXPECT_EQ(read_file("gim.opt"), "grid_on 0\n");
  EXPECT_EQ(hl_console_output(), "Can't save the options to 'gim.opt': Can't open file (read-only).\n");
  EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);
}

TEST_F(OptionsFile, LinksAreFollowedAndPlantedLinksIgnored) {
  // The old fixed temporary name, planted as a link to a file of the user's.
  write_file("precious", "keep me\n");
  fs::create_symlink("precious", "gim.opt.tmp");
  write_file("real.opt", "grid_on 0\n");
  fs::create_symlink("real.opt", "gim.opt");
  ASSERT_EQ(read_options(), 0);  // so the options are saved back through the link
  ASSERT_EQ(write_options(), 0);
  EXPECT_EQ(read_file("precious"), "keep me\n");
  EXPECT_TRUE(fs::is_symlink("gim.opt"));
  EXPECT_EQ(read_file("real.opt").rfind("assume_poly 0\n", 0), 0u);
  EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 4);
}

TEST_F(OptionsFile, ReadFromTheDirectoryElseTheConfigFolderAndSavedBackThere) {
  const struct {
    bool ini, opt, config;
    const char* read;   // "" when none is read
    const char* saved;
  } cases[] = {
      {false, false, false, "", config_options},
      {false, false, true, config_options, config_options},
      {false, true, true, "gim.opt", "gim.opt"},
      {true, true, true, "gim.ini", "gim.opt"},  // gim.ini is never written
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.read);
    fs::remove_all("config");
    fs::remove("gim.ini");
    fs::remove("gim.opt");
    reset_settings();
    reset_view_settings();
    reset_file_places();
    if (c.ini) write_file("gim.ini", "grid_lines 1\n");
    if (c.opt) write_file("gim.opt", "grid_lines 1\n");
    if (c.config) {
      fs::create_directories("config/gimblet");
      write_file(config_options, "grid_lines 1\n");
    }
    EXPECT_EQ(read_options(), *c.read ? 0 : 1002);
    const std::string read = c.read == config_options ? (dir_ / config_options).string() : c.read;
    EXPECT_EQ(file_places.options_file, read);
    EXPECT_EQ(view_settings.grid_lines, *c.read ? 1 : 0);
    view_settings.grid_lines = 0;
    ASSERT_EQ(write_options(), 0);
    EXPECT_NE(read_file(c.saved).find("grid_lines 0\n"), std::string::npos);
    if (c.ini) {
      EXPECT_EQ(read_file("gim.ini"), "grid_lines 1\n");
    }
  }
}

TEST_F(OptionsFile, ConfigFolderComesFromTheEnvironment) {
  const std::string home = (dir_ / "home").string();
  const struct {
    std::optional<std::string> xdg, home;
    std::string folder;
  } cases[] = {
      {"/xdg", home, "/xdg/gimblet"},
      {"relative/xdg", home, home + "/.config/gimblet"},  // only an absolute path counts
      {"", home, home + "/.config/gimblet"},
      {std::nullopt, home, home + "/.config/gimblet"},
      {std::nullopt, std::nullopt, ""},
  };
  for (const auto& c : cases) {
    scoped_env xdg("XDG_CONFIG_HOME", c.xdg);
    scoped_env home_env("HOME", c.home);
    EXPECT_EQ(user_config_folder(), c.folder);
  }
  // Nowhere to keep them: saved in the current directory as before.
  scoped_env xdg("XDG_CONFIG_HOME", std::nullopt);
  scoped_env no_home("HOME", std::nullopt);
  EXPECT_EQ(read_options(), 1002);
  ASSERT_EQ(write_options(), 0);
  EXPECT_TRUE(fs::exists("gim.opt"));
}

TEST_F(OptionsFile, ConfigFolderThatCannotBeMadeFailsQuietly) {
  write_file("blocker", "a file where the config folder would go\n");
  scoped_env xdg("XDG_CONFIG_HOME", (dir_ / "blocker").string());
  EXPECT_EQ(write_options(), 1002);
  EXPECT_EQ(read_file("blocker"), "a file where the config folder would go\n");
  EXPECT_TRUE(hl_messages().empty());
}

}  // namespace

namespace {
TEST_F(OptionsFile, WindowsLineEndsAreLineEnds) {
  // A key without its value used to come out as "grid_snap\r", an unknown key.
  write_file("gim.opt", "grid_on 0\r\nbg_color 0x01ff8000\r\ngrid_snap\r\naxes 3\r\n");
  ASSERT_EQ(read_options(), 0);
  EXPECT_EQ(view_settings.grid_on, 0);
  EXPECT_EQ(view_settings.bg_color, ui_rgb(255, 128, 0));
  EXPECT_EQ(view_settings.axes, 3);
  EXPECT_TRUE(hl_messages().empty());
}
}  // namespace

namespace {

// The growing undo ring's two keys: read like any key, written after the
// classic lines only when they differ from their defaults.
TEST_F(OptionsFile, UndoGrowthKeysAreWrittenOnlyWhenChanged) {
  ASSERT_EQ(write_options(), 0);
  std::string text = read_file(config_options);
  EXPECT_EQ(text.find("undo_"), std::string::npos);
  write_file("gim.opt", "undo_grow 0\nundo_budget 200\n");
  ASSERT_EQ(read_options(), 0);
  EXPECT_EQ(core_settings.undo_grow, 0);
  EXPECT_EQ(core_settings.undo_budget, 200);
  ASSERT_EQ(write_options(), 0);
  text = read_file("gim.opt");
  EXPECT_EQ(text.substr(text.size() - 44), "aspect 1.000000\nundo_grow 0\nundo_budget 200\n");
  core_settings = core_settings_record{};
}

}  // namespace
