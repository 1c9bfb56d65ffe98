// Callbacks of the operation requesters. A requester is closed before its
// operation runs, so a modal overflow warning raised by the operation cannot
// deliver a second apply to it.
#include "app/operation_requesters.h"

#include "app/requester_keys.h"
#include "operations/extrude.h"
#include "operations/flip_swap.h"
#include "operations/spin.h"
#include "operations/stellate.h"
#include "operations/tesselate.h"
#include "operations/transforms.h"
#include "toolkit/toolkit.h"
#include "views/editor_state.h"
#include "views/view_state.h"

// The radio choices shared by every requester: read_choices writes them at each apply and
// show_choices shows them at the next opening.
requester_choices choices;

// Assigning a default-built record puts every choice back to its in-class start value, for example
// stellate_direction to 1.
void reset_requester_choices() { choices = requester_choices{}; }

namespace {

// A radio gadget and the choice value it stands for.
struct radio_option {
  // When the gadget is on, value is what gets stored in the group's choice field.
  int gadget, value;
};

struct radio_group {
  // A member pointer into requester_choices lets one loop read and write any choice field.
  int requester_choices::*choice;
  radio_option options[6];
  int count;
};

// A requester with an apply and a cancel button, radio groups and its fields
// in Return order (Return on the last applies).
struct choice_requester {
  const char* name;
  int apply_id, cancel_id;
  radio_group groups[2];
  int group_count;
  void (*run)(ui_window* w);  // reads the fields and runs the operation
  // Fields in Return order; chain_length says how many of the two entries are used.
  int chain[2];
  int chain_length;
};

// Only turns on the gadget whose value equals the stored choice; no gadget is turned off here, and
// a stored value matching no option turns none on.
void show_choices(ui_window* w, const choice_requester& r) {
  for (int g = 0; g < r.group_count; ++g)
    for (int i = 0; i < r.groups[g].count; ++i)
      if (choices.*r.groups[g].choice == r.groups[g].options[i].value)
        ui_set_state(w, r.groups[g].options[i].gadget, 1);
}

// Each option whose gadget is on writes its value, so with several on the last in option order
// wins; with none on, the choice keeps its old value.
void read_choices(ui_window* w, const choice_requester& r) {
  for (int g = 0; g < r.group_count; ++g)
    for (int i = 0; i < r.groups[g].count; ++i)
      if (ui_get_state(w, r.groups[g].options[i].gadget))
        choices.*r.groups[g].choice = r.groups[g].options[i].value;
}

void handle_choice_event(const choice_requester& r, const ui_event* e) {
  ui_window* w = e->window;
  // Return counts as apply only in a field of the chain, as return_applies decides for the gadget
  // that ended.
  const bool applies = (e->kind == ev_gadget && e->gadget_id == r.apply_id) ||
                       (e->kind == ev_text_done && return_applies(w, r.chain, r.chain_length, e->gadget_id));
  // The close box and Cancel close without reading the radio gadgets, so the stored choices stay
  // as they were.
  if (e->kind == ev_close || (e->kind == ev_gadget && e->gadget_id == r.cancel_id)) {
    ui_close_window(w);
  } else if (applies) {
    // The choices are stored before the window closes and before run, which reads them from
    // choices.
    read_choices(w, r);
    ui_close_window(w);
    r.run(w);
  }
}

// Opens a requester by name with its callback; one already open comes to
// the front instead.
ui_window* open_with(const char* name, ui_callback cb) {
  // A name with no window gives nullptr, and so does an already open requester once raised; either
  // way the caller neither refills nor reopens it.
  ui_window* w = ui_find_window(editor.display, name);
  if (!w) return nullptr;
  ui_set_callback(w, cb);
  if (ui_window_is_open(w)) {
    ui_raise_window(w);
    return nullptr;
  }
  return w;
}

void run_stellate(ui_window* w) {
  stellate_command(ui_get_float(w, st_height), choices.stellate_radius, choices.stellate_direction);
}
void run_extrude(ui_window* w) {
  // The view's d axis is passed as well.
  extrude_command(ui_get_float(w, ex_distance), choices.extrude_direction, choices.extrude_walls,
                  view_state.d.axis);
}
void run_flip_swap(ui_window*) { flip_swap_command(choices.flip_swap, choices.flip_swap_centre); }
// spin_variant is never passed: the spin uses only the turns, the step count and the v axis.
void run_spin(ui_window* w) { spin_command(ui_get_float(w, sp_turns), ui_get_long(w, sp_steps), view_state.v.axis); }

const choice_requester stellate_requester = {
    "stellate", st_apply, st_cancel,
    {{&requester_choices::stellate_direction, {{st_normal, stellate_normal}, {st_radial, stellate_radial}}, 2},
     {&requester_choices::stellate_radius,
      {{st_from_face, stellate_own_radius}, {st_from_mean, stellate_mean_radius}}, 2}},
    2, run_stellate, {st_height}, 1};
// Extrude's direction values run from 1 (depth) to 3 (radial in the view plane), and its walls
// from 0 (open) to 2 (all).
const choice_requester extrude_requester = {
    "extrude", ex_apply, ex_cancel,
    {{&requester_choices::extrude_direction,
      {{ex_depth, extrude_depth}, {ex_radial, extrude_radial}, {ex_radial_flat, extrude_radial_flat}}, 3},
     {&requester_choices::extrude_walls,
      {{ex_walls_all, walls_all}, {ex_walls_outline, walls_outline}, {ex_walls_open, walls_open}}, 3}},
    2, run_extrude, {ex_distance}, 1};
// The flip or swap choice is the gadget's own number (1..6).
const choice_requester flip_swap_requester = {
    "flip_swap", fs_apply, fs_cancel,
    {{&requester_choices::flip_swap,
      {{fs_flip_x, fs_flip_x}, {fs_flip_y, fs_flip_y}, {fs_flip_z, fs_flip_z},
       {fs_swap_xy, fs_swap_xy}, {fs_swap_xz, fs_swap_xz}, {fs_swap_yz, fs_swap_yz}}, 6},
     {&requester_choices::flip_swap_centre, {{fs_about_origin, about_origin}, {fs_about_centre, about_center}}, 2}},
    2, run_flip_swap, {}, 0};
const choice_requester spin_requester = {
    "spin", sp_apply, sp_cancel, {{&requester_choices::spin_variant, {{sp_one, 1}, {sp_two, 2}}, 2}}, 1,
    run_spin, {sp_turns, sp_steps}, 2};

// The requester is a template argument, so each one gets its own plain callback function that
// needs no extra context.
template <const choice_requester& r>
int16_t choice_callback(ui_event* e) {
  handle_choice_event(r, e);
  return 0;
}

template <const choice_requester& r>
void open_choice_requester() {
  ui_window* w = open_with(r.name, choice_callback<r>);
  if (!w) return;
  // The radio gadgets are set from the stored choices before the window opens.
  show_choices(w, r);
  ui_open_window(w, editor.screen);
}

// ---- "move": Return walks the offsets; the last one applies.

void apply_move(ui_window* w) {
  // The offsets are read before the window closes.
  const vec3 offset{ui_get_float(w, move_x), ui_get_float(w, move_y), ui_get_float(w, move_z)};
  ui_close_window(w);
  move_selection(offset);
}

int16_t move_callback(ui_event* e) {
  ui_window* w = e->window;
  switch (e->kind) {
    case ev_gadget:
      if (e->gadget_id == move_apply) apply_move(w);
      else if (e->gadget_id == move_close) ui_close_window(w);
      break;
    case ev_text_done:
      // The ids are consecutive, so Return in x moves to y and in y moves to z.
      if (e->gadget_id == move_x || e->gadget_id == move_y) ui_activate_gadget(w, e->gadget_id + 1);
      else if (e->gadget_id == move_z) apply_move(w);
      break;
    case ev_close: ui_close_window(w); break;
    default: break;
  }
  return 0;
}

// ---- "tesselate": any button closes, Apply (or Return) applies first.

void apply_tesselate(ui_window* w) {
  // The frequency is read before the window closes.
  const int f = ui_get_long(w, tesselate_frequency);
  ui_close_window(w);
  tesselate_command(f);
}

int16_t tesselate_callback(ui_event* e) {
  ui_window* w = e->window;
  if (e->kind == ev_gadget) {
    // Any gadget but Apply, the cancel button included, just closes.
    if (e->gadget_id == tesselate_apply) apply_tesselate(w);
    else ui_close_window(w);
  } else if (e->kind == ev_text_done) {
    // Return in the frequency field, the only field, applies.
    apply_tesselate(w);
  } else if (e->kind == ev_close) {
    ui_close_window(w);
  }
  return 0;
}

void open_plain(const char* name, ui_callback cb) {
  // Opens only when open_with found the window and it was closed.
  if (ui_window* w = open_with(name, cb)) ui_open_window(w, editor.screen);
}

}  // namespace

void open_move_requester() { open_plain("move", move_callback); }
void open_stellate_requester() { open_choice_requester<stellate_requester>(); }
void open_extrude_requester() { open_choice_requester<extrude_requester>(); }
void open_flip_swap_requester() { open_choice_requester<flip_swap_requester>(); }
void open_spin_requester() { open_choice_requester<spin_requester>(); }
void open_tesselate_requester() { open_plain("tesselate", tesselate_callback); }
