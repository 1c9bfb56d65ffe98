// Openers and callbacks of the generator requesters. Gadget values are read
// only when creating, after the requester has closed; the toolkit keeps them
// between openings, except the two size mode buttons of "create_poly", which
// every opening resets to the edge length.
#include "app/generator_requesters.h"

#include <string>

#include "generators/globe.h"
#include "generators/parametric_solids.h"
#include "generators/polyhedra.h"
#include "model/core_settings.h"
#include "toolkit/toolkit.h"
#include "views/editor_state.h"

generator_requesters_record generator_requesters;

void reset_generator_requesters() { generator_requesters = generator_requesters_record{}; }

namespace {

// What differs between the requesters: the create and cancel gadgets, the
// input gadgets in Return order (Return on the last creates), and how the
// solid is made from the gadgets.
struct creation_requester {
  int create_id, cancel_id;
  const int* chain;
  int chain_length;
  void (*create)(ui_window*);
};

void close_and_create(const creation_requester& r, ui_window* w) {
  ui_close_window(w);
  r.create(w);
}

void handle_creation_event(const creation_requester& r, const ui_event* e) {
  ui_window* w = e->window;
  switch (e->kind) {
    case ev_gadget:
      if (e->gadget_id == r.create_id) close_and_create(r, w);
      else if (e->gadget_id == r.cancel_id) ui_close_window(w);
      break;
    case ev_text_done:
      for (int i = 0; i < r.chain_length; ++i) {
        if (r.chain[i] != e->gadget_id) continue;
        if (i + 1 == r.chain_length) close_and_create(r, w);
        else ui_activate_gadget(w, r.chain[i + 1]);
        break;
      }
      break;
    case ev_close: ui_close_window(w); break;
    default: break;
  }
}

// Opens the requester by name and waits until it closes; nothing happens
// when it is missing or cannot open. prepare() runs once it is open.
void run_creation_requester(const char* name, ui_callback cb, const char* title, void (*prepare)(ui_window*)) {
  ui_window* w = ui_find_window(editor.display, name);
  if (!w) return;
  ui_set_callback(w, cb);
  if (title) ui_set_window_title(w, title);
  if (ui_open_window(w, editor.screen) != ui_done) return;
  if (prepare) prepare(w);
  ui_run_modal(w);
}

// ---- "create_poly": the size and its two modes.

void create_polyhedron(ui_window* w) {
  if (ui_get_state(w, poly_mode_edge)) generator_requesters.size_mode = size_edge;
  if (ui_get_state(w, poly_mode_radius)) generator_requesters.size_mode = size_radius;
  generate_polyhedron(generator_requesters.solid_type, ui_get_float(w, poly_size),
                      generator_requesters.size_mode);
}

// Return in the size field does nothing: only the buttons create.
const creation_requester poly_requester = {poly_create, poly_cancel, nullptr, 0, create_polyhedron};

int16_t poly_callback(ui_event* e) {
  handle_creation_event(poly_requester, e);
  return 0;
}

void reset_size_mode(ui_window* w) {
  ui_set_state(w, poly_mode_edge, 1);
  ui_set_state(w, poly_mode_radius, 0);
}

// ---- "create_globe".
void create_globe(ui_window* w) {
  generate_globe(ui_get_float(w, globe_radius), ui_get_long(w, globe_rings), ui_get_long(w, globe_segments));
}

const int globe_chain[] = {globe_radius, globe_rings, globe_segments};
const creation_requester globe_requester = {globe_create, globe_cancel, globe_chain, 3, create_globe};

int16_t globe_callback(ui_event* e) {
  handle_creation_event(globe_requester, e);
  return 0;
}

// ---- "create_torus".
void create_torus(ui_window* w) {
  generate_torus(ui_get_float(w, torus_major_radius), ui_get_float(w, torus_minor_radius),
                 ui_get_long(w, torus_tube_points), ui_get_long(w, torus_rings));
}

const int torus_chain[] = {torus_major_radius, torus_minor_radius, torus_tube_points, torus_rings};
const creation_requester torus_requester = {torus_create, torus_cancel, torus_chain, 4, create_torus};

int16_t torus_callback(ui_event* e) {
  handle_creation_event(torus_requester, e);
  return 0;
}

// ---- "create_cylinder", also the cone's: caps as fans, as one polygon or
// none.

void create_round_solid(ui_window* w) {
  const cap_kind caps = ui_get_state(w, round_fan_caps)       ? caps_fan
                        : ui_get_state(w, round_polygon_caps) ? caps_polygon
                                                              : caps_off;
  const double radius = ui_get_float(w, round_radius), height = ui_get_float(w, round_height);
  const int32_t segments = ui_get_long(w, round_segments);
  if (generator_requesters.cone)
    generate_cone(radius, height, segments, caps);
  else
    generate_cylinder(radius, height, segments, caps);
}

const int round_chain[] = {round_radius, round_height, round_segments};
const creation_requester round_requester = {round_create, round_cancel, round_chain, 3, create_round_solid};

int16_t round_callback(ui_event* e) {
  handle_creation_event(round_requester, e);
  return 0;
}

void open_round_requester(bool cone) {
  generator_requesters.cone = cone;
  // The window is shared, so the cylinder puts back the title a cone set.
  run_creation_requester("create_cylinder", round_callback, cone ? "Create Cone" : "Create Cylinder", nullptr);
}

// ---- "create_box".
void create_box(ui_window* w) {
  generate_box(ui_get_float(w, box_width), ui_get_float(w, box_height), ui_get_float(w, box_depth));
}

const int box_chain[] = {box_width, box_height, box_depth};
const creation_requester box_requester = {box_create, box_cancel, box_chain, 3, create_box};

int16_t box_callback(ui_event* e) {
  handle_creation_event(box_requester, e);
  return 0;
}

}  // namespace

void open_create_poly(int solid_type) {
  const char* name = solid_name(solid_type);
  if (!name) return;
  generator_requesters.solid_type = solid_type;
  const std::string title = std::string("Create ") + name;
  run_creation_requester("create_poly", poly_callback, title.c_str(), reset_size_mode);
}

void open_create_globe() { run_creation_requester("create_globe", globe_callback, nullptr, nullptr); }
void open_create_torus() { run_creation_requester("create_torus", torus_callback, nullptr, nullptr); }
void open_create_cylinder() { open_round_requester(false); }
void open_create_cone() { open_round_requester(true); }
void open_create_box() { run_creation_requester("create_box", box_callback, nullptr, nullptr); }

namespace {
// ---- "nff_scene".
void choose_tessellation(ui_window* w) {
  core_settings.nff_rings = static_cast<int16_t>(ui_get_long(w, scene_rings));
  core_settings.nff_segments = static_cast<int16_t>(ui_get_long(w, scene_segments));
  generator_requesters.scene_read = true;
}

const int scene_chain[] = {scene_rings, scene_segments};
const creation_requester scene_requester = {scene_read, scene_cancel, scene_chain, 2, choose_tessellation};

int16_t scene_callback(ui_event* e) {
  handle_creation_event(scene_requester, e);
  return 0;
}
}  // namespace

bool ask_scene_tessellation() {
  // Without the requester (a resource file of an older version) the settings stand.
  if (!ui_find_window(editor.display, "nff_scene")) return true;
  generator_requesters.scene_read = false;
  run_creation_requester("nff_scene", scene_callback, nullptr, nullptr);
  return generator_requesters.scene_read;
}
