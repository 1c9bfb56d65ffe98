// The two settings requesters. Both open without waiting and stay beside the
// main window; their fields are filled from the settings at every opening.
#include "app/options_requesters.h"

#include <algorithm>
#include <cstdint>

#include "app/requester_keys.h"
#include "app/autosave.h"
#include "app/settings.h"
#include "model/core_settings.h"
#include "model/vertex_limit.h"
#include "toolkit/toolkit.h"
#include "views/editor_state.h"
#include "views/view_drawing.h"

namespace {

// A field's value within what its setting holds: 40000 typed for a 16-bit
// setting is kept as 32767, never wrapped to a negative size.
int16_t int16_field(ui_window* w, int id, int32_t least = INT16_MIN) {
  return static_cast<int16_t>(std::clamp<int32_t>(ui_get_long(w, id), least, INT16_MAX));
}

void fill_disp_options(ui_window* w) {
  ui_set_float(w, dp_vgrid_x, view_settings.vgrid_x);
  ui_set_float(w, dp_vgrid_y, view_settings.vgrid_y);
  ui_set_float(w, dp_sgrid_x, view_settings.sgrid_x);
  ui_set_float(w, dp_sgrid_y, view_settings.sgrid_y);
  ui_set_state(w, dp_grid_dots, view_settings.grid_lines ? 0 : 1);
  if (view_settings.show_move_as >= 1 && view_settings.show_move_as <= 3)
    ui_set_state(w, dp_move_verts + view_settings.show_move_as - 1, 1);
  ui_set_long(w, dp_lt_verts, view_settings.lt_verts);
  ui_set_float(w, dp_pnorm_length, view_settings.pnorm_length);
  ui_set_long(w, dp_display_depth, settings.display_depth);
}

void apply_disp_options(ui_window* w) {
  view_settings.vgrid_x = ui_get_float(w, dp_vgrid_x);
  view_settings.vgrid_y = ui_get_float(w, dp_vgrid_y);
  view_settings.sgrid_x = ui_get_float(w, dp_sgrid_x);
  view_settings.sgrid_y = ui_get_float(w, dp_sgrid_y);
  view_settings.grid_lines = ui_get_state(w, dp_grid_dots) ? 0 : 1;
  if (ui_get_state(w, dp_move_some)) view_settings.show_move_as = 3;
  else if (ui_get_state(w, dp_move_edges)) view_settings.show_move_as = 2;
  else if (ui_get_state(w, dp_move_verts)) view_settings.show_move_as = 1;
  view_settings.lt_verts = int16_field(w, dp_lt_verts);  // the options file keeps it in 16 bits
  view_settings.pnorm_length = ui_get_float(w, dp_pnorm_length);
  settings.display_depth = int16_field(w, dp_display_depth, 0);
  // The grid lies beneath the scene: a new spacing or style takes a redraw.
  if (view_settings.grid_on) redraw_view();
}

// What differs between the two settings requesters: their gadgets for
// apply and cancel, the Return focus chain (its last field applies) and how
// they store their fields.
struct settings_requester {
  int apply_id, cancel_id;
  const int* chain;
  int chain_length;
  void (*apply)(ui_window*);
};

void apply_and_close(const settings_requester& r, ui_window* w) {
  r.apply(w);
  ui_close_window(w);
}

void handle_settings_event(const settings_requester& r, const ui_event* e) {
  ui_window* w = e->window;
  switch (e->kind) {
    case ev_gadget:
      if (e->gadget_id == r.apply_id) apply_and_close(r, w);
      else if (e->gadget_id == r.cancel_id) ui_close_window(w);
      break;
    case ev_text_done:
      if (return_applies(w, r.chain, r.chain_length, e->gadget_id)) apply_and_close(r, w);
      break;
    case ev_close: ui_close_window(w); break;
    default: break;
  }
}

const int disp_chain[] = {dp_vgrid_x, dp_vgrid_y, dp_sgrid_x, dp_sgrid_y, dp_lt_verts, dp_display_depth};
const settings_requester disp_options = {dp_apply, dp_cancel, disp_chain, 6, apply_disp_options};

int16_t disp_options_callback(ui_event* e) {
  handle_settings_event(disp_options, e);
  return 0;
}

void fill_more_options(ui_window* w) {
  ui_set_state(w, view_settings.rot_free ? mo_rot_free : mo_rot_step, 1);
  ui_set_long(w, mo_rot_degrees, view_settings.rot_degrees);
  ui_set_state(w, view_settings.scale_free ? mo_scale_free : mo_scale_step_on, 1);
  ui_set_long(w, mo_scale_step, view_settings.scale_step);
  ui_set_state(w, core_settings.center_mode == 1 ? mo_center_box : mo_center_average, 1);
  ui_set_state(w, mo_assume_poly, core_settings.assume_poly ? 1 : 0);
  ui_set_state(w, mo_default_undo, core_settings.default_undo ? 1 : 0);
  ui_set_long(w, mo_action_buf, core_settings.action_buf);
  ui_set_long(w, mo_operation_buf, core_settings.operation_buf);
  ui_set_long(w, mo_max_vertices, max_vertices());
  ui_set_long(w, mo_autosave, settings.autosave_seconds);
}

void apply_more_options(ui_window* w) {
  view_settings.rot_free = static_cast<uint8_t>(ui_get_state(w, mo_rot_free));
  view_settings.rot_degrees = int16_field(w, mo_rot_degrees);
  view_settings.scale_free = static_cast<uint8_t>(ui_get_state(w, mo_scale_free));
  view_settings.scale_step = int16_field(w, mo_scale_step);
  core_settings.center_mode = ui_get_state(w, mo_center_box) ? 1 : 2;
  core_settings.assume_poly = static_cast<uint8_t>(ui_get_state(w, mo_assume_poly));
  core_settings.default_undo = static_cast<uint8_t>(ui_get_state(w, mo_default_undo));
  core_settings.action_buf = int16_field(w, mo_action_buf, 0);
  core_settings.operation_buf = int16_field(w, mo_operation_buf, 0);
  set_max_vertices(ui_get_long(w, mo_max_vertices));
  settings.autosave_seconds = clamp_autosave_seconds(ui_get_long(w, mo_autosave));
}

const int more_chain[] = {mo_rot_degrees, mo_scale_step, mo_action_buf, mo_operation_buf};
const settings_requester more_options = {mo_apply, mo_cancel, more_chain, 4, apply_more_options};

int16_t more_options_callback(ui_event* e) {
  // The vertex limit and the autosave interval sit below the chain's last
  // field and apply like it.
  if (e->kind == ev_text_done && (e->gadget_id == mo_max_vertices || e->gadget_id == mo_autosave))
    apply_and_close(more_options, e->window);
  else
    handle_settings_event(more_options, e);
  return 0;
}

void open_settings_requester(const char* name, ui_callback cb, void (*fill)(ui_window*)) {
  ui_window* w = ui_find_window(editor.display, name);
  if (!w) return;
  ui_set_callback(w, cb);
  fill(w);
  ui_open_window(w, editor.screen);
}

}  // namespace

void open_disp_options() { open_settings_requester("disp_options", disp_options_callback, fill_disp_options); }
void open_more_options() { open_settings_requester("more_options", more_options_callback, fill_more_options); }
