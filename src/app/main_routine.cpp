// The main routine, the main loop, quitting and the main window's title.
#include "app/main_routine.h"

#include <cstdarg>
#include <cstdio>
#include <new>

#include "app/app_state.h"
#include "app/autosave.h"
#include "app/command_line.h"
#include "app/file_commands.h"
#include "app/held_commands.h"
#include "app/message_requesters.h"
#include "app/preview_window.h"
#include "app/startup.h"
#include "base/os.h"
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

}  // namespace

// Autosave runs whenever the loop goes back to wait, and the wait is timed
// while changes are not yet written. A termination request (a signal, the
// end of the session) ends the loop with the work written for recovery.
void run_main_loop() {
  bool timed_out = false;
  while (app.running == 1) {
    if (os_termination_requested()) {
      save_work_before_exit();
      request_quit("%s", "");
      break;
    }
    refresh_preview();
    const int wait_ms = autosave_wait(timed_out);
    timed_out = false;
    if (wait_ms < 0) {
      ui_wait_event(editor.display);
    } else if (!ui_wait_event_for(editor.display, wait_ms)) {
      timed_out = true;
      continue;
    }
    if (os_termination_requested()) continue;
    ui_handle_events(editor.display, mode_tracks_motion(current_mode()));
  }
}

int gim_main(const std::vector<std::string>& files, int16_t scale) {
  os_watch_termination();
  reset_program_state();
  editor.display = ui_open_display();
  if (!editor.display) {
    std::fputs("Gimblet: cannot open the display.\n", stderr);
    return 1;
  }
  const int started = start_up(scale);
  if (started == startup_exit_zero) return 0;
  if (started != 0) return started;
  load_mesh_paths(files);
  try {
    run_main_loop();
  } catch (const std::bad_alloc&) {
    // Memory ran out where nothing could answer it: the program ends, but
    // the recovery files are written first if they still can be.
    save_work_before_exit();
    throw;
  }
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
  if (!unsaved_work_may_go()) return;
  request_quit("%s", "");  // quitting says nothing
}
