// A whole-program session for end-to-end tests: a temporary working directory
// holding the real resource file (and the config folder, "config"), start-up
// exactly as the main routine runs it, scripted input through the headless
// layer, and shut-down.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "support/scoped_env.h"
#include "toolkit/headless/headless.h"

struct object;

class app_session : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes a file into the session's working directory.
  void write_file(const char* name, const std::string& text);
  // Opens the display and runs start-up; the result of start_up() (with the
  // command line's scale, -1 for none).
  int start(int16_t scale_override = -1);
  // start() that must succeed.
  void start_ok();
  // Delivers every queued event, as the main loop would.
  void run() { hl_dispatch(); }
  void keys(const char* text);
  void key(int code);
  void menu(int menu, int item);
  void gadget(int id);

  std::string console() const { return hl_console_output(); }
  // Console text written since the last call.
  std::string new_console();
  ui_window* main_window() const;
  object* current() const;
  int object_count() const;

  std::filesystem::path dir;

 private:
  std::filesystem::path previous_dir;
  std::optional<scoped_env> config_home;
  std::optional<scoped_env> state_home, local_app_data;  // the recovery folder's parent
  size_t console_seen = 0;
  bool started = false;
};
