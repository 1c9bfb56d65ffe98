// Event delivery from the platform layers: each function first brings the
// toolkit records up to date with what the user did, then calls the window's
// callback (events for a window without one are dropped after the update).
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "base/float_chars.h"
#include "toolkit/platform.h"
#include "toolkit/toolkit_private.h"

namespace {

void call(ui_window* w, ui_event& ev) {
  ev.window = w;
  if (w->callback) w->callback(&ev);
}

void call_kind(ui_window* w, int16_t kind) {
  ui_event ev;
  ev.kind = kind;
  call(w, ev);
}

// Start of a number after blanks and an optional sign; from_chars takes no
// '+' and no blanks, and unlike strtod ignores the locale.
const char* number_start(const char* p, bool* negative) {
  while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\f' || *p == '\v') ++p;
  *negative = *p == '-';
  if (*p == '-' || *p == '+') ++p;
  return p;
}

// The decimal integer at the start of the text (0 when there is none),
// saturated to 32 bits.
int32_t leading_long(const std::string& s) {
  bool negative = false;
  const char* p = number_start(s.c_str(), &negative);
  const char* end = s.c_str() + s.size();
  uint64_t v = 0;
  auto r = std::from_chars(p, end, v);
  if (r.ec == std::errc::invalid_argument) return 0;
  uint64_t limit = negative ? uint64_t{1} << 31 : (uint64_t{1} << 31) - 1;
  if (r.ec == std::errc::result_out_of_range || v > limit) v = limit;
  return static_cast<int32_t>(negative ? -static_cast<int64_t>(v) : static_cast<int64_t>(v));
}

// The real number at the start of the text; 0 when there is none or it is
// not finite (a typed "nan" or "1e999" must not reach the geometry).
double leading_double(const std::string& s) {
  bool negative = false;
  const char* p = number_start(s.c_str(), &negative);
  if (!std::isdigit(static_cast<unsigned char>(*p)) && *p != '.') return 0.0;
  double v = 0.0;
  auto r = float_from_chars(p, s.c_str() + s.size(), v);
  if (r.ec != std::errc{} || !std::isfinite(v)) return 0.0;
  return negative ? -v : v;
}
}  // namespace

void ui_deliver_mouse_move(ui_window* w, int x, int y) {
  if (!w) return;
  w->mouse_x = static_cast<int16_t>(x);
  w->mouse_y = static_cast<int16_t>(y);
  ui_event ev;
  ev.kind = ev_mouse_move;
  ev.x = w->mouse_x;
  ev.y = w->mouse_y;
  call(w, ev);
}

void ui_deliver_button(ui_window* w, int16_t kind, int buttons) {
  if (!w || (kind != ev_button_down && kind != ev_button_up)) return;
  ui_event ev;
  ev.kind = kind;
  ev.x = w->mouse_x;  // the click's own position is not used
  ev.y = w->mouse_y;
  ev.buttons = static_cast<int16_t>(buttons);
  call(w, ev);
}

void ui_deliver_wheel(ui_window* w, int notches) {
  if (!w || notches == 0) return;
  ui_event ev;
  ev.kind = ev_wheel;
  ev.x = w->mouse_x;
  ev.y = w->mouse_y;
  ev.key = static_cast<int16_t>(std::clamp(notches, -100, 100));
  call(w, ev);
}

void ui_deliver_drop(ui_window* w, const char* path) {
  if (!w || !path || !*path) return;
  ui_event ev;
  ev.kind = ev_drop;
  ev.text = path;
  call(w, ev);
}

void ui_set_default_gadget(ui_window* w, int id) {
  if (w) w->default_gadget = static_cast<int16_t>(id);
}

void ui_deliver_key(ui_window* w, int key) {
  if (!w) return;
  if (w->flags & wf_requester) {
    if (key == key_escape) {
      ui_deliver_close(w);
      return;
    }
    ui_gadget* g = key == key_return ? ui_find_gadget(w, w->default_gadget) : nullptr;
    if (g && g->kind == gk_button) {
      ui_deliver_gadget_click(w, g->id, g->state ? 0 : 1);
      return;
    }
  }
  ui_event ev;
  ev.kind = ev_key;
  ev.key = static_cast<int16_t>(key);
  call(w, ev);
}

void ui_deliver_gadget_click(ui_window* w, int id, int control_checked) {
  ui_gadget* g = ui_find_gadget(w, id);
  if (!g || g->kind != gk_button) return;
  if (g->flags & gf_toggle)
    g->state = control_checked ? 1 : 0;
  else if (g->flags & gf_radio)
    ui_radio_on(w, g);
  else
    g->state = 1;
  // Keys go to the window's callback again, not to the clicked control.
  sys_raise_window(w);
  ui_event ev;
  ev.kind = ev_gadget;
  ev.gadget_id = g->id;
  call(w, ev);
}

void ui_deliver_text(ui_window* w, int id, const char* control_text) {
  ui_gadget* g = ui_find_gadget(w, id);
  if (!g || g->kind != gk_input) return;
  std::string text = ui_cut_text(control_text ? control_text : "", ui_input_text_max);
  if (g->flags == gf_integer)
    g->long_value = leading_long(text);
  else if (g->flags == gf_real)
    g->float_value = leading_double(text);
  else
    g->text = text;
  ui_event ev;
  ev.kind = ev_text;
  ev.gadget_id = g->id;
  call(w, ev);
}

void ui_deliver_text_done(ui_window* w, int id) {
  ui_gadget* g = ui_find_gadget(w, id);
  if (!g || g->kind != gk_input) return;
  ui_event ev;
  ev.kind = ev_text_done;
  ev.gadget_id = g->id;
  call(w, ev);
}

void ui_deliver_menu(ui_window* w, int menu, int item) {
  if (!w || menu < 0 || menu >= w->menu_count) return;
  ui_menu* m = w->menus[menu];
  if (item < 0 || item >= m->item_count) return;
  ui_menu_item* it = &m->items[item];
  ui_event ev;
  ev.kind = ev_menu;
  ev.menu = static_cast<int16_t>(menu);
  ev.item = static_cast<int16_t>(item);
  if (it->flags & mf_toggle) {
    it->flags ^= mf_checked;
    ev.checked = (it->flags & mf_checked) ? 1 : 0;
    sys_check_menu_item(w, m, it, ev.checked);
  }
  call(w, ev);
}

void ui_deliver_resize(ui_window* w, int client_w, int client_h) {
  if (!w) return;
  w->client_w = static_cast<int16_t>(client_w);
  w->client_h = static_cast<int16_t>(client_h);
  ui_draw_labels(w);
  call_kind(w, ev_resize);
}

void ui_deliver_refresh(ui_window* w) {
  if (!w) return;
  ui_draw_labels(w);
  call_kind(w, ev_refresh);
}

void ui_deliver_close(ui_window* w) {
  if (w) call_kind(w, ev_close);
}

void ui_deliver_timer(ui_window* w) {
  if (w) call_kind(w, ev_timer);
}
