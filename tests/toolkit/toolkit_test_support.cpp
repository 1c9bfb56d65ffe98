// Helpers shared by the toolkit tests (see toolkit_test_support.h).
#include "toolkit/toolkit_test_support.h"

event_record recorded;

// Copies the event before the hook runs, so events the hook itself causes are recorded after it;
// the toolkit always gets 0 back.
int16_t record_event(ui_event* ev) {
  recorded.events.push_back(*ev);
  if (recorded.hook) recorded.hook(ev);
  return 0;
}

// The recording callback is set only when the build succeeded; a null window is passed back as it
// is.
ui_window* build_window(const char* name, uint16_t flags) {
  ui_window* w = ui_build_window(editor.display, name, name, 0, 0, 40, 10, flags);
  if (w) ui_set_callback(w, record_event);
  return w;
}

ui_window* open_window(const char* name, uint16_t flags) {
  ui_window* w = build_window(name, flags);
  if (w) ui_open_window(w, editor.screen);
  return w;
}
