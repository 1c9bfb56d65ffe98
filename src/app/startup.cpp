// Start-up in its fixed order (every failure shows its pop-up and closes the
// display) and shut-down. Only this file knows the order in which the
// subsystems come to life.
#include "app/startup.h"

#include "app/app_state.h"
#include "app/autosave.h"
#include "app/commands/main_window_commands.h"
#include "app/commands/menu_commands.h"
#include "app/editor_feedback.h"
#include "app/file_places.h"
#include "app/main_routine.h"
#include "app/object_list_window.h"
#include "app/options_file.h"
#include "app/recent_files.h"
#include "app/recover_work.h"
#include "app/recovery_files.h"
#include "app/remembered_options.h"
#include "app/requester_keys.h"
#include "app/settings.h"
#include "app/window_places.h"
#include "model/core_settings.h"
#include "model/core_state.h"
#include "model/object.h"
#include "toolkit/resource_file.h"
#include "views/editing_modes.h"
#include "views/editor_state.h"
#include "views/readouts.h"
#include "views/view_drawing.h"
#include "views/view_geometry.h"
#include "views/view_state.h"

namespace {

constexpr const char* resource_file_name = "gim_194.prf";
constexpr const char* custom_screen_title = "Gimblet 3D editor V 1.94";

// Forgets the screen, main window and console together with the display, so no later step keeps a
// handle into a display that is closed.
void close_display_after_failure() {
  ui_close_display(editor.display);
  editor.display = nullptr;
  editor.screen = nullptr;
  editor.main_window = nullptr;
  editor.console = nullptr;
}

// Tries the custom screen at settings.display_depth only when settings.custom_display is set, then
// falls back to the default screen. Only when both fail does it pop up the message, close the
// display and return 1.
int open_screen() {
  if (settings.custom_display)
    editor.screen = ui_open_screen(editor.display, settings.display_depth, custom_screen_title);
  if (!editor.screen) editor.screen = ui_open_default_screen(editor.display, "");
  if (editor.screen) return 0;
  request_quit("Unable to open display. (It's not MY fault!)");
  close_display_after_failure();
  return 1;
}

// Returns load_resource_file's status unchanged, so a parse error becomes start_up's result.
// Requester defaults are set only after a successful load, since they are found among the windows
// the resource file just added.
int load_resources() {
  file_places.resource_file = find_resource_file(resource_file_name);
  const char* path = file_places.resource_file.c_str();
  const status_code status = load_resource_file(editor.display, path);
  if (status == 0) {
    set_requester_defaults(editor.display);
    return 0;
  }
  // st_cant_open gets its own message because the path itself was not found; any other nonzero
  // status means the file was read but failed to parse.
  if (status == st_cant_open)
    request_quit("Help meee! Couldn't find resource file '%s', where is it?\n", path);
  else
    request_quit("Gnarly resource file '%s' (got error %d parsing it)\n", path, status);
  close_display_after_failure();
  return status;
}

// The view area: right of the 120-pixel gadget strip, the whole client area.
void set_view_area_from_window() {
  // For example, a 640 by 480 client area gives right 640, bottom 480, center_x (640 - 120) / 2 +
  // 120 = 380 and center_y 240.
  view_state.left = 120;
  view_state.top = 0;
  view_state.right = editor.main_window->client_w;
  view_state.bottom = editor.main_window->client_h;
  view_state.center_x = static_cast<int16_t>((view_state.right - 120) / 2 + 120);
  view_state.center_y = static_cast<int16_t>(view_state.bottom / 2);
}

// Skipped wholly when the options file gave bg_color, so every colour it set stays. Otherwise slot
// 0 colours the vertices, slot 3 the polys and lines, and slot 1 the background.
void apply_default_colors() {
  if (settings.bg_color_given) return;
  const ui_color* slot = editor.display->default_colors;
  view_settings.vert_color = slot[0];
  view_settings.poly_color = slot[3];
  view_settings.line_color = slot[3];
  view_settings.bg_color = slot[1];
  // A mid grey: slot 4's dark red dots hardly show on black, and white ones
  // would look like new vertices.
  view_settings.grid_color = ui_pen(12);
  // The crosshair is set in its colour now, no longer inverted: slot 0 (white
  // on the black background) keeps the pixels an inverted one showed.
  view_settings.xhair_color = slot[0];
}

// Each mark follows the settings as read from the options file. The three axes items compare
// view_settings.axes with 1, 2 and 3, so at most one of them is checked. The object list item
// always starts unchecked.
void set_initial_check_marks(ui_window* w) {
  const struct {
    int menu, item, checked;
  } marks[] = {
      {menu_display, display_item::coordinates, view_settings.show_coords},
      {menu_display, display_item::crosshair, view_settings.crosshair},
      {menu_display, display_item::axes, view_state.show_axes},
      {menu_display, display_item::object_list, 0},
      {menu_display, display_item::distance_tool, view_settings.display_dtool},
      {menu_display, display_item::grid, view_settings.grid_on},
      {menu_display, display_item::snap, view_settings.grid_snap},
      {menu_display, display_item::poly_normals, view_settings.pnorm_show},
      {menu_display, display_item::vertex_normals, view_settings.vnorm_show},
      {menu_edit, edit_item::require_all_vertices, core_settings.require_allv},
      {menu_edit, edit_item::polys_only, core_settings.polys_only},
      {menu_edit, edit_item::vertices_only, core_settings.vertices_only},
      {menu_view, view_item::axes_y_up, view_settings.axes == 1},
      {menu_view, view_item::axes_y_down, view_settings.axes == 2},
      {menu_view, view_item::axes_z_up, view_settings.axes == 3},
      {menu_view, view_item::hide_back_faces, view_state.hide_back},
  };
  // The axes items are checked as one group: exactly the current
  // convention's, whatever the resource file checked.
  for (const auto& m : marks) ui_check_menu_item(w, m.menu, m.item, m.checked);
}

// Add-vertex mode and the top view start pressed. The grid, snap and depth gadgets follow the
// settings, matching the check marks set just before.
void set_initial_gadget_states(ui_window* w) {
  ui_set_state(w, gadget_add_vertex, 1);
  ui_set_state(w, gadget_top, 1);
  ui_set_state(w, gadget_grid_on, view_settings.grid_on);
  ui_set_state(w, gadget_grid_snap, view_settings.grid_snap);
  ui_set_state(w, gadget_depth_view, view_state.depth_view);
}

void open_console() {
  editor.console = create_placed_console(editor.display, editor.screen);
  // A console that cannot be made leaves editor.console null. The welcome lines and
  // report_files_used are then skipped.
  if (!editor.console) return;
  ui_open_console(editor.console, editor.screen);
  ui_console_print(editor.console, "Welcome to Gimblet.  Squid wrestle torque fibers.\n");
  ui_console_print(editor.console, "Fly little gimblets!  Die little gimblets!\n\n");
  report_files_used();
}

// A missing or unopenable main window ends start-up with startup_exit_zero rather than a status.
int open_main_window() {
  ui_window* w = ui_find_window(editor.display, "gim");
  if (!w) {
    request_quit("Very strange.  Couldn't find gim window resource.");
    close_display_after_failure();
    return startup_exit_zero;
  }
  ui_set_callback(w, main_window_callback);
  const ui_status status = ui_open_window(w, editor.screen);
  if (status != ui_done) {
    request_quit("Uh-oh, unable to open main window, err %d.", status);
    close_display_after_failure();
    return startup_exit_zero;
  }
  // Must be set before set_view_area_from_window, which reads the window's client size.
  editor.main_window = w;
  set_view_area_from_window();
  apply_default_colors();
  set_initial_check_marks(w);
  set_initial_gadget_states(w);
  show_recent_files();
  open_console();
  toggle_object_list();
  // Raised last, so the console and object list window opened just before do not cover it.
  ui_raise_window(w);
  return 0;
}

// Failing to allocate the first object ends start-up with startup_exit_zero. Otherwise it becomes
// the current object before the view is projected and drawn.
int make_first_object() {
  object* obj = new_object(500);
  if (!obj) {
    request_quit("Incredible! Couldn't allocate a single empty object!\n");
    close_display_after_failure();
    return startup_exit_zero;
  }
  ui_console_print(editor.console, "Allocated an empty object.\n");
  set_current_object(obj);
  return 0;
}

}  // namespace

