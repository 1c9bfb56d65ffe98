// The clipboard commands of the Edit menu.
#include "app/commands/clipboard_commands.h"

#include "app/object_list_window.h"
#include "model/journal.h"
#include "model/journal_room.h"
#include "model/object.h"
#include "operations/selection_ops.h"
#include "views/editor_state.h"
#include "views/view_drawing.h"
#include "views/view_geometry.h"

namespace {

constexpr const char* clipboard_name = "clipboard";

// The freshly made object replaces the old clipboard object.
// Deleting the old one may make another object current; that one is shown.
void keep_as_clipboard(object* made) {
  if (made) {
    object* const was_current = object_list.current_object;
    if (object* old = find_object(clipboard_name)) delete_object(old);
    set_object_name(made, clipboard_name);
    if (object_list.current_object != was_current) {
      project_object(object_list.current_object);
      redraw_view();
    }
  }
  refresh_object_list(0);
}

}  // namespace

void clipboard_cut() { keep_as_clipboard(cut_selection_to_object()); }

void clipboard_copy() { keep_as_clipboard(copy_selection_to_object()); }

// The whole clipboard object is journalled as additions, so its size is known
// before anything changes: too big for the journal asks the user first.
void clipboard_paste() {
  object* clip = find_object(clipboard_name);
  object* obj = object_list.current_object;
  if (!clip || !obj) return;
  const object_handle target = hold_object(obj);
  obj = journal_room(obj, {.add_vertices = clip->vertices, .add_polys = clip->polys, .add_lines = clip->lines});
  if (!obj) {
    if (held_current_object(target)) ui_console_print(editor.console, "Paste canceled.\n");
    return;
  }
  clip = find_object(clipboard_name);  // a wait may have replaced or deleted it
  if (!clip) return;
  begin_operation(obj);
  append_object(obj, clip, 1);
  end_operation(obj);
  project_object(obj);
  redraw_view();
}
