// Toolkit windows as elements of the page: a frame with title bar, menu bar
// and a client holding the canvas and the gadgets' controls. The page's
// script builds the elements; this side tells it what the core decided.
// Controls only report; showing a value set by the core reports nothing.
#include <emscripten.h>

#include <algorithm>
#include <cstring>

#include "toolkit/toolkit_private.h"
#include "toolkit/web/web_layer.h"

// clang-format off
EM_JS(void, web_js_create_window, (int win, const char* name, const char* title, int flags), {
  Gimblet.createWindow(win, UTF8ToString(name), UTF8ToString(title), flags);
});
EM_JS(void, web_js_destroy_window, (int win), { Gimblet.destroyWindow(win); });
EM_JS(void, web_js_show_window, (int win, int x, int y, int client_w, int client_h, uint32_t background), {
  Gimblet.showWindow(win, x, y, client_w, client_h, background);
});
EM_JS(void, web_js_hide_window, (int win), { Gimblet.hideWindow(win); });
EM_JS(void, web_js_raise_window, (int win), { Gimblet.raiseWindow(win); });
EM_JS(void, web_js_set_title, (int win, const char* title), { Gimblet.setTitle(win, UTF8ToString(title)); });
EM_JS(void, web_js_start_timer, (int win, int ms), { Gimblet.startTimer(win, ms); });
EM_JS(void, web_js_create_control, (int win, int id, int kind, int flags, int x, int y, int width, int height,
                                    const char* label, int checked), {
  Gimblet.createControl(win, id, kind, flags, x, y, width, height, UTF8ToString(label), checked);
});
EM_JS(void, web_js_update_control, (int win, int id, const char* text, int checked), {
  Gimblet.updateControl(win, id, UTF8ToString(text), checked);
});
EM_JS(void, web_js_destroy_control, (int win, int id), { Gimblet.destroyControl(win, id); });
EM_JS(void, web_js_focus_control, (int win, int id), { Gimblet.focusControl(win, id); });
EM_JS(void, web_js_attach_menu, (int win, int menu, const char* title), {
  Gimblet.attachMenu(win, menu, UTF8ToString(title));
});
EM_JS(void, web_js_menu_item, (int win, int menu, int item, const char* label, int flags), {
  Gimblet.menuItem(win, menu, item, UTF8ToString(label), flags);
});
EM_JS(void, web_js_check_item, (int win, int menu, int item, int checked), {
  Gimblet.checkItem(win, menu, item, checked);
});
EM_JS(void, web_js_set_item, (int win, int menu, int item, const char* label, int flags), {
  Gimblet.setItem(win, menu, item, UTF8ToString(label), flags);
});
// The page answers one coordinate per call, x for axis 0 and y for axis 1, or web_no_frame when it
// holds no frame for that window.
EM_JS(int, web_js_window_place, (int win, int axis), { return Gimblet.windowPlace(win, axis); });
// clang-format on

namespace {
// Windows whose elements exist; the record's platform field points here.
int window_marker = 0;

// A window of this layer is marked by pointing its platform field at window_marker; gadgets and
// menus use the same address only as a non-null mark.
bool has_frame(const ui_window* w) { return w && w->platform == &window_marker; }
}  // namespace

bool sys_create_window(ui_window* w) {
  if (!w) return false;
  // The page gets the window's number, name, title and flags before the record is marked, so
  // has_frame is false for a window never created here.
  web_js_create_window(web_id(w), w->name, w->title, w->flags);
  w->platform = &window_marker;
  return true;
}

void sys_destroy_window(ui_window* w) {
  if (!has_frame(w)) return;
  // Input already taken for this window is dropped first, so none of it is delivered once the page
  // has removed the elements.
  ui_forget_window_events(web_layer.events, w);
  web_js_destroy_window(web_id(w));
  w->platform = nullptr;
}

ui_status sys_show_window(ui_window* w) {
  if (!has_frame(w)) return ui_missing_record;
  // The client is the frame less border and bars, kept within 1..web_client_max; a 400 by 300
  // frame gives 392 by 264, and a frame of 8 by 36 or smaller still gives 1 by 1.
  int client_w = std::clamp(w->frame_w - web_border_w, 1, web_client_max);
  int client_h = std::clamp(w->frame_h - web_border_h, 1, web_client_max);
  w->client_w = static_cast<int16_t>(client_w);
  w->client_h = static_cast<int16_t>(client_h);
  // Default colour slot 2 fills both the resized framebuffer and the page's client, so they match
  // before anything is drawn.
  ui_pixel background = ui_color_pixel(w->display->default_colors[2]);
  raster_resize(w->fb, client_w, client_h, background);
  web_js_show_window(web_id(w), w->frame_x, w->frame_y, client_w, client_h, background);
  // Presenting the whole client copies the fresh framebuffer onto the canvas.
  ui_present(w, 0, 0, client_w, client_h);
  return ui_done;
}

