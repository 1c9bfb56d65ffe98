// The clipboard commands of the Edit menu.
#include "views/clipboard_commands.h"

#include "app/object_list_window.h"
#include "model/journal.h"
#include "model/object.h"
#include "operations/selection_ops.h"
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

void clipboard_paste() {
  object* clip = find_object(clipboard_name);
  object* obj = object_list.current_object;
  if (!clip || !obj) return;
  begin_operation(obj);
  append_object(obj, clip, 1);
  end_operation(obj);
  project_object(obj);
  redraw_view();
}
