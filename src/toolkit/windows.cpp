// Opening, closing, finding and titling windows. A window's records survive
// closing; only ui_close_display frees them.
#include <algorithm>
#include <cstring>

#include "toolkit/platform.h"
#include "toolkit/toolkit_private.h"

ui_window* ui_find_window(ui_display* d, const char* name) {
  if (!d || !name) return nullptr;
  // The list is newest first, so a later definition hides an earlier one.
  for (ui_window* w = d->windows; w; w = w->next)
    if (std::strcmp(w->name, name) == 0) return w;
  return nullptr;
}

int16_t ui_title_frame_width(const ui_window* w) {
  const ui_display* d = w->display;
  if (!d) return 0;
  // Window managers draw titles in a bolder, larger face than the program's
  // (a third wider, two cells of margin) and put an icon and up to three
  // buttons beside it (six line heights).
  size_t chars = 0;
  for (const char* p = w->title; p && *p; ++p)
    if ((static_cast<unsigned char>(*p) & 0xc0) != 0x80) ++chars;
  const long width = static_cast<long>(chars + 2) * d->char_width * 4 / 3 + 6L * d->line_height;
  return static_cast<int16_t>(std::min<long>(width, 32767));
}

namespace {
void frame_size(ui_window* w, const ui_screen* s) {
  if (w->flags & wf_pixel) {
    w->frame_w = w->res_w < 0 ? s->width : w->res_w;
    w->frame_h = w->res_h < 0 ? s->height : w->res_h;
  } else if (w->flags & wf_percent) {
    w->frame_w = ui_percent_of(s->width, w->res_w);
    w->frame_h = ui_percent_of(s->height, w->res_h);
  } else {
    sys_frame_size(w, w->res_w, w->res_h, &w->frame_w, &w->frame_h);
  }
  if (w->flags & wf_requester) w->frame_w = std::max(w->frame_w, ui_title_frame_width(w));
}

void frame_position(ui_window* w, const ui_screen* s) {
  const ui_display* d = w->display;
  if (w->flags & wf_center) {
    w->frame_x = static_cast<int16_t>((s->width - w->frame_w) / 2);
    w->frame_y = static_cast<int16_t>((s->height - w->frame_h) / 2);
  } else if (w->flags & wf_pixel) {
    w->frame_x = w->res_x;
    w->frame_y = w->res_y;
  } else if (w->flags & wf_percent) {
    w->frame_x = ui_percent_of(s->width, w->res_x);
    w->frame_y = ui_percent_of(s->height, w->res_y);
  } else {
    w->frame_x = static_cast<int16_t>(w->res_x * d->char_width);
    w->frame_y = static_cast<int16_t>(w->res_y * d->line_height);
  }
}
}  // namespace

ui_status ui_open_window(ui_window* w, ui_screen* s) {
  if (!w || !s) return ui_missing_record;
  if (w->flags & wf_open) return ui_already_open;
  if (w->menu_count > 0) w->flags |= wf_has_menus;
  frame_size(w, s);
  frame_position(w, s);
  w->screen = s;
  w->flags |= wf_opening;
  ui_status st = sys_show_window(w);
  w->flags &= static_cast<uint16_t>(~wf_opening);
  if (st != 0) return st;
  w->flags |= wf_open;
  ui_draw_labels(w);
  if (w->first_active) ui_activate_gadget(w, w->first_active);
  return ui_done;
}

ui_window* ui_open_window_by_name(const char* name, ui_screen* s) {
  if (!s) return nullptr;
  ui_window* w = ui_find_window(s->display, name);
  if (w) ui_open_window(w, s);
  return w;
}

void ui_close_window(ui_window* w) {
  if (!w) return;
  if (!(w->flags & wf_open)) {
    ui_message(nullptr, "tried to close unopened window\n");
    return;
  }
  w->flags &= static_cast<uint16_t>(~wf_open);
  sys_hide_window(w);
  w->timer_running = false;
  if (w->display && w->display->modal == w) w->display->modal = nullptr;
}

int ui_window_is_open(const ui_window* w) { return w && (w->flags & wf_open) ? 1 : 0; }

void ui_set_callback(ui_window* w, ui_callback cb) {
  if (w) w->callback = cb;
}

// Only an open window is raised: showing a closed one would put a frame on
// screen that the toolkit believes hidden.
void ui_raise_window(ui_window* w) {
  if (w && (w->flags & wf_open)) sys_raise_window(w);
}

void ui_set_window_title(ui_window* w, const char* title) {
  if (!w || !title) return;
  ui_copy_text(w->title, sizeof w->title, title);
  sys_set_window_title(w);
}

int ui_window_frame(ui_window* w, ui_rect* r) { return w && r && sys_window_frame(w, r) ? 1 : 0; }

int ui_start_timer(ui_window* w, int interval_ms) {
  if (!w || !sys_start_timer(w, interval_ms)) return 0;
  w->timer_running = true;
  return 1;
}
