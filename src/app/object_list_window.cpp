// The object list window's rows and its callback. Rows 0..2 belong to the
// resource file's buttons; list row i (from list_top) is text row i + 3.
#include "app/object_list_window.h"

#include <cstdio>

#include "app/held_commands.h"
#include "app/main_routine.h"
#include "app/message_requesters.h"
#include "app/object_list_scroll.h"
#include "app/remembered_options.h"
#include "app/window_places.h"
#include "model/journal_room.h"
#include "model/object.h"
#include "operations/selection_ops.h"
#include "toolkit/platform.h"
#include "views/editor_state.h"
#include "views/main_window_ids.h"
#include "views/view_drawing.h"
#include "views/view_geometry.h"

object_list_window_record object_list_window;

// Puts every field back to the record's defaults.
void reset_object_list_window() { object_list_window = object_list_window_record{}; }

namespace {

constexpr int first_list_row = object_list_first_row;

ui_window* list_window() { return ui_find_window(editor.display, "object_list"); }

// The 24-column row text: marker, name cut or padded to 12, two counts.
void format_row(const object* obj, bool current, char* out, size_t size) {
  // Each field has a fixed width (1 + 12 + 5 + 1 + 5 = 24 columns), so the columns line up; a
  // current object "cube" with 8 vertices and 6 polygons shows as ">cube" padded to 13 characters,
  // then "    8     6".
  std::snprintf(out, size, "%c%-12.12s%5d %5d", current ? '>' : ' ', obj->name, obj->vertices, obj->polys);
}

void draw_row(ui_window* w, const object* obj, int row) {
  const bool current = obj == object_list.current_object;
  const ui_color* slots = editor.display->default_colors;
  char text[64];
  format_row(obj, current, text, sizeof text);
  // The current row is drawn inverted: slot 3 on slot 1, where other rows use slot 1 on slot 2.
  ui_set_color(w, current ? slots[3] : slots[1]);
  ui_set_background(w, current ? slots[1] : slots[2]);
  ui_move_cursor(w, 0, row);
  ui_print(w, text);
}

object* object_after(object* start, int steps) {
  object* obj = start;
  // Null when the list ends before `steps` objects have been passed.
  for (int i = 0; obj && i < steps; ++i) obj = obj->next;
  return obj;
}

void show_current_object() {
  project_object(object_list.current_object);
  redraw_view();
}

void click_row(const ui_event* e) {
  const int row = ui_y_row(editor.display, e->y);
  // Rows above the list belong to the buttons; with the list starting at text row 3, a release on
  // row 5 picks the third object from list_top.
  if (row <= first_list_row - 1) return;
  object* obj = object_after(object_list.list_top, row - first_list_row);
  if (!obj || obj == object_list.current_object) return;
  set_current_object(obj);
  show_current_object();
  ui_raise_window(editor.main_window);
}

// The requester waits with every window live: the name goes to the object it
// was asked for, if that is still there, current or not.
void rename_current_object() {
  object* obj = object_list.current_object;
  if (!obj) return;
  const object_handle held = hold_object(obj);
  const std::optional<std::string> name = get_name(obj->name);
  if (!name) return;
  // The pointer taken before the wait may no longer be valid, so the object is looked up again
  // through its handle.
  obj = held_object(held);
  if (!obj) {
    ui_console_print(editor.console, " the object changed while waiting: Canceled.\n");
    return;
  }
  set_object_name(obj, name->c_str());
  refresh_object_list(0);
  update_title();
}

// Deleting loses the object's unsaved changes: ask first, as quitting does.
void delete_current_asking() {
  object* obj = object_list.current_object;
  // A first object without a successor is the only one in the list.
  if (!obj || (obj == object_list.first_object && !obj->next)) return;  // the only object stays
  // A null answer means the user declined or the object stopped being current during the wait.
  if (!unsaved_changes_may_go(obj)) return;
  delete_current_object();
  refresh_object_list(0);
  show_current_object();
}

void scroll_list(int gadget) {
  object* top = object_list.list_top;
  if (!top) return;
  if (gadget == list_scroll_down) {
    if (!top->next) return;
    object_list.list_top = top->next;
  } else {
    // Finds list_top's predecessor by walking from the first object; when list_top is already
    // first, the walk ends on null and nothing scrolls.
    object* before = object_list.first_object;
    while (before && before->next != top) before = before->next;
    if (!before) return;
    object_list.list_top = before;
  }
  refresh_object_list(0);
}

void list_gadget(int id) {
  switch (id) {
    case list_new:
      new_object(500);
      refresh_object_list(0);
      break;
    case list_delete: delete_current_asking(); break;
    case list_duplicate:
      duplicate_object();
      refresh_object_list(0);
      break;
    case list_rename: rename_current_object(); break;
    case list_close: toggle_object_list(); break;
    case list_scroll_down:
    case list_scroll_up: scroll_list(id); break;
    default: break;
  }
}

// The wheel scrolls the list a row per notch, up when turned away.
void wheel_list(int notches) {
  // Each notch is a separate one-row scroll with its own redraw; scrolling stops silently at
  // either end.
  for (int i = 0; i < (notches < 0 ? -notches : notches); ++i)
    scroll_list(notches > 0 ? list_scroll_up : list_scroll_down);
}

int16_t object_list_callback(ui_event* e) {
  // The bar sees each mouse event first, so presses, drags and releases on it never reach
  // click_row; rows are chosen on release, not press.
  if (object_list_bar_mouse(e)) return 0;
  switch (e->kind) {
    case ev_wheel: wheel_list(e->key); break;
    case ev_button_up: click_row(e); break;
    case ev_gadget: list_gadget(e->gadget_id); break;
    case ev_close: toggle_object_list(); break;
    case ev_refresh: refresh_object_list(0); break;
    default: break;
  }
  return 0;
}

}  // namespace

