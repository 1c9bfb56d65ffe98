// Waiting for input under Windows: ui_wait_event pumps messages until a
// window procedure has queued something (toolkit/event_queue.h),
// ui_handle_events pumps what is there and delivers the queue in order.
#include "base/os.h"
#include "toolkit/windows/win_layer.h"

namespace {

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

void ui_wait_event(ui_display* d) {
  if (!d) return;
  win_flush_drawing();
  while (win_layer.events.pending.empty() && !os_termination_requested()) {
    if (!pump_one()) WaitMessage();
  }
}

// Windows reports mouse motion whenever the pointer is over a client area,
// so the track-motion flag changes nothing.
void ui_handle_events(ui_display* d, int) {
  if (!d) return;
  while (pump_one()) {
  }
  ui_deliver_queued(win_layer.events);
  win_flush_drawing();
}
