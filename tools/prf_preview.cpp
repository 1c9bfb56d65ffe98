// prf_preview [NAME]: opens the window NAME of gim_194.prf (from the current
// directory), or every window it defines, so their layout can be looked at.
// Closing a window (or the last one) ends the preview; so does Esc.
#include <QApplication>
#include <cstdio>

#include "toolkit/platform.h"
#include "toolkit/resource_file.h"

namespace {

ui_display* display = nullptr;
int open_count = 0;

int16_t on_event(ui_event* e) {
  bool esc = e->kind == ev_key && e->key == 27;
  if (e->kind == ev_close || esc) {
    ui_close_window(e->window);
    --open_count;
  }
  return 0;
}

int open_one(ui_window* w, ui_screen* s) {
  ui_set_callback(w, on_event);
  ui_status st = ui_open_window(w, s);
  if (st != ui_done) {
    std::fprintf(stderr, "prf_preview: window \"%s\" did not open (status %d)\n", w->name, st);
    return 0;
  }
  ++open_count;
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  display = ui_open_display();
  ui_screen* screen = display ? ui_open_default_screen(display, "") : nullptr;
  if (!screen) {
    std::fprintf(stderr, "prf_preview: no display\n");
    return 1;
  }
  status_code st = load_resource_file(display, "gim_194.prf");
  if (st != 0) {
    std::fprintf(stderr, "prf_preview: gim_194.prf not loaded (status %d)\n", st);
    ui_close_display(display);
    return 1;
  }
  if (argc > 1) {
    ui_window* w = ui_find_window(display, argv[1]);
    if (!w) {
      std::fprintf(stderr, "prf_preview: no window \"%s\"\n", argv[1]);
      ui_close_display(display);
      return 1;
    }
    open_one(w, screen);
  } else {
    for (ui_window* w = display->windows; w; w = w->next) open_one(w, screen);
  }
  while (open_count > 0) {
    ui_wait_event(display);
    ui_handle_events(display, 0);
  }
  ui_close_display(display);
  return 0;
}