int object_list_rows() {
  ui_window* w = list_window();
  if (!w || editor.display->line_height <= 0) return 0;
  // Rows that fit below the button rows: a client height of 197 and a line height of 20 give 200 /
  // 20 - 3 = 7. The added 3 lets a row short by up to three pixels count; a short window can give
  // zero or less, which callers check.
  return static_cast<int16_t>((w->client_h + 3) / editor.display->line_height - first_list_row);
}

void refresh_object_list(int current_only) {
  if (!object_list_window.object_list_open) return;
  ui_window* w = list_window();
  if (!w || !ui_window_is_open(w)) return;
  const int rows = object_list_rows();
  ui_set_font(w, 1);
  // With current_only set, nothing is cleared and only the current object's row is redrawn, and
  // only if it is in sight; otherwise every row in sight and the bar are drawn afresh.
  if (!current_only && rows > 0) ui_clear_rows(w, first_list_row, rows + first_list_row - 1);
  object* obj = object_list.list_top;
  for (int i = 0; obj && i < rows; ++i, obj = obj->next)
    if (!current_only || obj == object_list.current_object) draw_row(w, obj, i + first_list_row);
  if (!current_only) draw_object_list_bar();
}

void keep_current_row_visible() {
  const int rows = object_list_rows();
  object* current = object_list.current_object;
  if (!object_list_window.object_list_open || rows <= 0 || !current) return;
  int above = 0;  // rows from the list's first object to the current one
  for (object* o = object_list.first_object; o && o != current; o = o->next) ++above;
  int top = 0;
  for (object* o = object_list.first_object; o && o != object_list.list_top; o = o->next) ++top;
  // Scrolls only when the current object is outside rows top .. top + rows - 1.
  if (above >= top && above < top + rows) return;
  // When above the view, the current object becomes the first row; when below, the last. With 7
  // rows, top 0 and the current at 10, list_top becomes object 4.
  object_list.list_top = object_after(object_list.first_object, above < top ? above : above - rows + 1);
  refresh_object_list(0);
}

void toggle_object_list() {
  if (object_list_window.object_list_open) {
    // Places are noted while the window is still open; closing first would lose its position.
    note_window_places();
    ui_close_window(list_window());
    object_list_window.object_list_open = 0;
    update_remembered_options();
  } else {
    ui_window* w = list_window();
    if (!w) return;
    ui_set_callback(w, object_list_callback);
    place_object_list_window(w);
    if (ui_open_window(w, editor.screen) != ui_done) return;
    object_list_window.object_list_open = 1;
    refresh_object_list(0);
  }
  // The Display menu's check mark follows the flag either way, so a failed open leaves it
  // unchecked.
  ui_check_menu_item(editor.main_window, menu_display, display_item::object_list, object_list_window.object_list_open);
}
