// The preview window's callback, its drags and keys, and the check whether
// the picture is out of date: a hash over what the picture depends on, taken
// each time the program goes back to wait (far cheaper than drawing).
#include "app/preview_window.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <vector>

#include "model/object.h"
#include "scene/scene_render.h"
#include "toolkit/platform.h"
#include "views/editor_state.h"
#include "views/main_window_ids.h"

// The one record every function here reads and changes: whether the window is open, the view, a
// drag in progress and the signature of the picture last drawn; reset_preview_window replaces it
// whole, so drawn becomes 0 and the next refresh draws.
preview_window_record preview_window;

void reset_preview_window() { preview_window = preview_window_record{}; }

namespace {

// A drag of 100 pixels turns the eye 50 degrees.
constexpr double degrees_per_pixel = 0.5;
// Each arrow key turns 15 degrees; '+' multiplies the zoom by 1.25 and '-' divides by it, so one
// of each gives back the same zoom unless the clamp was reached.
constexpr double key_turn = 15.0, zoom_step = 1.25;

// The window is looked up by name on every call and may be null; refresh_preview and
// toggle_preview check for that.
ui_window* preview() { return ui_find_window(editor.display, "preview"); }

// Mixes whole 64-bit words (a multiply and a rotate each), fast enough to run
// over the largest object every time the program waits.
struct hasher {
  uint64_t h = 0x9e3779b97f4a7c15ull;
  // XOR, multiply, then rotate: the order of the words matters, so hashing a then b gives a
  // different result from b then a.
  void word(uint64_t v) { h = std::rotl((h ^ v) * 0xff51afd7ed558ccdull, 29); }
  void add(double v) {
    uint64_t bits;  // the double's bytes (std::bit_cast is missing from the web build's library)
    // The bit pattern is hashed, not the value, so 0.0 and -0.0 count as different.
    std::memcpy(&bits, &v, sizeof bits);
    word(bits);
  }
  void add(vec3 p) {
    add(p.x);
    add(p.y);
    add(p.z);
  }
};

// With all_objects off, the list holds the current object or nothing; otherwise it holds every
// object in list order. An empty list is still hashed and drawn, because the view and the window
// size count too.
std::vector<const object*> shown_objects() {
  std::vector<const object*> objects;
  if (!preview_window.all_objects) {
    if (object_list.current_object) objects.push_back(object_list.current_object);
    return objects;
  }
  for (const object* obj = object_list.first_object; obj; obj = obj->next) objects.push_back(obj);
  return objects;
}

// Red sits 16 bits up, green 8 and blue lowest, so that a colour fits into one word together with
// the flags.
uint64_t colour_word(rgb c) { return uint64_t{c.red} << 16 | uint64_t{c.green} << 8 | c.blue; }

// Hashes the serial and vertex count, then each vertex's position and flags (so a change of
// selection redraws), then each poly's and line's flags, colour and vertex addresses. Because
// addresses are hashed, rewiring a poly counts as a change, and so does moving the vertex array to
// new memory.
void hash_object(hasher& h, const object* obj) {
  h.word(uint64_t{obj->serial} << 32 | obj->vertices);
  for (int i = 0; i < obj->vertices; ++i) {
    h.add(obj->vertex[i].position);
    h.word(obj->vertex[i].flags);
  }
  for (const poly* p = obj->poly; p; p = p->next) {
    h.word(uint64_t{p->n} << 48 | uint64_t{p->flags} << 32 | colour_word(p->color));
    for (int k = 0; k < p->n; ++k) h.word(reinterpret_cast<uintptr_t>(p->vertices[k]));
  }
  for (const line* l = obj->line; l; l = l->next) {
    h.word(uint64_t{l->flags} << 32 | colour_word(l->color));
    h.word(reinterpret_cast<uintptr_t>(l->a));
    h.word(reinterpret_cast<uintptr_t>(l->b));
  }
}

uint64_t signature(const ui_window* w, const std::vector<const object*>& objects) {
  hasher h;
  const scene_view& v = preview_window.view;
  h.add(v.azimuth);
  h.add(v.elevation);
  h.add(v.zoom);
  // The wireframe bit sits at 40, the width in bits 16 to 31 and the height in the low 16, so
  // resizing the window changes the signature.
  h.word(uint64_t{v.wireframe} << 40 | uint64_t(uint16_t(w->client_w)) << 16 | uint16_t(w->client_h));
  for (const object* obj : objects) hash_object(h, obj);
  // Setting the low bit keeps every signature odd, so none can equal the 0 that drawn holds before
  // a first picture or after redraw_now.
  return h.h | 1;  // never 0, which means "not drawn"
}

void draw_picture(ui_window* w, const std::vector<const object*>& objects) {
  const int top = preview_picture_top();
  depth_picture& pic = preview_window.picture;
  // The picture fills the width and the height below the button row, clamped to 0: with client_h
  // 20 and top 30 the height is 0, not -10. The same picture buffer is reused for each draw.
  render_scene(objects, preview_window.view, w->client_w, std::max(0, w->client_h - top), pic);
  ui_draw_image(w, 0, top, pic.width, pic.height, pic.pixels.data());
}

// Clearing drawn makes the signature comparison in refresh_preview fail, so the window is drawn at
// once even when nothing hashed has changed. ev_refresh needs this.
void redraw_now() {
  preview_window.drawn = 0;
  refresh_preview();
}

// Only the angles and the zoom go back to their defaults; wireframe keeps the user's choice, which
// stays in step with its gadget.
void reset_view() {
  const scene_view fresh;
  scene_view& v = preview_window.view;
  v.azimuth = fresh.azimuth;
  v.elevation = fresh.elevation;
  v.zoom = fresh.zoom;
}

void zoom_by(double factor) {
  scene_view& v = preview_window.view;
  v.zoom = std::clamp(v.zoom * factor, scene_zoom_min, scene_zoom_max);
}

void turn(double azimuth, double elevation) {
  scene_view& v = preview_window.view;
  // std::remainder keeps the azimuth between -180 and 180: 170 + 15 gives -175. The elevation
  // stops at straight above or straight below instead of turning over.
  v.azimuth = std::remainder(v.azimuth + azimuth, 360.0);
  v.elevation = std::clamp(v.elevation + elevation, -90.0, 90.0);
}

// Toggle gadgets are read back into the record. Close returns without a redraw because
// toggle_preview has already closed the window, and unknown ids also skip the redraw.
void preview_gadget_pressed(ui_window* w, int id) {
  switch (id) {
    case preview_all_objects: preview_window.all_objects = static_cast<uint8_t>(ui_get_state(w, id) != 0); break;
    case preview_wireframe: preview_window.view.wireframe = ui_get_state(w, id) != 0; break;
    case preview_reset: reset_view(); break;
    case preview_close: toggle_preview(); return;
    default: return;
  }
  redraw_now();
}

// 'w' and 'a' flip their flag and set the matching gadget, so the check box matches the key.
// Unknown keys return without a redraw.
void preview_key(ui_window* w, int key) {
  switch (key) {
    case '+': case '=': case 'z': zoom_by(zoom_step); break;
    case '-': case 'Z': zoom_by(1.0 / zoom_step); break;
    case 'r': case '0': reset_view(); break;
    case key_left: turn(-key_turn, 0.0); break;
    case key_right: turn(key_turn, 0.0); break;
    case key_up: turn(0.0, key_turn); break;
    case key_down: turn(0.0, -key_turn); break;
    case 'w':
      preview_window.view.wireframe = !preview_window.view.wireframe;
      ui_set_state(w, preview_wireframe, preview_window.view.wireframe);
      break;
    case 'a':
      preview_window.all_objects = !preview_window.all_objects;
      ui_set_state(w, preview_all_objects, preview_window.all_objects);
      break;
    default: return;
  }
  redraw_now();
}

// The objects turn with the pointer: dragging right shows more of their left
// side (the eye turns left about them), dragging up more of their underside.
void drag_to(const ui_event* e) {
  scene_view& v = preview_window.view;
  // The angles are taken from the drag's start, not added up move by move, so a lost move event
  // loses no turn. For example, starting at azimuth 0 and moving 40 pixels right gives 0 - 40 *
  // 0.5 = -20.
  v.azimuth = std::remainder(preview_window.drag_azimuth - (e->x - preview_window.drag_x) * degrees_per_pixel, 360.0);
  v.elevation = std::clamp(preview_window.drag_elevation + (e->y - preview_window.drag_y) * degrees_per_pixel, -90.0, 90.0);
  redraw_now();
}

int16_t preview_callback(ui_event* e) {
  switch (e->kind) {
    case ev_button_down:
      // A drag starts only when bit 0 of the buttons is set and bit 1 is clear.
      if ((e->buttons & 3) != 1) break;
      preview_window.dragging = 1;
      preview_window.drag_x = e->x;
      preview_window.drag_y = e->y;
      preview_window.drag_azimuth = preview_window.view.azimuth;
      preview_window.drag_elevation = preview_window.view.elevation;
      break;
    case ev_mouse_move:
      if (preview_window.dragging) drag_to(e);
      break;
    // Any button release ends the drag.
    case ev_button_up: preview_window.dragging = 0; break;
    case ev_gadget: preview_gadget_pressed(e->window, e->gadget_id); break;
    case ev_key: preview_key(e->window, e->key); break;
    case ev_wheel:  // one zoom step per notch, in when turned away from the user
      // Two notches give 1.25 squared = 1.5625; a negative count divides instead.
      zoom_by(std::pow(zoom_step, e->key));
      redraw_now();
      break;
    case ev_close: toggle_preview(); break;
    // Both clear drawn. The signature also changes with size, but a refresh with the same size
    // still has to draw.
    case ev_resize:
    case ev_refresh: redraw_now(); break;
    default: break;
  }
  return 0;
}

}  // namespace

