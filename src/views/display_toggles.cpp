// Toggles shared by keys, menu items and gadgets of the main window.
#include "views/display_toggles.h"

#include "model/object.h"
#include "views/crosshair.h"
#include "views/distance_tool.h"
#include "views/editing_modes.h"
#include "views/editor_state.h"
#include "views/readouts.h"
#include "views/view_drawing.h"
#include "views/view_geometry.h"
#include "views/view_state.h"

namespace {

// Stores the new value; true when it differs from the old one.
bool store(uint8_t& flag, int on) {
  // Any non-zero `on` is stored as 1, so calling with 5 while the flag is 1 reports no change and
  // draws nothing.
  const uint8_t value = on ? 1 : 0;
  const bool changed = flag != value;
  flag = value;
  return changed;
}

// Sets or clears the check mark of `item` in the main window's display menu.
void check_display_item(int item, int on) { ui_check_menu_item(editor.main_window, menu_display, item, on); }

}  // namespace

void select_mode_with_gadget(int mode, int gadget) {
  set_mode(mode);
  ui_set_state(editor.main_window, gadget, 1);
}

void select_view_with_gadget(int view, int gadget) {
  set_view(view);
  ui_set_state(editor.main_window, gadget, 1);
}

void set_show_coords(int on) {
  const bool changed = store(view_settings.show_coords, on);
  check_display_item(display_item::coordinates, view_settings.show_coords);
  // The argument is the negation of the new value, so switching off passes true. The call is made
  // only on a real change, so the read-out is drawn once per switch.
  if (changed) show_coordinates(!view_settings.show_coords);
}

// No change test is needed here: show_crosshair and hide_crosshair each return at once when the
// crosshair is already in that state.
void set_crosshair(int on) {
  store(view_settings.crosshair, on);
  check_display_item(display_item::crosshair, view_settings.crosshair);
  if (view_settings.crosshair)
    show_crosshair();
  else
    hide_crosshair();
}

void set_show_axes(int on) {
  const bool changed = store(view_state.show_axes, on);
  check_display_item(display_item::axes, view_state.show_axes);
  if (changed) redraw_view();  // beneath the scene
}

void set_show_others(int on) {
  const bool changed = store(view_state.show_others, on);
  check_display_item(display_item::other_objects, view_state.show_others);
  if (changed) redraw_view();
}

void set_grid_on(int on) {
  const bool changed = store(view_settings.grid_on, on);
  check_display_item(display_item::grid, view_settings.grid_on);
  // The menu check and the gadget are both set even when the value is unchanged, so a menu pick
  // and a gadget click leave each other in step.
  ui_set_state(editor.main_window, gadget_grid_on, view_settings.grid_on);
  if (changed) redraw_view();  // beneath the scene
}

// Snapping only affects later edits, so nothing is redrawn.
void set_grid_snap(int on) {
  store(view_settings.grid_snap, on);
  check_display_item(display_item::snap, view_settings.grid_snap);
  ui_set_state(editor.main_window, gadget_grid_snap, view_settings.grid_snap);
}

// There is no menu item here; the object is projected again and the view redrawn on every call,
// changed or not.
void set_depth_view(int on) {
  store(view_state.depth_view, on);
  ui_set_state(editor.main_window, gadget_depth_view, view_state.depth_view);
  project_object(object_list.current_object);
  redraw_view();
}

void toggle_display_dtool() {
  view_settings.display_dtool = view_settings.display_dtool ? 0 : 1;
  // This is drawn after the flag flips, so switching off erases the inverted line and prints the
  // read-out in the background colour. Entering mode 21 afterwards finds display_dtool already 1,
  // so set_mode does not draw the tool a second time.
  draw_distance_tool();
  if (!view_settings.display_dtool && current_mode() == mode_distance_tool)
    select_mode_with_gadget(mode_add_vertex, gadget_add_vertex);
  else if (view_settings.display_dtool && current_mode() != mode_distance_tool)
    select_mode_with_gadget(mode_distance_tool, gadget_distance_tool);
  check_display_item(display_item::distance_tool, view_settings.display_dtool);
}
