// The main routine, the main loop, quitting and the main window's title.
#include "app/main_routine.h"

#include <cstdarg>
#include <cstdio>

#include "app/app_state.h"
#include "app/command_line.h"
#include "app/file_commands.h"
#include "app/message_requesters.h"
#include "app/preview_window.h"
#include "app/startup.h"
#include "model/object.h"
#include "toolkit/platform.h"
#include "views/editing_modes.h"
#include "views/editor_state.h"

namespace {

// The modes that follow the mouse between presses want every motion report.
int mode_tracks_motion(int mode) {
  return mode == mode_select_vertex || mode == mode_move_selection || mode == mode_click_zoom ||
         mode == mode_distance_tool;
}

void run_main_loop() {
  while (app.running == 1) {
    refresh_preview();
    ui_wait_event(editor.display);
    ui_handle_events(editor.display, mode_tracks_motion(current_mode()));
  }
}

}  // namespace

int gim_main(const std::vector<std::string>& files) {
  reset_program_state();
  editor.display = ui_open_display();
  if (!editor.display) {
    std::fputs("Gimblet: cannot open the display.\n", stderr);
    return 1;
  }
  const int started = start_up();
  if (started == startup_exit_zero) return 0;
  if (started != 0) return started;
  load_mesh_paths(files);
  run_main_loop();
  shut_down();
  return 0;
}

void request_quit(const char* fmt, ...) {
  char text[160] = "";
  if (fmt) {
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(text, sizeof text, fmt, args);
    va_end(args);
  }
  if (text[0]) ui_message(nullptr, "%s", text);
  app.running = 0;
}

void update_title() {
  char title[160];
  std::snprintf(title, sizeof title, "Gimblet V%s - %s", gimblet_version, object_name(object_list.current_object));
  ui_set_window_title(editor.main_window, title);
}

void quit_command() {
  const object* obj = object_list.current_object;
  if (obj && obj->unsaved_changes != 0 && !warn_unsaved()) return;
  request_quit("%s", "");  // quitting says nothing
}
