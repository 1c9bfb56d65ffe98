// The Win32 layer's side of ending: log-off and shut-down request
// termination as a signal does on POSIX (the program's loop then saves its
// work and quits), and the timed wait the program's autosave uses.
#include "base/os.h"
#include "toolkit/windows/win_layer.h"

bool win_session_message(UINT msg, WPARAM wp, LRESULT& result) {
  if (msg == WM_QUERYENDSESSION) {
    os_request_termination();
    result = TRUE;  // the loop saves the work before the session ends
    return true;
  }
  if (msg == WM_ENDSESSION) {
    // The process ends once this returns: the program's loop never runs again.
    if (wp && !os_termination_requested()) os_request_termination();
    if (wp && win_layer.display && win_layer.display->before_forced_exit) win_layer.display->before_forced_exit();
    result = 0;
    return true;
  }
  return false;
}

bool ui_wait_event_for(ui_display* d, int timeout_ms) {
  if (!d) return false;
  win_flush_drawing();
  const DWORD start = GetTickCount();
  const DWORD span = timeout_ms < 0 ? 0 : static_cast<DWORD>(timeout_ms);
  while (win_layer.events.pending.empty() && !os_termination_requested()) {
    MSG msg;
    if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) continue;
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
      continue;
    }
    const DWORD spent = GetTickCount() - start;
    if (spent >= span) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, span - spent, QS_ALLINPUT);
  }
  return !win_layer.events.pending.empty();
}
