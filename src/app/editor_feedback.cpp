// The editor's side of the core's feedback record and of the views' hooks. Colours of single
// elements come from the settings: drawing in the background colour wipes.
#include "app/editor_feedback.h"

#include "app/autosave.h"
#include "app/main_routine.h"
#include "app/message_requesters.h"
#include "app/object_list_window.h"
#include "model/feedback.h"
#include "model/object.h"
#include "views/editor_state.h"
#include "views/main_window_ids.h"
#include "views/view_drawing.h"
#include "views/view_geometry.h"
#include "views/view_hooks.h"
#include "views/view_state.h"

namespace {

void console_text(const char* text) { ui_console_printf(editor.console, "%s", text); }

void vertex_changed(vertex* v, element_change change) {
  switch (change) {
    case change_added: draw_vertex_mark(v, view_settings.vert_color); break;
    case change_removed: draw_vertex_mark(v, view_settings.bg_color); break;
    case change_moved: project_vertex(v); break;
    case change_selected: draw_selection_box(v); break;
    case change_released: distance_tool_release_vertex(v); break;
  }
}

void line_changed(line* l, element_change change) {
  if (change == change_added) draw_line_element(l, view_settings.line_color);
  if (change == change_removed) draw_line_element(l, view_settings.bg_color);
}

void poly_changed(poly* p, element_change change) {
  if (change == change_added) draw_poly_outline(p, view_settings.poly_color);
  if (change == change_removed) draw_poly_outline(p, view_settings.bg_color);
}

// Which way polys face shows only with poly normals or hidden back faces.
void object_changed(int facing_only) {
  if (facing_only && !view_settings.pnorm_show && !view_state.hide_back) return;
  redraw_view();
}

// Switching to an object the view would not show at all fits the view to
// it, and the object list shows its row.
void current_object_changed() {
  update_title();
  const object* obj = object_list.current_object;
  if (editor.main_window && wholly_off_view(obj)) zoom_fit(zoom_all);
  keep_current_row_visible();
  if (editor.main_window && obj)
    ui_check_menu_item(editor.main_window, menu_display, display_item::undo, obj->undo_active);
}

void current_counts_changed() { refresh_object_list(1); }

void alert(const char* text) { ui_message(editor.main_window, "%s", text); }
// The program ends: what the recovery files lack is written first, and they
// stay for the next start.
void journal_fatal(const char* text) {
  save_work_before_exit();
  request_quit("%s", text);
}

}  // namespace

void fill_editor_callbacks() {
  feedback = feedback_record{
      .console_text = console_text,
      .progress = show_progress,
      .vertex_changed = vertex_changed,
      .line_changed = line_changed,
      .poly_changed = poly_changed,
      .object_moved = project_object,
      .object_changed = object_changed,
      .object_list_changed = refresh_object_list,
      .current_object_changed = current_object_changed,
      .alert = alert,
      .journal_fatal = journal_fatal,
      .ask_overflow = warn_overflow,
  };
  view_hooks = view_hooks_record{.current_counts_changed = current_counts_changed};
}
