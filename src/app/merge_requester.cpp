// The "merge_verts" requester: its gadgets show the merge settings; Merge
// stores them and runs merge_vertices, Merge, Cancel and closing end the wait.
#include "app/merge_requester.h"

#include "operations/cleanup.h"
#include "toolkit/toolkit.h"
#include "views/editor_state.h"
#include "views/view_drawing.h"

namespace {

void apply_merge(ui_window* w) {
  core_settings.merge_distance = ui_get_float(w, mv_distance);
  core_settings.merge_connected = static_cast<uint8_t>(ui_get_state(w, mv_connected) ? 1 : 0);
  core_settings.merge_by_grid = static_cast<uint8_t>(ui_get_state(w, mv_by_grid) ? 1 : 0);
  if (merge_vertices(core_settings.merge_by_grid)) redraw_view();
}

int16_t merge_callback(ui_event* e) {
  ui_window* w = e->window;
  if (e->kind == ev_gadget && (e->gadget_id == mv_apply || e->gadget_id == mv_cancel)) {
    // Closed first: the merge may take a while and the requester is done.
    ui_close_window(w);
    if (e->gadget_id == mv_apply) apply_merge(w);
  } else if (e->kind == ev_close) {
    ui_close_window(w);
  }
  return 0;
}

}  // namespace

void open_merge_requester() {
  ui_window* w = ui_find_window(editor.display, "merge_verts");
  if (!w) return;
  ui_set_callback(w, merge_callback);
  ui_set_float(w, mv_distance, core_settings.merge_distance);
  ui_set_state(w, mv_connected, core_settings.merge_connected);
  ui_set_state(w, mv_by_grid, core_settings.merge_by_grid);
  if (ui_open_window(w, editor.screen) != ui_done) return;
  ui_run_modal(w);
}
