// The headless layer's state record, its reset, and the accessors through
// which tests read back windows, controls, menus, the console and messages.
#include "toolkit/headless/headless_state.h"

// The one record that every headless platform function writes and every test accessor reads;
// hl_reset replaces it wholesale.
hl_state_record hl_state;

// fail[point] counts how many more calls at that point will fail, and each failing call spends
// one: after hl_fail_next(point, 2), two calls fail and the third succeeds. A count of zero or
// below never fails.
bool hl_should_fail(hl_fail_point point) {
  if (hl_state.fail[point] <= 0) return false;
  --hl_state.fail[point];
  return true;
}

void hl_fail_next(hl_fail_point point, int times) {
  // Out-of-range points are ignored, and times replaces any count still pending instead of adding
  // to it.
  if (point >= 0 && point < hl_fail_point_count) hl_state.fail[point] = times;
}

void hl_reset() {
  ui_display* d = hl_state.display;
  ui_console* c = hl_state.last_console;
  // Everything is wiped except the display and the last console, which stay open across tests.
  // Window records hang off each ui_window rather than hl_state, so their present counts are
  // cleared by walking the display's windows.
  hl_state = hl_state_record{};
  hl_state.display = d;
  hl_state.last_console = c;
  if (d)
    for (ui_window* w = d->windows; w; w = w->next)
      if (hl_window* hw = hl_window_of(w)) hw->present_count = 0;
}

hl_window* hl_window_of(const ui_window* w) { return w ? static_cast<hl_window*>(w->platform) : nullptr; }

hl_control* hl_control_of(ui_window* w, int gadget_id) {
  ui_gadget* g = ui_find_gadget(w, gadget_id);
  return g ? static_cast<hl_control*>(g->control) : nullptr;
}

hl_menu* hl_menu_of(const ui_window* w, int menu_index) {
  if (!w || menu_index < 0 || menu_index >= w->menu_count) return nullptr;
  return static_cast<hl_menu*>(w->menus[menu_index]->platform);
}

hl_menu_item* hl_menu_item_of(const ui_window* w, int menu_index, int item_index) {
  hl_menu* m = hl_menu_of(w, menu_index);
  // The bound is the item list copied when the menu was attached, not the menu record's
  // item_count.
  if (!m || item_index < 0 || item_index >= static_cast<int>(m->items.size())) return nullptr;
  return &m->items[item_index];
}

hl_console* hl_console_of(const ui_console* c) { return c ? static_cast<hl_console*>(c->platform) : nullptr; }

ui_display* hl_display() { return hl_state.display; }
ui_window* hl_focus_window() { return hl_state.focus_window; }
int hl_focus_gadget() { return hl_state.focus_gadget; }

void hl_close_console_window(ui_console* c) {
  // A null console means the most recently opened one. Clearing shown acts like the user closing
  // it, and the next write shows it again.
  if (hl_console* hc = hl_console_of(c ? c : hl_state.last_console)) hc->shown = false;
}

std::string hl_console_output(const ui_console* c) {
  const hl_console* hc = hl_console_of(c ? c : hl_state.last_console);
  if (!hc) return {};
  std::string out;
  // Each CR directly followed by LF is dropped, so "a\r\nb\r" reads back as "a\nb\r"; a lone CR
  // stays.
  for (size_t i = 0; i < hc->text.size(); ++i)
    if (!(hc->text[i] == '\r' && i + 1 < hc->text.size() && hc->text[i + 1] == '\n')) out += hc->text[i];
  return out;
}

const std::vector<hl_message>& hl_messages() { return hl_state.messages; }
std::string hl_last_message() { return hl_state.messages.empty() ? std::string() : hl_state.messages.back().text; }
const std::vector<hl_text_draw>& hl_text_log() { return hl_state.text_log; }
const std::vector<int>& hl_timed_waits() { return hl_state.timed_waits; }

std::vector<std::string> hl_texts_drawn(const ui_window* w) {
  std::vector<std::string> out;
  for (const hl_text_draw& t : hl_state.text_log)
    if (t.window == w) out.push_back(t.text);
  return out;
}

const std::vector<hl_file_request>& hl_file_requests() { return hl_state.file_requests; }
const std::vector<hl_color_request>& hl_color_requests() { return hl_state.color_requests; }
