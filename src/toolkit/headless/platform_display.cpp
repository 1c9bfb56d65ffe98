// Headless display, screens, console and message boxes: fixed metrics, a
// fixed default screen, and everything shown kept as inspectable text.

#include "toolkit/headless/headless_state.h"

int sys_open_display(ui_display* d) {
  // The fail point is checked before any field is set, so a failed open leaves the display
  // untouched and unrecorded.
  if (hl_should_fail(hl_fail_open_display)) return 1;
  d->char_width = hl_char_width;
  d->char_height = hl_char_height;
  d->line_height = hl_line_height;
  d->baseline = hl_baseline;
  // One fixed pen number per default colour slot, in slot order.
  const int pens[ui_default_color_count] = {15, 0, 7, 14, 1, 15, 0};
  for (int i = 0; i < ui_default_color_count; ++i) d->default_colors[i] = ui_pen(pens[i]);
  hl_state.display = d;
  return 0;
}

void sys_close_display(ui_display* d) {
  // Only the recorded display is forgotten; closing another one leaves hl_state alone.
  if (hl_state.display == d) hl_state.display = nullptr;
}

// Custom screens never open here; the nonzero result tells the core that opening failed.
int sys_open_screen(ui_screen*, int16_t, const char*) { return 1; }

int sys_open_default_screen(ui_screen* s) {
  if (hl_should_fail(hl_fail_open_default_screen)) return 1;
  s->width = hl_screen_width;
  s->height = hl_screen_height;
  return 0;
}

void sys_close_screen(ui_screen*) {}

bool sys_open_console(ui_console* c) {
  if (hl_should_fail(hl_fail_open_console)) return false;
  auto* hc = new hl_console;
  hc->x = c->px;
  hc->y = c->py;
  hc->w = c->pw;
  hc->h = c->ph;
  c->platform = hc;
  // Remembered so that the inspect accessors can find this console when they are passed null.
  hl_state.last_console = c;
  return true;
}

bool sys_close_console(ui_console* c) {
  delete static_cast<hl_console*>(c->platform);
  c->platform = nullptr;
  if (hl_state.last_console == c) hl_state.last_console = nullptr;
  return true;
}

void sys_console_write(ui_console* c, const char* text) {
  auto* hc = static_cast<hl_console*>(c->platform);
  if (!hc) return;
  // Text is appended as given, and shown is set so that a console closed through
  // hl_close_console_window appears again. Unlike sys_show_console, a write does not count a
  // raise.
  hc->text += text;
  hc->shown = true;
}

bool sys_console_frame(ui_console* c, ui_rect* r) {
  const auto* hc = static_cast<hl_console*>(c->platform);
  if (!hc) return false;
  *r = {static_cast<int16_t>(hc->x), static_cast<int16_t>(hc->y), static_cast<int16_t>(hc->w),
        static_cast<int16_t>(hc->h)};
  return true;
}

void sys_show_console(ui_console* c) {
  auto* hc = static_cast<hl_console*>(c->platform);
  if (!hc) return;
  hc->shown = true;
  ++hc->raise_count;
}

// Recorded at once with its owner, so the call returns with nothing to dismiss.
void sys_message_box(ui_window* owner, const char* text) { hl_state.messages.push_back({owner, text}); }
