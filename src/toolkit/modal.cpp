// The modal loop. The display has a single modal slot: a nested run replaces
// the outer window in it, and closing the inner window empties the slot, so
// every enclosing loop ends too.
#include "toolkit/platform.h"
#include "toolkit/toolkit_private.h"

void ui_run_modal(ui_window* w) {
  // A window that is not open can never be closed, so waiting for it would
  // never end.
  if (!w || !w->display || !(w->flags & wf_open)) return;
  ui_display* d = w->display;
  d->modal = w;
  while (d->modal) {
    ui_wait_event(d);
    ui_handle_events(d, 0);
  }
}
