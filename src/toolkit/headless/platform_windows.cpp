// Headless frames, controls and menus: plain records that remember what a
// real window system would show (titles, visibility, control texts, check
// marks, greyed items), plus the framebuffer sizing and the text log.
#include <algorithm>
#include <cstring>

#include "toolkit/headless/headless_state.h"

namespace {
hl_window* frame(const ui_window* w) { return static_cast<hl_window*>(w->platform); }

void drop_focus(const ui_window* w) {
  // Focus is cleared only when this window holds it; gadget 0 stands for no focused control.
  if (hl_state.focus_window != w) return;
  hl_state.focus_window = nullptr;
  hl_state.focus_gadget = 0;
}
}  // namespace

bool sys_create_window(ui_window* w) {
  if (hl_should_fail(hl_fail_create_window)) return false;
  auto* hw = new hl_window;
  hw->title = w->title;
  w->platform = hw;
  return true;
}

void sys_destroy_window(ui_window* w) {
  // Focus is dropped first, so hl_state never keeps a pointer to a destroyed window.
  drop_focus(w);
  delete frame(w);
  w->platform = nullptr;
}

// Cells times the display's metrics plus the fixed border: 80 columns at a char_width of 8 give
// 640 + hl_border_w. sys_show_window subtracts the same border back.
void sys_frame_size(ui_window* w, int cells_w, int cells_h, int16_t* frame_w, int16_t* frame_h) {
  *frame_w = static_cast<int16_t>(cells_w * w->display->char_width + hl_border_w);
  *frame_h = static_cast<int16_t>(cells_h * w->display->line_height + hl_border_h);
}

void hl_size_client(ui_window* w, int client_w, int client_h) {
  // A frame smaller than its border gives a negative size, which is clamped here to 0. The
  // framebuffer is then resized and filled with the pixel of default colour 2.
  client_w = std::clamp(client_w, 0, hl_client_max);
  client_h = std::clamp(client_h, 0, hl_client_max);
  w->client_w = static_cast<int16_t>(client_w);
  w->client_h = static_cast<int16_t>(client_h);
  raster_resize(w->fb, client_w, client_h, ui_color_pixel(w->display->default_colors[2]));
}

ui_status sys_show_window(ui_window* w) {
  hl_window* hw = frame(w);
  // The missing-frame check comes before the fail point, so a window without a frame does not
  // spend an injected failure.
  if (!hw) return ui_missing_record;
  if (hl_should_fail(hl_fail_show_window)) return ui_platform_failed;
  hw->frame_x = w->frame_x;
  hw->frame_y = w->frame_y;
  hw->frame_w = w->frame_w;
  hw->frame_h = w->frame_h;
  hl_size_client(w, w->frame_w - hl_border_w, w->frame_h - hl_border_h);
  hw->shown = true;
  return ui_done;
}

void sys_hide_window(ui_window* w) {
  hl_window* hw = frame(w);
  hw->shown = false;
  // A zero interval marks the timer as stopped.
  hw->timer_interval = 0;
  drop_focus(w);
}

void sys_raise_window(ui_window* w) {
  ++frame(w)->raise_count;
  hl_state.focus_window = w;
  hl_state.focus_gadget = 0;
}

void sys_set_window_title(ui_window* w) { frame(w)->title = w->title; }

bool sys_start_timer(ui_window* w, int interval_ms) {
  if (hl_should_fail(hl_fail_start_timer)) return false;
  // Intervals of zero or below are stored as 1, which keeps a started timer distinguishable from a
  // stopped one.
  frame(w)->timer_interval = std::max(interval_ms, 1);
  return true;
}

bool sys_prepare_gadget(ui_window*, ui_gadget* g) {
  g->control = nullptr;
  return true;
}

int sys_create_control(ui_window* w, ui_gadget* g) {
  if (hl_should_fail(hl_fail_create_control)) return 1;
  auto* c = new hl_control;
  c->id = g->id;
  c->button = g->kind == gk_button;
  c->flags = g->flags;
  c->x = g->x;
  c->width = g->width;
  // Buttons keep their label and check state; input fields get no text until sys_update_control.
  if (c->button) {
    c->text = g->text;
    c->checked = g->state;
    c->y = g->y;
    c->height = w->display->char_height + 3;
  } else {
    c->y = g->y - 1;  // input fields sit one pixel higher, one taller
    c->height = w->display->char_height + 4;
    // Input fields are widened by ui_input_control_extra_cells character widths. With a width of
    // 80, 2 extra cells and a char_width of 8, the control is 96 wide.
    c->width = g->width + ui_input_control_extra_cells * w->display->char_width;
  }
  g->control = c;
  return 0;
}

