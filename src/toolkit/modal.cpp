// The modal loop. The display has a single modal slot: a nested run replaces
// the outer window in it, and closing the inner window empties the slot, so
// every enclosing loop ends too. A termination request closes the window as
// the user's close would (every requester takes that as its cancel), so the
// program's own loop gets back control to save and quit. The program's idle
// work (autosave) goes on while the window waits.
#include "base/os.h"
#include "toolkit/platform.h"
#include "toolkit/toolkit_private.h"

void ui_run_modal(ui_window* w) {
  // A window that is not open can never be closed, so waiting for it would
  // never end.
  if (!w || !w->display || !(w->flags & wf_open)) return;
  ui_display* d = w->display;
  d->modal = w;
  bool timed_out = false;
  while (d->modal) {
    if (os_termination_requested()) {
      ui_deliver_close(w);
      if (d->modal == w) d->modal = nullptr;
      return;
    }
    const int wait_ms = d->idle_work ? d->idle_work(timed_out) : -1;
    timed_out = false;
    if (wait_ms < 0) {
      ui_wait_event(d);
    } else if (!ui_wait_event_for(d, wait_ms)) {
      timed_out = true;
      continue;
    }
    ui_handle_events(d, 0);
  }
}