void sys_hide_window(ui_window* w) {
  if (!has_frame(w)) return;
  // Hiding stops the timer flag and drops queued input, so a hidden window receives neither ticks
  // nor stale clicks.
  w->timer_running = false;
  web_js_hide_window(web_id(w));
  ui_forget_window_events(web_layer.events, w);
}

void sys_raise_window(ui_window* w) {
  // A click still queued when its window was closed must not show it again.
  if (!has_frame(w) || !(w->flags & wf_open)) return;
  web_js_raise_window(web_id(w));
}

void sys_set_window_title(ui_window* w) {
  if (has_frame(w)) web_js_set_title(web_id(w), w->title);
}

bool sys_start_timer(ui_window* w, int interval_ms) {
  if (!has_frame(w) || interval_ms < 0) return false;
  // A negative interval is refused; 0 is sent as 1 ms.
  web_js_start_timer(web_id(w), std::max(interval_ms, 1));
  return true;
}

bool sys_prepare_gadget(ui_window*, ui_gadget* g) {
  // Nothing exists on the page until sys_create_control, so the gadget starts unmarked.
  if (g) g->control = nullptr;
  return true;
}

int sys_create_control(ui_window* w, ui_gadget* g) {
  if (!has_frame(w) || !g || !w->display) return 1;
  const ui_display* d = w->display;
  // An input field reaches over ui_input_control_extra_cells extra cells and starts one pixel
  // above the gadget; with 13-pixel characters it is 17 pixels high, and a button is 16.
  if (g->kind == gk_input) {
    int width = g->width + ui_input_control_extra_cells * d->char_width;
    web_js_create_control(web_id(w), g->id, g->kind, g->flags, g->x, g->y - 1, width, d->char_height + 4, "", 0);
  } else {
    web_js_create_control(web_id(w), g->id, g->kind, g->flags, g->x, g->y, g->width, d->char_height + 3,
                          g->text.c_str(), g->state);
  }
  // Only this mark lets update, focus and destroy reach the page for this gadget.
  g->control = &window_marker;
  return 0;
}

void sys_update_control(ui_window* w, ui_gadget* g, const char* shown_text) {
  if (!has_frame(w) || !g || !g->control) return;
  // Only an input gadget sends its shown text; any other sends empty text, and every kind sends
  // its state as the checked value.
  web_js_update_control(web_id(w), g->id, g->kind == gk_input && shown_text ? shown_text : "", g->state);
}

void sys_destroy_control(ui_window* w, ui_gadget* g) {
  // The mark is cleared even when the window's frame is gone, and the page is asked to remove the
  // control only while the frame exists.
  if (!g || !g->control) return;
  if (has_frame(w)) web_js_destroy_control(web_id(w), g->id);
  g->control = nullptr;
}

void sys_focus_control(ui_window* w, ui_gadget* g) {
  if (has_frame(w) && g && g->control) web_js_focus_control(web_id(w), g->id);
}

// Menus live in the window's menu bar; the page names them by window and
// menu index, so the record needs no handle of its own beyond a mark.
bool sys_create_menu(ui_menu* m) {
  if (!m) return false;
  m->platform = &window_marker;
  return true;
}

void sys_destroy_menu(ui_menu* m) {
  if (m) m->platform = nullptr;
}

int sys_attach_menu(ui_window* w, ui_menu* m) {
  if (!has_frame(w) || !m) return 1;
  // The menu's title goes first, then each item in order, all named by menu and item index rather
  // than by handle.
  web_js_attach_menu(web_id(w), m->index, m->title);
  for (int i = 0; i < m->item_count; ++i) {
    const ui_menu_item& item = m->items[i];
    web_js_menu_item(web_id(w), m->index, item.index, item.label, item.flags);
  }
  return 0;
}

void sys_check_menu_item(ui_window* w, ui_menu* m, ui_menu_item* item, int checked) {
  if (has_frame(w) && m && item) web_js_check_item(web_id(w), m->index, item->index, checked);
}

void sys_set_menu_item(ui_window* w, ui_menu* m, ui_menu_item* item) {
  if (has_frame(w) && m && item) web_js_set_item(web_id(w), m->index, item->index, item->label, item->flags);
}

// Frames are dragged, never resized, on the page: the size is the record's.
bool sys_window_frame(ui_window* w, ui_rect* r) {
  if (!has_frame(w)) return false;
  // Each axis is a separate call, and either may report that the page has no frame.
  const int x = web_js_window_place(web_id(w), 0), y = web_js_window_place(web_id(w), 1);
  if (x == web_no_frame || y == web_no_frame) return false;
  *r = {static_cast<int16_t>(std::clamp(x, 0, 32767)), static_cast<int16_t>(std::clamp(y, 0, 32767)), w->frame_w,
        w->frame_h};
  return true;
}
