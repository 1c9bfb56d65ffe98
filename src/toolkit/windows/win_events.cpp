// The queue between the window procedures and the core: ui_wait_event pumps
// Windows messages until something is queued, ui_handle_events pumps what is
// there and delivers the queue in order. Deliveries may nest (a callback runs
// a modal loop or a common dialog); each event is taken off the queue before
// it is delivered.
#include "toolkit/windows/win_layer.h"

namespace {

// Events that only say "something to do" are queued once; a new mouse
// position or size replaces one still waiting at the end of the queue.
bool merged(ui_window* w, int16_t kind, int a, int b) {
  auto& q = win_layer.pending;
  if (kind == ev_refresh || kind == ev_timer) {
    for (const win_pending_event& e : q)
      if (e.window == w && e.kind == kind) return true;
    return false;
  }
  if ((kind == ev_mouse_move || kind == ev_resize) && !q.empty() && q.back().window == w && q.back().kind == kind) {
    q.back().a = a;
    q.back().b = b;
    return true;
  }
  return false;
}

// After a click the control shows the core's state: clicking a radio that is
// already on leaves it on, and a radio never changes by itself.
void sync_button(ui_window* w, int id) {
  ui_gadget* g = ui_find_gadget(w, id);
  win_control* c = win_control_of(g);
  if (!c || g->kind != gk_button || !(g->flags & (gf_toggle | gf_radio))) return;
  SendMessageA(c->hwnd, BM_SETCHECK, g->state ? BST_CHECKED : BST_UNCHECKED, 0);
}

void deliver(const win_pending_event& e) {
  ui_window* w = e.window;
  switch (e.kind) {
    case ev_mouse_move: ui_deliver_mouse_move(w, e.a, e.b); break;
    case ev_button_down:
    case ev_button_up: ui_deliver_button(w, e.kind, e.a); break;
    case ev_gadget:
      ui_deliver_gadget_click(w, e.a, e.b);
      sync_button(w, e.a);
      break;
    case ev_text_done: ui_deliver_text_done(w, e.a); break;
    case ev_text: ui_deliver_text(w, e.a, e.text.c_str()); break;
    case ev_key: ui_deliver_key(w, e.a); break;
    case ev_menu: ui_deliver_menu(w, e.a, e.b); break;
    case ev_resize: ui_deliver_resize(w, e.a, e.b); break;
    case ev_refresh: ui_deliver_refresh(w); break;
    case ev_close: ui_deliver_close(w); break;
    case ev_timer: ui_deliver_timer(w); break;
    default: break;
  }
}

// Dispatches one waiting message; false when there was none.
bool pump_one() {
  MSG msg;
  if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) return false;
  // Only the program's own flag ends its loop; a stray WM_QUIT changes nothing.
  if (msg.message == WM_QUIT) return true;
  TranslateMessage(&msg);
  DispatchMessageA(&msg);
  return true;
}

}  // namespace

void win_queue(ui_window* w, int16_t kind, int a, int b, std::string text) {
  if (!w || merged(w, kind, a, b)) return;
  win_layer.pending.push_back(win_pending_event{w, kind, a, b, std::move(text)});
}

void win_forget_window(ui_window* w) {
  auto& q = win_layer.pending;
  std::erase_if(q, [w](const win_pending_event& e) { return e.window == w; });
}

void win_deliver_pending() {
  while (!win_layer.pending.empty()) {
    win_pending_event e = std::move(win_layer.pending.front());
    win_layer.pending.pop_front();
    deliver(e);
  }
}

void ui_wait_event(ui_display* d) {
  if (!d) return;
  win_flush_drawing();
  while (win_layer.pending.empty()) {
    if (!pump_one()) WaitMessage();
  }
}

// Windows reports mouse motion whenever the pointer is over a client area,
// so the track-motion flag changes nothing.
void ui_handle_events(ui_display* d, int) {
  if (!d) return;
  while (pump_one()) {
  }
  win_deliver_pending();
  win_flush_drawing();
}
