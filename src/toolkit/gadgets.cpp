// Gadget values by id: setters store the record and refresh the control;
// getters answer the sentinels 69 and 69.69 (or none) for a missing gadget.
#include <charconv>
#include <cstdio>
#include <string>

#include "base/float_chars.h"
#include "toolkit/platform.h"
#include "toolkit/toolkit_private.h"

namespace {
constexpr int32_t missing_long = 69;
constexpr double missing_float = 69.69;
constexpr size_t shown_text_max = 14;  // an input field shows this much of a text

// Formats the value an input gadget's control shows. Flags exactly equal to gf_integer or gf_real
// select the number; any other flag combination shows the stored text, cut by ui_cut_text to
// shown_text_max.
std::string shown_value(const ui_gadget* g) {
  char buf[32];
  if (g->flags == gf_integer) {
    // A 32-byte buffer holds any 32-bit value in decimal; the longest is -2147483648, which is 11
    // characters plus the terminator.
    std::snprintf(buf, sizeof buf, "%ld", static_cast<long>(g->long_value));
    return buf;
  }
  if (g->flags == gf_real) {
    // "%f" without the locale: six decimals, any magnitude.
    char big[400];
    auto r = float_to_chars_fixed(big, big + sizeof big, g->float_value, 6);
    return r.ec == std::errc{} ? std::string(big, r.ptr) : std::string("0.000000");
  }
  return ui_cut_text(g->text.c_str(), shown_text_max);
}
}  // namespace

// A linear search over the window's gadgets in order, so the first gadget with a repeated id wins.
// A null window or an unknown id gives nullptr.
ui_gadget* ui_find_gadget(ui_window* w, int id) {
  if (!w) return nullptr;
  for (int i = 0; i < w->gadget_count; ++i)
    if (w->gadgets[i]->id == id) return w->gadgets[i];
  return nullptr;
}

// Buttons pass no text to the platform; input gadgets pass their formatted value.
void ui_refresh_gadget(ui_window* w, ui_gadget* g) {
  if (g->kind == gk_button) {
    sys_update_control(w, g, nullptr);
    return;
  }
  std::string shown = shown_value(g);
  sys_update_control(w, g, shown.c_str());
}

// Turns off every other radio button of the same group that is on, refreshing each one, then sets
// g on. g itself is not refreshed here; ui_set_state refreshes it afterwards.
void ui_radio_on(ui_window* w, ui_gadget* g) {
  for (int i = 0; i < w->gadget_count; ++i) {
    ui_gadget* other = w->gadgets[i];
    if (other == g || other->kind != gk_button || !(other->flags & gf_radio)) continue;
    if (other->group != g->group || other->state == 0) continue;
    other->state = 0;
    ui_refresh_gadget(w, other);
  }
  g->state = 1;
}

void ui_activate_gadget(ui_window* w, int id) {
  // Does nothing for a window that is not open, for an unknown id, or for a gadget that is not an
  // input.
  if (!w || !(w->flags & wf_open)) return;
  ui_gadget* g = ui_find_gadget(w, id);
  if (g && g->kind == gk_input) sys_focus_control(w, g);
}

int ui_set_long(ui_window* w, int id, int32_t value) {
  ui_gadget* g = ui_find_gadget(w, id);
  if (!g) return 0;
  g->long_value = value;
  ui_refresh_gadget(w, g);
  return 1;
}

int32_t ui_get_long(ui_window* w, int id) {
  ui_gadget* g = ui_find_gadget(w, id);
  return g ? g->long_value : missing_long;
}

int ui_set_float(ui_window* w, int id, double value) {
  ui_gadget* g = ui_find_gadget(w, id);
  if (!g) return 0;
  g->float_value = value;
  ui_refresh_gadget(w, g);
  return 1;
}

double ui_get_float(ui_window* w, int id) {
  ui_gadget* g = ui_find_gadget(w, id);
  return g ? g->float_value : missing_float;
}

int ui_set_text(ui_window* w, int id, const char* text) {
  ui_gadget* g = ui_find_gadget(w, id);
  // A null text is refused with 0, so the stored text is never built from a null pointer.
  if (!g || !text) return 0;
  g->text = text;
  ui_refresh_gadget(w, g);
  return 1;
}

const char* ui_get_text(ui_window* w, int id) {
  ui_gadget* g = ui_find_gadget(w, id);
  // The pointer refers to the gadget's own string and stays valid only until that text is next
  // assigned.
  return g ? g->text.c_str() : nullptr;
}

int ui_set_state(ui_window* w, int id, int state) {
  ui_gadget* g = ui_find_gadget(w, id);
  if (!g) return 0;
  // Switching a radio button on goes through ui_radio_on, so only one button per group stays on.
  // Switching one off just clears it, and any nonzero state is stored as 1.
  if (state && g->kind == gk_button && (g->flags & gf_radio))
    ui_radio_on(w, g);
  else
    g->state = state ? 1 : 0;
  ui_refresh_gadget(w, g);
  return 1;
}

int ui_get_state(ui_window* w, int id) {
  ui_gadget* g = ui_find_gadget(w, id);
  // A missing gadget answers missing_long here as well, not 0 or 1.
  return g ? g->state : missing_long;
}