// The picture starts 2 pixels below row 1 of the display's layout, or at 0 when there is no
// display.
int preview_picture_top() { return editor.display ? ui_row_y(editor.display, 1) + 2 : 0; }

// This runs every time the program waits, so the closed case and the unchanged case return before
// anything is drawn. drawn is stored only after the picture has been drawn.
void refresh_preview() {
  if (!preview_window.open) return;
  ui_window* w = preview();
  if (!w || !ui_window_is_open(w)) return;
  const std::vector<const object*> objects = shown_objects();
  const uint64_t now = signature(w, objects);
  if (now == preview_window.drawn) return;
  draw_picture(w, objects);
  preview_window.drawn = now;
}

void toggle_preview() {
  if (preview_window.open) {
    ui_close_window(preview());
    preview_window.open = 0;
    // A button release lost when the window closes must not leave a drag running when it opens
    // again.
    preview_window.dragging = 0;
  } else {
    ui_window* w = preview();
    if (!w) return;
    // The callback is set before opening, so the window's first events reach it. A failed open
    // returns with open still 0 and the menu unchanged.
    ui_set_callback(w, preview_callback);
    if (ui_open_window(w, editor.screen) != ui_done) return;
    preview_window.open = 1;
    // The gadgets are set from the record, so they show the saved choices.
    ui_set_state(w, preview_all_objects, preview_window.all_objects);
    ui_set_state(w, preview_wireframe, preview_window.view.wireframe);
    redraw_now();
  }
  // Reached only after the window really opened or closed, so the check mark matches open.
  ui_check_menu_item(editor.main_window, menu_display, display_item::preview, preview_window.open);
}
