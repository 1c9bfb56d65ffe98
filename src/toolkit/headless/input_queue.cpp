// The scripted input queue: tests queue user input, ui_wait_event returns
// when something is queued (and throws headless_stall when nothing is), and
// ui_handle_events delivers everything queued through the toolkit core.
#include <iostream>
#include <utility>

#include "toolkit/headless/headless_state.h"

namespace {
// Appends at the back, so delivery follows queueing order. What a and b mean depends on the kind;
// text is used only by drops and text changes.
void push(hl_event_kind kind, hl_target t, int a = 0, int b = 0, std::string text = {}) {
  hl_queued_event ev;
  ev.kind = kind;
  ev.target = std::move(t);
  ev.a = a;
  ev.b = b;
  ev.text = std::move(text);
  hl_state.events.push_back(std::move(ev));
}
}  // namespace

void hl_queue_mouse_move(hl_target t, int x, int y) { push(hl_event_kind::mouse_move, std::move(t), x, y); }
void hl_queue_button_down(hl_target t, int buttons) { push(hl_event_kind::button_down, std::move(t), buttons); }
void hl_queue_button_up(hl_target t, int buttons) { push(hl_event_kind::button_up, std::move(t), buttons); }

// The move comes first because button events carry the window's last mouse position, not a
// position of their own.
void hl_queue_click(hl_target t, int x, int y, int buttons) {
  hl_queue_mouse_move(t, x, y);
  hl_queue_button_down(t, buttons);
  hl_queue_button_up(std::move(t), buttons);
}

void hl_queue_key(hl_target t, int key) { push(hl_event_kind::key, std::move(t), key); }
void hl_queue_wheel(hl_target t, int notches) { push(hl_event_kind::wheel, std::move(t), notches); }
void hl_queue_drop(hl_target t, const std::string& path) { push(hl_event_kind::drop, std::move(t), 0, 0, path); }

void hl_queue_keys(hl_target t, const char* text) {
  // Each byte is passed as an unsigned char, so bytes above 127 become keys 128..255 rather than
  // negative values. A null text queues nothing.
  for (const char* p = text ? text : ""; *p; ++p) hl_queue_key(t, static_cast<unsigned char>(*p));
}

void hl_queue_menu(hl_target t, int menu, int item) { push(hl_event_kind::menu, std::move(t), menu, item); }
void hl_queue_gadget_click(hl_target t, int id) { push(hl_event_kind::gadget_click, std::move(t), id); }
void hl_queue_text_focus_in(hl_target t, int id) { push(hl_event_kind::text_focus_in, std::move(t), id); }

// A null text is queued as an empty change.
void hl_queue_text_change(hl_target t, int id, const char* text) {
  push(hl_event_kind::text_change, std::move(t), id, 0, text ? text : "");
}

void hl_queue_text_return(hl_target t, int id) { push(hl_event_kind::text_return, std::move(t), id); }
void hl_queue_text_focus_out(hl_target t, int id) { push(hl_event_kind::text_focus_out, std::move(t), id); }

// Queues the focus, then each growing prefix as a change, then the end. For example, "ab" with
// hl_end_return gives five events: focus in, "a", "ab", return, focus out. An empty text gives a
// single "" change.
void hl_queue_type_text(hl_target t, int id, const char* text, hl_type_end end) {
  std::string s = text ? text : "";
  hl_queue_text_focus_in(t, id);
  if (s.empty()) hl_queue_text_change(t, id, "");
  for (size_t n = 1; n <= s.size(); ++n) hl_queue_text_change(t, id, s.substr(0, n).c_str());
  if (end == hl_end_return) hl_queue_text_return(t, id);
  if (end != hl_end_stay) hl_queue_text_focus_out(t, id);
}

void hl_queue_close(hl_target t) { push(hl_event_kind::close, std::move(t)); }
void hl_queue_resize(hl_target t, int w, int h) { push(hl_event_kind::resize, std::move(t), w, h); }
void hl_queue_refresh(hl_target t) { push(hl_event_kind::refresh, std::move(t)); }
void hl_queue_timer(hl_target t) { push(hl_event_kind::timer, std::move(t)); }

size_t hl_pending() { return hl_state.events.size(); }

// The reason goes to stderr before the throw, so it is visible even if the exception is caught.
void hl_stall(const std::string& reason) {
  std::string text = "headless: " + reason;
  std::cerr << text << '\n';
  throw headless_stall(text);
}

namespace {
// Queues the close of the waiting modal window; false when auto-dismissal is
// off or that window ignored the last three closes.
bool dismiss_modal(ui_display* d) {
  // Returns false when auto-dismissal is off, when there is no display, or when no modal window is
  // open.
  if (!hl_state.auto_dismiss || !d || !d->modal) return false;
  if (hl_state.last_closed_modal == d->modal) {
    // Counts the consecutive closes of the same window. The first close sets 1, the next ones 2
    // and 3, and the fourth wait raises it to 4, which fails, so that wait stalls.
    if (++hl_state.modal_closes > 3) return false;
  } else {
    // A different modal window starts its count afresh.
    hl_state.last_closed_modal = d->modal;
    hl_state.modal_closes = 1;
  }
  ++hl_state.auto_dismissed;
  // Queuing the close lets the wait return; the next ui_handle_events then delivers ev_close to
  // the modal window.
  hl_queue_close(d->modal);
  return true;
}
}  // namespace

// Toggling restarts the count of closes for the same window; the total in auto_dismissed is kept.
void hl_set_auto_dismiss(bool on) {
  hl_state.auto_dismiss = on;
  hl_state.last_closed_modal = nullptr;
  hl_state.modal_closes = 0;
}
int hl_auto_dismissed() { return hl_state.auto_dismissed; }

void ui_wait_event(ui_display* d) {
  // Pending changes are presented first, so they appear even when the wait then stalls.
  ui_present_changes(d);
  if (!hl_state.events.empty()) return;
  if (dismiss_modal(d)) return;
  std::string reason = "ui_wait_event with no event queued";
  if (d && d->modal) reason += std::string(" while the modal window '") + d->modal->name + "' waits to be closed";
  hl_stall(reason);
}

// Never blocks or stalls. The timeout is only recorded, and the result says whether anything is
// queued.
bool ui_wait_event_for(ui_display* d, int timeout_ms) {
  ui_present_changes(d);
  hl_state.timed_waits.push_back(timeout_ms);
  return !hl_state.events.empty();
}

// Each event is taken off the front before delivery, so events queued during delivery are handled
// in the same loop. If a delivery throws, that event is gone and the rest stay queued.
void ui_handle_events(ui_display*, int) {
  while (!hl_state.events.empty()) {
    hl_queued_event ev = std::move(hl_state.events.front());
    hl_state.events.pop_front();
    hl_deliver(ev);
  }
}

// Uses the display opened last; ui_handle_events ignores its second argument.
void hl_dispatch() {
  while (!hl_state.events.empty()) ui_handle_events(hl_state.display, 0);
}
