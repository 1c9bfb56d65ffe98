// Where start-up finds its files: the resource file in the current directory,
// beside the executable or in the installed data folder, the console lines
// naming files from elsewhere, and files named on the command line.
#include "app/file_places.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "app/main_routine.h"
#include "support/app_session.h"

namespace fs = std::filesystem;

namespace {

class file_places_test : public app_session {
 protected:
  void TearDown() override {
    set_executable_folder("");
    app_session::TearDown();
  }
  // Moves the session's resource file to folder (made when missing).
  std::string move_resources_to(const fs::path& folder) {
    fs::create_directories(folder);
    fs::rename(dir / "gim_194.prf", folder / "gim_194.prf");
    return (folder / "gim_194.prf").string();
  }
  static std::string text_of(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

TEST_F(file_places_test, ResourceFileIsLookedForInItsThreePlacesInOrder) {
  const fs::path prefix = dir / "prefix";
  set_executable_folder((prefix / "bin").string());
  const std::string resources = text_of(dir / "gim_194.prf");
  EXPECT_EQ(installed_data_folder(), (prefix / "share/gimblet").string());
  EXPECT_EQ(find_resource_file("gim_194.prf"), "gim_194.prf");  // the current directory first

  const std::string installed = move_resources_to(prefix / "share/gimblet");
  EXPECT_EQ(find_resource_file("gim_194.prf"), installed);
  fs::create_directories(prefix / "bin");
  std::ofstream(prefix / "bin/gim_194.prf") << resources;
  EXPECT_EQ(find_resource_file("gim_194.prf"), (prefix / "bin/gim_194.prf").string());  // before the data folder

  set_executable_folder("");  // unknown: only the current directory is left
  EXPECT_EQ(installed_data_folder(), "");
  EXPECT_EQ(find_resource_file("gim_194.prf"), "gim_194.prf");
}

TEST_F(file_places_test, StartUpNamesFilesFromOutsideTheCurrentDirectory) {
  set_executable_folder((dir / "prefix/bin").string());
  const std::string installed = move_resources_to(dir / "prefix/share/gimblet");
  fs::create_directories(dir / "config/gimblet");
  write_file("config/gimblet/gim.opt", "crosshair 1\n");
  ASSERT_EQ(start(), 0);
  EXPECT_EQ(console(),
            "Welcome to Gimblet.  Squid wrestle torque fibers.\n"
            "Fly little gimblets!  Die little gimblets!\n\n"
            "Read resource file '" + installed + "'.\n"
            "Read options file '" + (dir / "config/gimblet/gim.opt").string() + "'.\n"
            "Allocated an empty object.\n"
            "Current object is now 'newobject'\n"
            "Resetting zoom.\n");
  EXPECT_TRUE(hl_menu_item_of(main_window(), 5, 1)->checked);  // crosshair, from the config folder
}

TEST_F(file_places_test, ResourceProblemsNameThePathTried) {
  set_executable_folder((dir / "prefix/bin").string());
  const std::string installed = move_resources_to(dir / "prefix/share/gimblet");
  std::ofstream(installed) << "Portly\n";
  EXPECT_EQ(gim_main(), 1007);
  EXPECT_EQ(hl_last_message(), "Gnarly resource file '" + installed + "' (got error 1007 parsing it)\n");
  hl_reset();
  fs::remove(installed);
  EXPECT_EQ(gim_main(), 1002);
  EXPECT_EQ(hl_last_message(), "Help meee! Couldn't find resource file 'gim_194.prf', where is it?\n");
}

TEST_F(file_places_test, FilesOnTheCommandLineLoadInOrderAndProblemsDoNotStopTheRest) {
  write_file("tri.nff", "nff\nnamed\n3\n0 0 0\n4 0 0\n0 2 0\n1\n3 0 1 2 0xfff\n");
  write_file("notes.txt", "nff\n");
  hl_queue_key("gim", 'q');
  EXPECT_EQ(gim_main({"missing.nff", "notes.txt", "tri.nff"}), 0);
  // Both problems in one box, each file with its reason.
  ASSERT_EQ(hl_messages().size(), 1u);
  EXPECT_EQ(hl_messages()[0].text,
            "Problem loading 2 files:\n missing.nff: Can't open file (error 1002). No such file or directory.\n "
            "notes.txt: Unknown filetype (error 2015).");
  // The object list window showed the object read from tri.nff.
  const auto& drawn = hl_text_log();
  EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [](const hl_text_draw& t) {
    return t.text.find("named") != std::string::npos;
  }));
}

}  // namespace

namespace {
// The exchange formats open from the command line like the others.
TEST_F(file_places_test, ExchangeFormatsLoadFromTheCommandLine) {
  write_file("Tri.OBJ", "o tri\nv 0 0 0\nv 4 0 0\nv 0 2 0\nf 1 2 3\n");
  hl_queue_key("gim", 'q');
  EXPECT_EQ(gim_main({"Tri.OBJ"}), 0);
  EXPECT_TRUE(hl_messages().empty());
}
}  // namespace
