// Start-up in its fixed order (every failure shows its pop-up and closes the
// display) and shut-down. Only this file knows the order in which the
// subsystems come to life.
#include "app/startup.h"

#include "app/app_state.h"
#include "app/editor_feedback.h"
#include "app/file_places.h"
#include "app/main_routine.h"
#include "app/object_list_window.h"
#include "app/options_file.h"
#include "app/requester_keys.h"
#include "app/settings.h"
#include "app/generator_requesters.h"
#include "model/core_settings.h"
#include "model/core_state.h"
#include "model/object.h"
#include "app/operation_requesters.h"
#include "toolkit/resource_file.h"
#include "views/editing_modes.h"
#include "views/keyboard_commands.h"
#include "views/main_commands.h"
#include "views/main_window_commands.h"
#include "views/readouts.h"
#include "views/view_geometry.h"
#include "views/view_state.h"
#include "views/view_drawing.h"

namespace {

constexpr const char* resource_file_name = "gim_194.prf";
constexpr const char* custom_screen_title = "Gimblet 3D editor V 1.94";

void close_display_after_failure() {
  ui_close_display(app.display);
  app.display = nullptr;
  app.screen = nullptr;
  app.main_window = nullptr;
  app.console = nullptr;
}

int open_screen() {
  if (settings.custom_display)
    app.screen = ui_open_screen(app.display, settings.display_depth, custom_screen_title);
  if (!app.screen) app.screen = ui_open_default_screen(app.display, "");
  if (app.screen) return 0;
  request_quit("Unable to open display. (It's not MY fault!)");
  close_display_after_failure();
  return 1;
}

int load_resources() {
  file_places.resource_file = find_resource_file(resource_file_name);
  const char* path = file_places.resource_file.c_str();
  const status_code status = load_resource_file(app.display, path);
  if (status == 0) {
    set_requester_defaults(app.display);
    return 0;
  }
  if (status == st_cant_open)
    request_quit("Help meee! Couldn't find resource file '%s', where is it?\n", path);
  else
    request_quit("Gnarly resource file '%s' (got error %d parsing it)\n", path, status);
  close_display_after_failure();
  return status;
}

// The view area: right of the 120-pixel gadget strip, the whole client area.
void set_view_area_from_window() {
  view_state.left = 120;
  view_state.top = 0;
  view_state.right = app.main_window->client_w;
  view_state.bottom = app.main_window->client_h;
  view_state.center_x = static_cast<int16_t>((view_state.right - 120) / 2 + 120);
  view_state.center_y = static_cast<int16_t>(view_state.bottom / 2);
}

void apply_default_colors() {
  if (settings.bg_color_given) return;
  const ui_color* slot = app.display->default_colors;
  settings.vert_color = slot[0];
  settings.poly_color = slot[3];
  settings.line_color = slot[3];
  settings.bg_color = slot[1];
  settings.grid_color = slot[4];
  settings.xhair_color = slot[2];
}

void set_initial_check_marks(ui_window* w) {
  const struct {
    int menu, item, checked;
  } marks[] = {
      {5, 0, settings.show_coords},   {5, 1, settings.crosshair},     {5, 2, view_state.show_axes},
      {5, 3, 0},                      {5, 4, settings.display_dtool}, {5, 6, settings.grid_on},
      {5, 7, settings.grid_snap},     {5, 8, settings.pnorm_show},    {5, 9, settings.vnorm_show},
      {1, 16, core_settings.require_allv}, {1, 15, core_settings.polys_only},
      {1, 14, core_settings.vertices_only},
      {2, 6, settings.axes == 1},     {2, 7, settings.axes == 2},     {2, 8, settings.axes == 3},
      {2, 13, view_state.hide_back},
  };
  // The axes items 6..8 are checked as one group: exactly the current
  // convention's, whatever the resource file checked.
  for (const auto& m : marks) ui_check_menu_item(w, m.menu, m.item, m.checked);
}

void set_initial_gadget_states(ui_window* w) {
  ui_set_state(w, 1, 1);
  ui_set_state(w, 23, 1);
  ui_set_state(w, 30, settings.grid_on);
  ui_set_state(w, 31, settings.grid_snap);
  ui_set_state(w, 24, view_state.depth_view);
}

void open_console() {
  app.console = ui_create_console(app.display, 35, 78, 65, 22, cf_percent);
  if (!app.console) return;
  ui_open_console(app.console, app.screen);
  ui_console_print(app.console, "Welcome to Gimblet.  Squid wrestle torque fibers.\n");
  ui_console_print(app.console, "Fly little gimblets!  Die little gimblets!\n\n");
  report_files_used();
}

int open_main_window() {
  ui_window* w = ui_find_window(app.display, "gim");
  if (!w) {
    request_quit("Very strange.  Couldn't find gim window resource.");
    close_display_after_failure();
    return startup_exit_zero;
  }
  ui_set_callback(w, main_window_callback);
  const ui_status status = ui_open_window(w, app.screen);
  if (status != ui_done) {
    request_quit("Uh-oh, unable to open main window, err %d.", status);
    close_display_after_failure();
    return startup_exit_zero;
  }
  app.main_window = w;
  set_view_area_from_window();
  apply_default_colors();
  set_initial_check_marks(w);
  set_initial_gadget_states(w);
  open_console();
  toggle_object_list();
  ui_raise_window(w);
  return 0;
}

int make_first_object() {
  object* obj = new_object(500);
  if (!obj) {
    request_quit("Incredible! Couldn't allocate a single empty object!\n");
    close_display_after_failure();
    return startup_exit_zero;
  }
  ui_console_print(app.console, "Allocated an empty object.\n");
  set_current_object(obj);
  return 0;
}

}  // namespace

// The core frees its objects before the editor's feedback is filled in, so
// nothing reaches a console that may already be closed.
void reset_program_state() {
  reset_core_state();
  fill_editor_feedback();
  reset_app_state();
  reset_settings();
  reset_view_state();
  reset_main_commands();
  reset_requester_choices();
  reset_interaction();
  reset_keyboard_state();
  reset_object_list_window();
  reset_file_places();
  reset_generator_requesters();
}

int start_up() {
  ui_display* display = app.display;
  reset_program_state();
  app.display = display;
  read_options();
  set_axes(settings.axes);
  if (int failed = open_screen()) return failed;
  if (int failed = load_resources()) return failed;
  if (int failed = open_main_window()) return failed;
  if (int failed = make_first_object()) return failed;
  zoom_reset();
  project_object(object_list.current_object);
  redraw_view();
  if (settings.show_coords) show_coordinates(false);
  return 0;
}

void shut_down() {
  delete_all_objects();
  release_drag_edges();
  if (app.console) ui_destroy_console(app.console);
  app.console = nullptr;
  ui_close_display(app.display);
  app.display = nullptr;
  app.screen = nullptr;
  app.main_window = nullptr;
}