// One reset per floor. The views' goes first: with the handles gone, freeing
// the objects draws and prints nothing. The core's feedback record and the
// views' hooks are reset to do nothing, then pointed at the editor last.
void reset_program_state() {
  reset_views_state();
  reset_core_state();
  reset_app_state();
  fill_editor_callbacks();
}

int start_up(int16_t scale_override) {
  // Kept across the reset, which forgets the toolkit handles, and put back so the options and the
  // screen work on the caller's display.
  ui_display* display = editor.display;
  reset_program_state();
  editor.display = display;
  read_options();
  // Set only after read_options, so a later update_remembered_options starts from lines already
  // read from the file.
  remembered_options.writing = true;
  // The default scale_override of -1 keeps the file's setting. For example, --scale 2 gives 2
  // whatever the file says, and 0 asks for auto. It must come before open_screen.
  display->scale = scale_override >= 0 ? scale_override : settings.scale;
  set_axes(view_settings.axes);
  // Each step has already shown its pop-up and closed the display when it fails, so its value is
  // simply passed on.
  if (int failed = open_screen()) return failed;
  if (int failed = load_resources()) return failed;
  if (int failed = open_main_window()) return failed;
  if (int failed = make_first_object()) return failed;
  zoom_reset();
  project_object(object_list.current_object);
  redraw_view();
  if (view_settings.show_coords) show_coordinates(false);
  offer_recovered_work();
  start_recovery_session();
  restart_autosave_interval();
  // The forced-exit and idle hooks are installed last, once the recovery session and the autosave
  // interval are in place.
  editor.display->before_forced_exit = save_work_before_exit;
  editor.display->idle_work = autosave_wait;
  return 0;
}

void shut_down() {
  // Frames are taken first, while the console and windows still exist, so that
  // update_remembered_options writes the current places.
  note_window_places();
  update_remembered_options();
  // The recovery files stay for the next start when work_left_for_recovery says so; otherwise they
  // are removed together with the lock.
  if (work_left_for_recovery())
    leave_recovery_session();
  else
    end_recovery_session();
  delete_all_objects();
  release_drag_edges();
  if (editor.console) ui_destroy_console(editor.console);
  editor.console = nullptr;
  ui_close_display(editor.display);
  editor.display = nullptr;
  editor.screen = nullptr;
  editor.main_window = nullptr;
}
