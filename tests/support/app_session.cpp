// The session fixture: each test runs in its own temporary directory, because
// start-up reads "gim_194.prf" and "gim.opt" from the current directory; the
// user's config folder is a folder inside it.
#include "support/app_session.h"

#include <fstream>
#include <random>

#include "app/startup.h"
#include "model/object.h"
#include "views/editor_state.h"

// Saves the working directory so TearDown can return to it, then builds a new one named by a
// random number. XDG_STATE_HOME and LOCALAPPDATA both point at "state", so recovery files land
// under dir/state on every system. hl_reset and reset_program_state clear anything an earlier test
// left.
void app_session::SetUp() {
  previous_dir = std::filesystem::current_path();
  std::random_device rd;
  dir = std::filesystem::temp_directory_path() / ("gimblet_session_" + std::to_string(rd()));
  std::filesystem::create_directories(dir);
  std::filesystem::copy_file(GIMBLET_SOURCE_DIR "/resources/gim_194.prf", dir / "gim_194.prf");
  std::filesystem::current_path(dir);
  config_home.emplace("XDG_CONFIG_HOME", (dir / "config").string());
  state_home.emplace("XDG_STATE_HOME", (dir / "state").string());
  local_app_data.emplace("LOCALAPPDATA", (dir / "state").string());
  hl_reset();
  reset_program_state();
}

void app_session::TearDown() {
  // shut_down runs only after start() opened a display. started is set even when start_up fails,
  // so a half-started program is still shut down. The working directory is restored before dir is
  // removed, because a current directory may not be removable, and the error code keeps a failed
  // removal from throwing.
  if (started && editor.display) shut_down();
  hl_reset();
  reset_program_state();
  std::filesystem::current_path(previous_dir);
  config_home.reset();
  state_home.reset();
  local_app_data.reset();
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);
}

void app_session::write_file(const char* name, const std::string& text) {
  // Binary mode writes the text byte for byte, with no line-end translation.
  std::ofstream(dir / name, std::ios::binary) << text;
}

int app_session::start(int16_t scale_override) {
  // start() resets again, so a second start in one test begins clean. It returns -100 without a
  // display, before started is set, so TearDown skips shut_down.
  reset_program_state();
  editor.display = ui_open_display();
  if (!editor.display) return -100;
  started = true;
  return start_up(scale_override);
}

void app_session::start_ok() {
  // Reading the console here drops start-up's text, so the test's first new_console call returns
  // only what the test itself caused.
  ASSERT_EQ(start(), 0);
  new_console();
}

void app_session::keys(const char* text) {
  // The queued input is dispatched at once, so its effects are visible when the call returns.
  hl_queue_keys("gim", text);
  run();
}

void app_session::key(int code) {
  hl_queue_key("gim", code);
  run();
}

void app_session::menu(int m, int item) {
  hl_queue_menu("gim", m, item);
  run();
}

void app_session::gadget(int id) {
  hl_queue_gadget_click("gim", id);
  run();
}

std::string app_session::new_console() {
  const std::string all = hl_console_output();
  // If the console got shorter (for example 20 characters when 50 were seen), the whole text is
  // returned and the mark moves to 20.
  const std::string fresh = console_seen <= all.size() ? all.substr(console_seen) : all;
  console_seen = all.size();
  return fresh;
}

ui_window* app_session::main_window() const { return editor.main_window; }

object* app_session::current() const { return object_list.current_object; }

int app_session::object_count() const { return object_list.object_count; }
