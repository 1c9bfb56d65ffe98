// The queue between Qt's handlers and the core: ui_wait_event runs Qt's
// loop until something is queued, ui_handle_events delivers the queue in
// order. Deliveries may nest (a callback runs a modal loop); each event is
// taken off the queue before it is delivered.
#include <QAbstractButton>
#include <QCoreApplication>
#include <QSignalBlocker>
#include <QTimer>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "toolkit/qt/qt_layer.h"

namespace {

// Events that only say "something to do" are queued once; a new mouse
// position or size replaces one still waiting at the end of the queue.
bool merged(ui_window* w, int16_t kind, int a, int b) {
  auto& q = qt_layer.pending;
  if (kind == ev_refresh || kind == ev_timer) {
    for (const qt_pending_event& e : q)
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
// already on must leave it on.
void sync_button(ui_window* w, int id) {
  ui_gadget* g = ui_find_gadget(w, id);
  auto* b = g ? static_cast<QAbstractButton*>(g->control) : nullptr;
  if (!b || !b->isCheckable()) return;
  QSignalBlocker quiet(b);
  b->setChecked(g->state != 0);
}

void deliver(const qt_pending_event& e) {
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

}  // namespace

void qt_queue(ui_window* w, int16_t kind, int a, int b, std::string text) {
  if (!w || merged(w, kind, a, b)) return;
  qt_layer.pending.push_back(qt_pending_event{w, kind, a, b, std::move(text)});
}

void qt_forget_window(ui_window* w) {
  auto& q = qt_layer.pending;
  std::erase_if(q, [w](const qt_pending_event& e) { return e.window == w; });
}

void qt_deliver_pending() {
  while (!qt_layer.pending.empty()) {
    qt_pending_event e = std::move(qt_layer.pending.front());
    qt_layer.pending.pop_front();
    deliver(e);
  }
}

namespace {
// Start-up builds and frees a good deal (resource file, fonts, first paint);
// once the program first waits, the allocator gives the freed pages back
// half a second later, when the first windows have been painted.
void return_start_up_memory() {
  static bool asked = false;
  if (asked) return;
  asked = true;
#if defined(__GLIBC__)
  QTimer::singleShot(500, [] { malloc_trim(0); });
#endif
}
}  // namespace

void ui_wait_event(ui_display* d) {
  if (!d) return;
  return_start_up_memory();
  ui_present_changes(d);
  while (qt_layer.pending.empty() && !QCoreApplication::closingDown())
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Qt reports mouse motion whenever the pointer is over a client area, so
// the track-motion flag changes nothing.
void ui_handle_events(ui_display* d, int) {
  if (!d) return;
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  qt_deliver_pending();
}
