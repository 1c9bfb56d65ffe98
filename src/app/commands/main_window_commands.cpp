// Event dispatch of the main window and its gadget commands. Mode gadgets
// are radio buttons whose state the toolkit has already set, so they only
// switch the mode here.
#include "app/commands/main_window_commands.h"

#include "app/commands/keyboard_commands.h"
#include "app/commands/main_commands.h"
#include "app/commands/menu_commands.h"
#include "app/file_commands.h"
#include "app/main_routine.h"
#include "app/object_list_window.h"
#include "model/journal.h"
#include "model/object.h"
#include "operations/selection_ops.h"
#include "views/display_toggles.h"
#include "views/editing_modes.h"
#include "views/editor_state.h"
#include "views/view_drawing.h"
#include "views/view_geometry.h"

namespace {

// Turns main-window events into editor commands. Mouse events go to the current editing mode.
// Gadget events go first through the mode table, then through a switch of toggle and action
// gadgets. Keys, wheel, drops and menu choices go to their own dispatchers. Toggle gadgets read
// their new state back from the toolkit instead of flipping a stored value, so each setting
// matches what its gadget shows.
struct mode_gadget {
  int16_t gadget, mode;
};

constexpr mode_gadget mode_gadgets[] = {
    {gadget_add_vertex, mode_add_vertex},         {gadget_delete_vertex, mode_delete_vertex},
    {gadget_select_vertex, mode_select_vertex},   {gadget_drag_vertex, mode_move_vertex},
    {gadget_add_poly, mode_add_poly},             {gadget_add_triangle, mode_add_triangle},
    {gadget_add_quad, mode_add_quad},             {gadget_add_line, mode_add_line},
    {gadget_delete_poly, mode_delete_poly},       {gadget_delete_triangle, mode_delete_triangle},
    {gadget_delete_quad, mode_delete_quad},       {gadget_delete_line, mode_delete_line},
    {gadget_stretch, mode_stretch},               {gadget_move_selection, mode_move_selection},
    {gadget_scale, mode_scale},                   {gadget_rotate, mode_rotate},
    {gadget_area_select, mode_area_select},       {gadget_area_deselect, mode_area_deselect},
    {gadget_zoom_box, mode_area_zoom},            {gadget_zoom_click, mode_click_zoom},
    {gadget_weld, mode_merge_nearest},            {gadget_distance_tool, mode_distance_tool},
};

// Linear search; a true result stops run_gadget_command, so a gadget listed here never reaches its
// switch.
bool run_mode_gadget(int id) {
  for (const mode_gadget& g : mode_gadgets) {
    if (g.gadget != id) continue;
    set_mode(g.mode);
    return true;
  }
  return false;
}

int gadget_state(int id) { return ui_get_state(editor.main_window, id); }

void set_bothsides(int on) {
  // Any nonzero gadget state counts as on, and the change is echoed to the console.
  view_settings.bothsides = on ? 1 : 0;
  ui_console_printf(editor.console, "bothsides %s\n", on ? "ON" : "OFF");
}

}  // namespace

void run_gadget_command(int id) {
  if (run_mode_gadget(id)) return;
  object* obj = object_list.current_object;
  switch (id) {
    case gadget_paint: color_selection(); break;
    // View numbers: 1 front, 2 top, 3 side, the same as the f, t and s keys.
    case gadget_front: set_view(1); break;
    case gadget_side: set_view(3); break;
    case gadget_top: set_view(2); break;
    // The toggle gadgets pass their current toolkit state, so the setting always equals the
    // gadget's look.
    case gadget_depth_view: set_depth_view(gadget_state(id)); break;
    // Undo and redo act on the object that was current when the gadget was pressed.
    case gadget_undo: undo(obj); break;
    case gadget_grid_on: set_grid_on(gadget_state(id)); break;
    case gadget_grid_snap: set_grid_snap(gadget_state(id)); break;
    case gadget_choose_color: choose_color(); break;
    case gadget_both_sides: set_bothsides(gadget_state(id)); break;
    case gadget_redo: redo(obj); break;
    default: break;
  }
}

int16_t main_window_callback(ui_event* e) {
  // Without an event or a current object every event is dropped, close and resize included.
  if (!e || !object_list.current_object) return 0;
  switch (e->kind) {
    case ev_mouse_move: mode_mouse_move(e); break;
    case ev_button_down: mode_button_down(e); break;
    case ev_button_up: mode_button_up(e); break;
    case ev_gadget: run_gadget_command(e->gadget_id); break;
    case ev_key: run_key_command(e->key); break;
    // The wheel amount arrives in the event's key field.
    case ev_wheel: zoom_wheel(e->key); break;
    case ev_drop: load_mesh_path(e->text); break;
    case ev_menu: run_menu_command(e->menu, e->item, e->checked); break;
    case ev_resize: layout_view(); break;
    case ev_refresh:
      // The expose of the newly shown window came after start-up drew it.
      if (!view_state.drawn) redraw_view();
      break;
    case ev_close: quit_command(); break;
    default: break;
  }
  // Whatever a click, key, gadget or menu changed, the current object's row
  // shows its counts (one row: cheap).
  if (e->kind == ev_button_down || e->kind == ev_button_up || e->kind == ev_gadget || e->kind == ev_key ||
      e->kind == ev_menu)
    refresh_object_list(1);
  // The callback returns 0 for every event.
  return 0;
}
