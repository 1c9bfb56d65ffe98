// The display and its screens. The display owns every screen, window and
// console; closing it closes and frees them all before the platform goes.
#include "toolkit/platform.h"
#include "toolkit/toolkit_private.h"

ui_display* ui_open_display() {
  auto* d = new ui_display;
  if (sys_open_display(d) != 0) {
    delete d;
    return nullptr;
  }
  return d;
}

void ui_close_display(ui_display* d) {
  if (!d) return;
  while (d->screens) ui_close_screen(d->screens);
  d->modal = nullptr;
  while (ui_window* w = d->windows) {
    d->windows = w->next;
    ui_free_window(w);
  }
  while (d->consoles) ui_destroy_console(d->consoles);
  sys_close_display(d);
  delete d;
}

namespace {
ui_screen* link_screen(ui_display* d, ui_screen* s) {
  s->display = d;
  s->open = true;
  s->next = d->screens;
  d->screens = s;
  return s;
}
}  // namespace

ui_screen* ui_open_screen(ui_display* d, int16_t depth, const char* title) {
  if (!d) return nullptr;
  auto* s = new ui_screen;
  s->display = d;
  if (sys_open_screen(s, depth, title ? title : "") != 0) {
    delete s;
    return nullptr;
  }
  return link_screen(d, s);
}

ui_screen* ui_open_default_screen(ui_display* d, const char* /*name*/) {
  if (!d) return nullptr;
  auto* s = new ui_screen;
  s->display = d;
  if (sys_open_default_screen(s) != 0) {
    delete s;
    return nullptr;
  }
  return link_screen(d, s);
}

void ui_close_screen(ui_screen* s) {
  if (!s || !s->open) return;
  ui_display* d = s->display;
  // Windows and consoles keep no pointer to a screen that is gone.
  for (ui_window* w = d->windows; w; w = w->next) {
    if (w->screen != s) continue;
    if (w->flags & wf_open) ui_close_window(w);
    w->screen = nullptr;
  }
  for (ui_console* c = d->consoles; c; c = c->next)
    if (c->screen == s) c->screen = nullptr;
  sys_close_screen(s);
  for (ui_screen** p = &d->screens; *p; p = &(*p)->next) {
    if (*p == s) {
      *p = s->next;
      break;
    }
  }
  delete s;
}