void sys_update_control(ui_window*, ui_gadget* g, const char* shown_text) {
  auto* c = static_cast<hl_control*>(g->control);
  if (!c) return;
  // Buttons take only the gadget's state and ignore shown_text; a null text clears an input field.
  if (c->button)
    c->checked = g->state;
  else
    c->text = shown_text ? shown_text : "";
}

void sys_destroy_control(ui_window* w, ui_gadget* g) {
  // Only the gadget focus is cleared, and only when it is this window's focused gadget being
  // destroyed; focus_window is kept.
  if (hl_state.focus_window == w && hl_state.focus_gadget == g->id) hl_state.focus_gadget = 0;
  delete static_cast<hl_control*>(g->control);
  g->control = nullptr;
}

void sys_focus_control(ui_window* w, ui_gadget* g) {
  hl_state.focus_window = w;
  hl_state.focus_gadget = g->id;
}

int sys_button_width(ui_display* d, const char* label, int16_t flags) {
  int extra = (flags & (gf_toggle | gf_radio)) ? hl_check_button_extra : hl_push_button_extra;
  // Label length times char_width plus a margin for the kind: "OK" at a char_width of 8 gives 16 +
  // hl_push_button_extra, or 16 + hl_check_button_extra for a toggle or radio button.
  return static_cast<int>(std::strlen(label ? label : "")) * d->char_width + extra;
}

bool sys_create_menu(ui_menu* m) {
  if (hl_should_fail(hl_fail_create_menu)) return false;
  auto* hm = new hl_menu;
  hm->title = m->title;
  m->platform = hm;
  return true;
}

void sys_destroy_menu(ui_menu* m) {
  auto* hm = static_cast<hl_menu*>(m->platform);
  // The pull-down is unhooked from its owner's bar first, when the owner still has a frame.
  if (m->owner && frame(m->owner)) std::erase(frame(m->owner)->menu_bar, hm);
  delete hm;
  m->platform = nullptr;
}

int sys_attach_menu(ui_window* w, ui_menu* m) {
  if (hl_should_fail(hl_fail_attach_menu)) return 1;
  auto* hm = static_cast<hl_menu*>(m->platform);
  // Items are rebuilt from the record, so an item shows as checked only when it has both mf_toggle
  // and mf_checked.
  hm->items.clear();
  for (int i = 0; i < m->item_count; ++i) {
    const ui_menu_item& it = m->items[i];
    hm->items.push_back({it.label, it.command, (it.flags & mf_notenabled) != 0,
                         (it.flags & mf_toggle) && (it.flags & mf_checked)});
  }
  hm->attached = true;
  frame(w)->menu_bar.push_back(hm);
  return 0;
}

void sys_check_menu_item(ui_window*, ui_menu* m, ui_menu_item* item, int checked) {
  auto* hm = static_cast<hl_menu*>(m->platform);
  // Items are matched by command, so every item sharing that command changes.
  for (hl_menu_item& hi : hm->items)
    if (hi.command == item->command) hi.checked = checked != 0;
}

void sys_set_menu_item(ui_window*, ui_menu* m, ui_menu_item* item) {
  auto* hm = static_cast<hl_menu*>(m->platform);
  for (hl_menu_item& hi : hm->items)
    if (hi.command == item->command) {
      hi.label = item->label;
      hi.greyed = (item->flags & mf_notenabled) != 0;
    }
}

// Tests move a frame by setting its hl_window's frame fields, as a user
// would drag it.
bool sys_window_frame(ui_window* w, ui_rect* r) {
  const hl_window* hw = frame(w);
  if (!hw) return false;
  *r = {static_cast<int16_t>(hw->frame_x), static_cast<int16_t>(hw->frame_y), static_cast<int16_t>(hw->frame_w),
        static_cast<int16_t>(hw->frame_h)};
  return true;
}

int sys_draw_text(ui_window* w, int x, int y, const char* text, int len, bool fixed, ui_pixel fg, ui_pixel bg) {
  // Nothing is drawn into the framebuffer; the advance is len character widths whether or not the
  // fixed font was asked for.
  hl_state.text_log.push_back({w, x, y, std::string(text, static_cast<size_t>(len)), fg, bg, fixed});
  return len * w->display->char_width;
}

void sys_present(ui_window* w, int left, int top, int right, int bottom) {
  hl_window* hw = frame(w);
  if (!hw) return;
  // Only the count and the latest rectangle are kept, not every rectangle presented.
  ++hw->present_count;
  hw->present_left = left;
  hw->present_top = top;
  hw->present_right = right;
  hw->present_bottom = bottom;
}
