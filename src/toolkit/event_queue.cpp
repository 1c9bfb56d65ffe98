// The window-system layers' shared input queue: merging what repeats,
// forgetting a closed window's events, delivering to the core in order.
#include "toolkit/event_queue.h"

#include <utility>

#include "toolkit/toolkit_private.h"

namespace {

// Returns true when the new event need not be added. A refresh or timer is dropped when one for
// the same window waits anywhere in the queue; a mouse move or resize overwrites the values of the
// last queued event only when that event has the same window and kind, so an event between them
// keeps both in order.
bool merged(ui_event_queue& q, ui_window* w, int16_t kind, int a, int b) {
  auto& p = q.pending;
  if (kind == ev_refresh || kind == ev_timer) {
    for (const ui_pending_event& e : p)
      if (e.window == w && e.kind == kind) return true;
    return false;
  }
  if ((kind == ev_mouse_move || kind == ev_resize) && !p.empty() && p.back().window == w && p.back().kind == kind) {
    p.back().a = a;
    p.back().b = b;
    return true;
  }
  return false;
}

// The control of a toggle or radio gadget shows the state the core gave it.
void show_button_state(ui_window* w, int id) {
  ui_gadget* g = ui_find_gadget(w, id);
  if (g && g->kind == gk_button && (g->flags & (gf_toggle | gf_radio))) ui_refresh_gadget(w, g);
}

// Kinds without a case are taken off the queue and dropped.
void deliver(const ui_pending_event& e) {
  ui_window* w = e.window;
  switch (e.kind) {
    case ev_mouse_move: ui_deliver_mouse_move(w, e.a, e.b); break;
    case ev_button_down:
    case ev_button_up: ui_deliver_button(w, e.kind, e.a); break;
    case ev_gadget:
      ui_deliver_gadget_click(w, e.a, e.b);
      // Runs after the core's click handler, so the control shows the state the core left.
      show_button_state(w, e.a);
      break;
    case ev_text_done: ui_deliver_text_done(w, e.a); break;
    case ev_text: ui_deliver_text(w, e.a, e.text.c_str()); break;
    case ev_key: ui_deliver_key(w, e.a); break;
    case ev_menu: ui_deliver_menu(w, e.a, e.b); break;
    case ev_resize: ui_deliver_resize(w, e.a, e.b); break;
    case ev_refresh: ui_deliver_refresh(w); break;
    case ev_close: ui_deliver_close(w); break;
    case ev_timer: ui_deliver_timer(w); break;
    case ev_wheel: ui_deliver_wheel(w, e.a); break;
    case ev_drop: ui_deliver_drop(w, e.text.c_str()); break;
    default: break;
  }
}

}  // namespace

void ui_queue_event(ui_event_queue& q, ui_window* w, int16_t kind, int a, int b, std::string text) {
  if (!w || merged(q, w, kind, a, b)) return;
  q.pending.push_back(ui_pending_event{w, kind, a, b, std::move(text)});
}

void ui_forget_window_events(ui_event_queue& q, ui_window* w) {
  std::erase_if(q.pending, [w](const ui_pending_event& e) { return e.window == w; });
}

void ui_deliver_queued(ui_event_queue& q) {
  while (!q.pending.empty()) {
    // The event is moved out before it is popped, so it stays alive while deliver runs even if a
    // callback changes the queue.
    ui_pending_event e = std::move(q.pending.front());
    q.pending.pop_front();
    deliver(e);
  }
}
