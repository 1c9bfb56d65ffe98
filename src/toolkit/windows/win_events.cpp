// Waiting for input under Windows: ui_wait_event pumps messages until a
// window procedure has queued something (toolkit/event_queue.h),
// ui_handle_events pumps what is there and delivers the queue in order.
#include "base/os.h"
#include "toolkit/windows/win_layer.h"

namespace {

// The toolkit window whose frame holds the control hwnd, when that frame is
// a requester's.
ui_window* requester_of_control(HWND hwnd) {
  HWND parent = hwnd ? GetParent(hwnd) : nullptr;
  if (!parent || !win_layer.display) return nullptr;
  for (ui_window* w = win_layer.display->windows; w; w = w->next)
    if (win_hwnd_of(w) == parent) return (w->flags & wf_requester) ? w : nullptr;
  return nullptr;
}

// Keys for a requester pressed in one of its controls: Escape asks to close
// it (its cancel), Return on a button is the requester's own Return (its
// default button; a field confirms itself), and Tab / Shift+Tab move the
// focus along its controls in their order, selecting a field's text.
// Handled before TranslateMessage, so no tab or escape character reaches
// the control. true when msg was such a key.
bool requester_key(const MSG& msg) {
  if (msg.message != WM_KEYDOWN) return false;
  if (msg.wParam != VK_ESCAPE && msg.wParam != VK_TAB && msg.wParam != VK_RETURN) return false;
  ui_window* w = requester_of_control(msg.hwnd);
  if (!w) return false;
  if (msg.wParam == VK_RETURN && win_is_edit(msg.hwnd)) return false;
  if (msg.wParam != VK_TAB) {
    win_queue(w, ev_key, msg.wParam == VK_ESCAPE ? key_escape : key_return);
    return true;
  }
  const bool back = GetKeyState(VK_SHIFT) < 0;
  HWND next = GetNextDlgTabItem(win_hwnd_of(w), msg.hwnd, back);
  if (next && next != msg.hwnd) {
    SetFocus(next);
    if (win_is_edit(next)) SendMessageW(next, EM_SETSEL, 0, -1);
  }
  return true;
}

// Dispatches one waiting message; false when there was none.
bool pump_one() {
  MSG msg;
  if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) return false;
  // Only the program's own flag ends its loop; a stray WM_QUIT changes nothing.
  if (msg.message == WM_QUIT) return true;
  if (requester_key(msg)) return true;
  TranslateMessage(&msg);
  DispatchMessageW(&msg);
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
