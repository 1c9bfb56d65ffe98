// Key dispatch: a waiting mode prefix sends the key to the two-key table;
// otherwise the single-key table applies and unknown keys do nothing.
#include "app/commands/keyboard_commands.h"

#include <cstdio>

#include "app/file_commands.h"
#include "app/main_routine.h"
#include "app/object_list_window.h"
#include "app/operation_requesters.h"
#include "app/preview_window.h"
#include "model/check.h"
#include "model/core_state.h"
#include "model/journal.h"
#include "model/object.h"
#include "model/selection.h"
#include "operations/reshape.h"
#include "operations/selection_ops.h"
#include "operations/transforms.h"
#include "views/crosshair.h"
#include "views/display_toggles.h"
#include "views/editing_modes.h"
#include "views/editor_state.h"
#include "views/view_drawing.h"
#include "views/view_geometry.h"

// Routes each key of the main window to a command through constant tables. A key that begins a
// two-key mode command is remembered in the shared keyboard record. The next key is then looked up
// together with it in the mode table. Arrow keys pan the view, and any other key goes to the
// single-key table. The pending prefix is the only state kept between keys. Two debug dumps write
// the current object's fields to standard output and a few counts to the console.
keyboard_record keyboard;

// Drops a pending prefix, so the next key is read as a single-key command.
void reset_keyboard_state() { keyboard = keyboard_record{}; }

namespace {

// One two-key command: first is the prefix key and second the key after it. text is echoed to the
// console, and mode and gadget are passed together so the matching mode gadget is selected as
// well.
struct mode_key {
  char first, second;
  const char* text;
  int mode, gadget;
};

constexpr mode_key mode_keys[] = {
    {'v', 'a', "Add.\n", mode_add_vertex, gadget_add_vertex},
    {'v', 'd', "Delete.\n", mode_delete_vertex, gadget_delete_vertex},
    {'v', 's', "Select.\n", mode_select_vertex, gadget_select_vertex},
    {'v', 'm', "Move.\n", mode_move_vertex, gadget_drag_vertex},
    {'a', 's', "Select.\n", mode_area_select, gadget_area_select},
    {'a', 'd', "Deselect.\n", mode_area_deselect, gadget_area_deselect},
    {'a', 'z', "Zoom Into.\n", mode_area_zoom, gadget_zoom_box},
    {'l', 'a', "Add.\n", mode_add_line, gadget_add_line},
    {'l', 'd', "Delete.\n", mode_delete_line, gadget_delete_line},
    {'3', 'a', "Add.\n", mode_add_triangle, gadget_add_triangle},
    {'3', 'd', "Delete.\n", mode_delete_triangle, gadget_delete_triangle},
    {'4', 'a', "Add.\n", mode_add_quad, gadget_add_quad},
    {'4', 'd', "Delete.\n", mode_delete_quad, gadget_delete_quad},
    {'p', 'a', "Add.\n", mode_add_poly, gadget_add_poly},
    {'p', 'd', "Delete.\n", mode_delete_poly, gadget_delete_poly},
};

struct prefix_key {
  char key;
  const char* text;
};

// Keys that start a two-key command, each with the prompt shown while the second key is awaited; a
// first key of mode_keys missing from here could never reach its entries.
constexpr prefix_key prefix_keys[] = {
    {'3', "Poly3:"}, {'4', "Poly4:"}, {'a', "Area:"}, {'l', "Line:"}, {'p', "Poly:"}, {'v', "Vertex:"},
};

// A second key that is not in the table still ends the prefix and prints "<unknown key>": 'v' then
// 'x' sets no mode.
void run_mode_key(int first, int second) {
  for (const mode_key& k : mode_keys) {
    if (k.first != first || k.second != second) continue;
    ui_console_print(editor.console, k.text);
    select_mode_with_gadget(k.mode, k.gadget);
    return;
  }
  ui_console_print(editor.console, "<unknown key>\n");
}

// Tried before the single-key table, so these six keys never run a single-key command.
bool start_prefix(int key) {
  for (const prefix_key& p : prefix_keys) {
    if (p.key != key) continue;
    keyboard.mode_prefix = static_cast<int16_t>(key);
    ui_console_print(editor.console, p.text);
    return true;
  }
  return false;
}

void show_all_again() {
  project_object(object_list.current_object);
  redraw_view();
}

// The crosshair is taken off while the selection is deleted, and drawn again only when the
// crosshair setting is on.
void delete_selection_key() {
  hide_crosshair();
  delete_selection();
  if (view_settings.crosshair) show_crosshair();
}

// Escape toggles: with anything selected it clears the selection, otherwise it selects everything.
void escape_key() {
  if (any_selected())
    deselect_all();
  else
    select_all();
}

void check_key() {
  ui_console_print(editor.console, "checking..\n");
  check_object();
}

// The view's depth coordinate of the selection (else of every vertex) to 0.
void flatten_key() { flatten_vertices(view_state.d.axis); }

void zoom_fit_key() {
  // Fits the selection when there is one, else the whole object, then reprojects and redraws.
  zoom_fit(any_selected() ? zoom_selection : zoom_all);
  show_all_again();
}

void next_object_key() {
  object* cur = object_list.current_object;
  // Steps to the next object in the list. After the last object, or with no current object, it
  // wraps to the first. With a single object nothing switches, but the view is still reprojected
  // and redrawn.
  object* next = cur && cur->next ? cur->next : object_list.first_object;
  if (next && next != cur) set_current_object(next);
  show_all_again();
}

void debug_key() {
  // Toggles between exactly 0 and 1, whatever nonzero value was stored before.
  view_settings.debug = view_settings.debug ? 0 : 1;
  ui_console_printf(editor.console, "Debug mode: %d\n", view_settings.debug);
}

void undo_key() { undo(object_list.current_object); }
void redo_key() { redo(object_list.current_object); }
void redraw_key() { redraw_view(); }
void coords_key() { set_show_coords(!view_settings.show_coords); }
void depth_key() { set_depth_view(!view_state.depth_view); }
void snap_key() { set_grid_snap(!view_settings.grid_snap); }
void grid_key() { set_grid_on(!view_settings.grid_on); }
void crosshair_key() { set_crosshair(!view_settings.crosshair); }
void zoom_out_key() { zoom_step(zoom_out); }
void zoom_in_key() { zoom_step(zoom_in); }
// View numbers: 1 front, 2 top, 3 side, the same numbers the view gadgets pass to set_view.
void front_key() { select_view_with_gadget(1, gadget_front); }
void top_key() { select_view_with_gadget(2, gadget_top); }
void side_key() { select_view_with_gadget(3, gadget_side); }
void move_mode_key() { select_mode_with_gadget(mode_move_selection, gadget_move_selection); }
void rotate_mode_key() { select_mode_with_gadget(mode_rotate, gadget_rotate); }
void object_list_key() { toggle_object_list(); }
void save_key() { save_mesh_file(ft_nff, 0); }
void load_key() { load_mesh_file(ft_nff); }
void preview_key() { toggle_preview(); }

struct single_key {
  int key;
  void (*command)();  // nullptr: the command arrives with a later operation
};

// Searched in order and the first match runs, so a key listed twice reaches only its first entry.
// Some commands have two keys: backspace and 'E' both delete the selection, and 'u' and Ctrl-Z
// both undo.
constexpr single_key single_keys[] = {
    {key_backspace, delete_selection_key}, {'E', delete_selection_key}, {key_escape, escape_key},
    {' ', redraw_key},                     {'!', check_key},            {'#', square_edges},
    {'@', flatten_key},                    {'.', zoom_fit_key},         {'j', zoom_fit_key},
    {'C', add_center_vertex},              {'c', coords_key},           {'F', depth_key},
    {'G', snap_key},                       {'g', grid_key},             {'M', open_move_requester},
    {'R', toggle_display_dtool},           {'U', redo_key},             {'u', undo_key},
    {'Y', print_vertex_dump},              {'Z', zoom_out_key},         {'z', zoom_in_key},
    {'f', front_key},                      {'t', top_key},              {'s', side_key},
    {'i', print_debug_summary},            {'m', move_mode_key},        {'r', rotate_mode_key},
    {'n', next_object_key},                {'o', object_list_key},      {'q', quit_command},
    {'x', crosshair_key},                  {'y', debug_key},
    // The keys of today's programs, beside the classic ones.
    {key_ctrl('Z'), undo_key},             {key_ctrl('Y'), redo_key},
    {key_ctrl('S'), save_key},             {key_ctrl('O'), load_key},
    {key_ctrl('Q'), quit_command},         {'P', preview_key},
};

void run_single_key(int key) {
  // Arrow keys are recognised as the range key_up to key_right, which relies on those codes being
  // consecutive; the key itself gives pan_view the direction.
  if (key >= key_up && key <= key_right) {
    pan_view(key);
    return;
  }
  if (start_prefix(key)) return;
  for (const single_key& k : single_keys) {
    if (k.key != key) continue;
    if (k.command) k.command();
    return;
  }
}

}  // namespace

void run_key_command(int key) {
  // The prefix is cleared before the second key is handled, so every key after a prefix is taken
  // by the mode table, whether it matches or not; a key cannot start a new prefix right after one.
  if (keyboard.mode_prefix) {
    const int first = keyboard.mode_prefix;
    keyboard.mode_prefix = 0;
    run_mode_key(first, key);
    return;
  }
  run_single_key(key);
}

void print_debug_summary() {
  const object* obj = object_list.current_object;
  // Nothing is printed without a current object; the journal buffer sizes and pointers are shown
  // only while undo is active.
  if (!obj) return;
  std::printf("Flags: debug %d grid_on %d copy_made %d working %d\n", view_settings.debug, view_settings.grid_on,
              core_state.copy_made, view_state.working);
  std::printf("Current Object: undo_active %d\n", obj->undo_active);
  std::printf("\tvertex_max %d\n", obj->vertex_max);
  std::printf("\tvertex %p, poly %p\n", static_cast<void*>(obj->vertex), static_cast<void*>(obj->poly));
  std::printf("\tvertices %d, polys %d\n", obj->vertices, obj->polys);
  if (obj->undo_active) {
    std::printf("\taction_bufsize %d operation_bufsize %d\n", obj->action_bufsize, obj->operation_bufsize);
    std::printf("\taction %p operation %p\n", static_cast<void*>(obj->action), static_cast<void*>(obj->operation));
  }
  // Flushes so the standard-output dump is complete before the console lines are written.
  std::fflush(stdout);
  ui_console_printf(editor.console, "Current Object: name %s, undo_active %d, ", obj->name, obj->undo_active);
  ui_console_printf(editor.console, " vertex_max %d\n", obj->vertex_max);
  ui_console_printf(editor.console, "%d verts selected\n", count_selected());
}

void print_vertex_dump() {
  const object* obj = object_list.current_object;
  if (!obj) return;
  std::printf("\n");
  // One line per vertex of the array, giving its index and address.
  for (int i = 0; i < obj->vertices; ++i) {
    const vertex* v = &obj->vertex[i];
    std::printf("v %d vp %p", i, static_cast<const void*>(v));
    if (i > 0) std::printf(" diff %d", static_cast<int>(v - (v - 1)));
    std::printf("\n");
  }
  std::fflush(stdout);
}
